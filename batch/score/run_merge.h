// The runs of a plan made and merged: each run's report read on the
// thread that ran it, its headings merged into the report in the order
// of the runs (pair_merge.h), then the pairs scored and ranked.  Takes
// the plan; gives the report's pairs, which the report stage writes.
#pragma once

#include <string>

#include "batch/cli/batch_args.h"
#include "batch/plan/class_plan.h"

// Runs every job of plan, `parallel` at a time, merging each report as
// it comes.
void run_jobs(BatchPlan* plan, int parallel);

// The reports that the printed jobs wrote into dir (--merge), merged
// as run_jobs merges them; one cut short or missing is named.
void read_merged_runs(BatchPlan* plan, const std::string& dir, int jobs);

// Marks, sums, scores and ranks the report's pairs once every run is in.
void finish_plan(BatchPlan* plan, int jobs);

// The plan's runs when pairs were left out under --min (planned).  The
// summary names the highest pair by similarity (or by the score of
// --fail-above): a pair left out whose bound of that score reaches the
// highest found could be it, so then the runs are made again with those
// pairs too.  Their messages are given once, from the runs kept.
void run_pruned(BatchPlan* plan, const PlannedPairs& planned, const BatchArgs& args);
