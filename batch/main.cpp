// tokalike-batch: every pair of any number of files, compared by the
// language program and ranked.  The flow of the stages (batch/README.md):
// read the command line (cli), collect the files (ingest), read each
// file's tokens from the program's token display (programs), find the
// pairs that share a window and pack them into runs (plan), run them or
// print them as jobs, merge the headings per pair and score them
// (score), and report (report).
#include <cerrno>
#include <cstring>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "batch/cli/batch_args.h"
#include "batch/ingest/class_files.h"
#include "batch/ingest/member_dir.h"
#include "batch/messages.h"
#include "batch/plan/class_plan.h"
#include "batch/plan/print_jobs.h"
#include "batch/programs/display_runs.h"
#include "batch/programs/find_programs.h"
#include "batch/report/write_reports.h"
#include "batch/score/run_merge.h"

namespace {

// --merge DIR: the plan and the tokens that --print-jobs wrote, and the
// reports its jobs wrote, merged as a run at once would merge them.
bool merge_printed_jobs(const BatchArgs& args, BatchPlan* plan) {
    std::string error;
    if (!read_plan(args.ba_merge + "/plan", plan, &error)) {
        report_error(error);
        return false;
    }
    if (plan->bp_report.br_language != args.ba_language) {
        report_error(args.ba_merge + " holds runs of language " + plan->bp_report.br_language +
                     ", not " + args.ba_language);
        return false;
    }
    if (!read_plan_tokens(args.ba_merge + "/tokens", plan, &error)) {
        report_error(error);
        return false;
    }
    for (const std::string& e : plan->bp_errors)
        report_error(e);
    warn_files(plan->bp_report);
    if (plan->bp_max_shared > 0)
        index_plan(plan, args.ba_jobs);
    // The files' sizes and the notebooks' scripts again, where the
    // printed jobs read them.
    ingest_again(&plan->bp_report, args.ba_merge);
    read_merged_runs(plan, args.ba_merge, args.ba_jobs);
    finish_plan(plan, args.ba_jobs);
    return true;
}

// The language program to run, or "" when it is missing (named).
std::string language_program(const BatchArgs& args) {
    std::string program =
        args.ba_program_path.empty() ? find_program(args.ba_language) : args.ba_program_path;
    if (program.empty()) {
        report_error("cannot find the program tokalike-" + args.ba_language);
        return "";
    }
    if (!executable(program)) {
        report_error(program + ": " +
                     (access(program.c_str(), F_OK) == 0 ? "Permission denied"
                                                          : std::strerror(ENOENT)));
        return "";
    }
    return program;
}

}  // namespace

int main(int argc, char** argv) {
    BatchArgs args = parse_batch_args(argc, argv);
    BatchPlan plan{};
    if (!args.ba_merge.empty()) {
        if (!merge_printed_jobs(args, &plan))
            return 1;
        return write_reports(args, plan.bp_report);
    }
    plan.bp_program = language_program(args);
    if (plan.bp_program.empty())
        return 1;
    // The printed jobs run later, maybe elsewhere: the members they read
    // stay beside them.
    std::string claim_error;
    if (!args.ba_print_jobs.empty() && !claim_jobs_dir(args.ba_print_jobs, &claim_error)) {
        report_error(claim_error);
        return 1;
    }
    ingest_class(args, &plan.bp_report);
    plan.bp_tokens =
        read_class_tokens(&plan.bp_report, plan.bp_program, args.ba_jobs, isatty(2) == 1);
    PlannedPairs planned = plan_runs(args, &plan);
    if (!args.ba_print_jobs.empty()) {
        std::string error;
        if (!print_jobs(plan, args.ba_print_jobs, &error)) {
            report_error(error);
            return 1;
        }
        return reported_errors().empty() ? 0 : 1;
    }
    if (planned.pp_left.empty()) {
        run_jobs(&plan, args.ba_jobs);
        finish_plan(&plan, args.ba_jobs);
    } else {
        run_pruned(&plan, planned, args);
    }
    return write_reports(args, plan.bp_report);
}
