// The plan of a class: from each file's tokens (the display runs) to the
// pairs that share a window, those of them worth running under --min,
// and the runs that compare them.  Takes the ingest's files and the
// programs' tokens; gives the runs that are made at once or printed
// (print_jobs.h).
#pragma once

#include <utility>
#include <vector>

#include "batch/cli/batch_args.h"
#include "batch/plan/batch_plan.h"
#include "batch/plan/min_bound.h"

// The pairs a plan runs, and those left out under --min.
struct PlannedPairs {
    std::vector<std::pair<int, int>> pp_run;
    std::vector<LeftOut> pp_left;
};

// The window index of the plan's files: the pairs that share a window;
// with a limit on sharing, the tokens that no score counts are kept in
// the plan (bp_common).
std::vector<std::pair<int, int>> index_plan(BatchPlan* plan, int jobs);

// The runs of plan (its report's files and its tokens read) under args:
// bp_jobs, bp_max_shared, bp_common and bp_errors set; pairs too large
// for one run are named.  --stats prints the plan's counts.
PlannedPairs plan_runs(const BatchArgs& args, BatchPlan* plan);
