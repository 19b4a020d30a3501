// A planned batch: the files with their token counts, the runs to make,
// and what is already known to have failed.  It is run at once, or
// written out by --print-jobs and read back by --merge.
#pragma once

#include <string>
#include <vector>

#include "batch/batch_report.h"
#include "batch/programs/program_io.h"
#include "batch/plan/run_plan.h"
#include "batch/plan/token_index.h"

struct BatchPlan {
    BatchReport bp_report;                 // files, submissions, language, options
    std::vector<Job> bp_jobs;
    std::vector<std::string> bp_errors;    // unreadable files, pairs too large
    std::string bp_program;
    std::vector<FileTokens> bp_tokens;     // each file's tokens; not in the plan file
    long bp_max_shared;                    // --max-shared; 0: no limit
    // The most tokens one run is given: RUN_TOKEN_LIMIT, or less with
    // --run-tokens, which makes small sets take the paths of large ones.
    // Not in the plan file: the merge plans no runs.
    uint32_t bp_run_tokens = RUN_TOKEN_LIMIT;
    // With a limit: each file's tokens under windows held too widely.
    // Not in the plan file: --merge indexes the tokens again.
    std::vector<std::vector<TokenSpan>> bp_common;
};

// The file arguments of a job ("/" between its sides when it has an old
// side), and for each the file index (-1 for "/").
void job_arguments(const BatchPlan& plan, const Job& job,
                   std::vector<std::string>* args, std::vector<int>* files);

// The whole command line of a job.
std::vector<std::string> job_command(const BatchPlan& plan, const Job& job);

// The plan as a text file and back.  read_plan returns false with error
// set when the file is missing or not a plan.
bool write_plan(const BatchPlan& plan, const std::string& path, std::string* error);
bool read_plan(const std::string& path, BatchPlan* plan, std::string* error);

// Each file's tokens beside the plan, which --merge locates the runs by
// without the program or the files.  Binary, for this machine's reader.
bool write_plan_tokens(const BatchPlan& plan, const std::string& path, std::string* error);
bool read_plan_tokens(const std::string& path, BatchPlan* plan, std::string* error);
