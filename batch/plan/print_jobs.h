// Runs on other machines: --print-jobs writes every run as one shell
// command line into DIR/jobs, with the plan beside it (DIR/plan); each
// command writes its report into DIR, and --merge DIR reads them back.
// For a Slurm cluster, DIR/slurm-submit.sh submits the same jobs as a job
// array (DIR/slurm-array.sh) and the merge (DIR/slurm-merge.sh) after it.
#pragma once

#include <string>

#include "batch/plan/batch_plan.h"

// Returns false with error set when DIR cannot be written, or when a name
// cannot stand on one command line (it holds a control character).
bool print_jobs(const BatchPlan& plan, const std::string& dir, std::string* error);

// Takes DIR for the jobs about to be printed, before any member is made:
// DIR is made if missing, and refused when it holds the plan or the
// members of jobs printed before (or being printed by another batch at
// once), which the new plan's would be mixed with.  False with *error.
bool claim_jobs_dir(const std::string& dir, std::string* error);

// The report file of job k in DIR, and where it is written first.
std::string job_output_path(const std::string& dir, size_t k);
