// Runs, their reports and the merge, in the order of the runs.
#include "batch/score/run_merge.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <mutex>

#include <unistd.h>

#include "batch/in_parallel.h"
#include "batch/messages.h"
#include "batch/plan/job_seal.h"
#include "batch/plan/print_jobs.h"
#include "batch/programs/program_messages.h"
#include "batch/programs/spawn.h"
#include "batch/score/pair_merge.h"

// The runs to make again, each without the files that changed in it
// (merge_run): a changed file's pairs go, the run's other pairs do not.
static std::vector<Job> again_jobs;

static Job without_files(const Job& job, const std::vector<int>& changed) {
    Job out = job;
    for (std::vector<int>* side : {&out.jb_new, &out.jb_old})
        side->erase(std::remove_if(side->begin(), side->end(),
                                   [&](int f) {
                                       return std::find(changed.begin(), changed.end(), f) !=
                                              changed.end();
                                   }),
                    side->end());
    return out;
}

// Job k's headings into the report.  parsed is job k's report, read, or
// failure says why there is none.
static void merge_run(BatchPlan* plan, size_t k, ParsedRun& parsed, const std::string& failure) {
    std::vector<std::string> args;
    std::vector<int> files;
    job_arguments(*plan, plan->bp_jobs[k], &args, &files);
    // By the files' names, not the paths the run was given: a
    // member's path is a number in the member directory.
    auto names = [&] {
        std::string list;
        for (size_t i = 0; i < args.size() && i < 6; ++i)
            if (files[i] >= 0)
                list += (list.empty() ? "" : ", ") + plan->bp_report.br_files[files[i]].bf_name;
        return list + (args.size() > 6 ? ", ..." : "");
    };
    if (!failure.empty()) {
        report_error("run " + std::to_string(k + 1) + " (" + names() + ") " + failure);
        return;
    }
    ParsedRun run = std::move(parsed);   // freed once added
    for (const std::string& p : run.pr_problems)
        report_error(shown_as_named(plan->bp_report, p));
    if (!run.pr_ok) {
        report_error("run " + std::to_string(k + 1) + " (" + names() +
                     ") printed a report that cannot be read");
        return;
    }
    // The runs are located in the tokens read when the plan was made:
    // a file emptied or replaced since then would lose its pairs (or
    // be given wrong ones) without a word.  Its run counts nothing; its
    // other pairs are run again without it.
    std::vector<int> changed;
    for (size_t i = 0; i < args.size() && i < run.pr_pass_tokens.size(); ++i) {
        if (files[i] < 0 || run.pr_pass_tokens[i] < 0)
            continue;
        const BatchFile& f = plan->bp_report.br_files[files[i]];
        if (run.pr_pass_tokens[i] == int64_t{f.bf_tokens})
            continue;
        report_error(f.bf_name + ": changed since its tokens were read (" +
                     std::to_string(f.bf_tokens) + " tokens then, " +
                     std::to_string(run.pr_pass_tokens[i]) + " in run " +
                     std::to_string(k + 1) + "): its pairs are left out, and the run's "
                     "others compared again without it");
        changed.push_back(files[i]);
    }
    if (!changed.empty()) {
        Job again = without_files(plan->bp_jobs[k], changed);
        if (again.jb_new.size() + again.jb_old.size() >= 2)
            again_jobs.push_back(std::move(again));
        return;
    }
    add_run_headings(&plan->bp_report, files, run, static_cast<int>(k));
}

// Every run's headings into the report in the order of the runs (a pair
// two runs compare takes the first one's passages, and the messages come
// in run order), each merged as soon as the runs before it are: the
// reports of a class are never all held at once (at 3,000 real files with
// no limit on sharing, 4,536 runs' headings), and the merging is done
// while later runs still run.  done(k) may be called on any thread.
namespace {

struct RunMerger {
    BatchPlan* rm_plan;
    std::vector<ParsedRun> rm_parsed;
    std::vector<std::string> rm_failures;
    std::vector<char> rm_ready;
    size_t rm_next = 0;   // the first run not merged
    std::mutex rm_lock;

    explicit RunMerger(BatchPlan* plan)
        : rm_plan(plan), rm_parsed(plan->bp_jobs.size()), rm_failures(plan->bp_jobs.size()),
          rm_ready(plan->bp_jobs.size(), 0) {}

    void done(size_t k) {
        std::lock_guard<std::mutex> hold(rm_lock);
        rm_ready[k] = 1;
        for (; rm_next < rm_ready.size() && rm_ready[rm_next]; ++rm_next)
            merge_run(rm_plan, rm_next, rm_parsed[rm_next], rm_failures[rm_next]);
    }
};

}  // namespace

// Job k's report read as its run ends, on the thread that ran it, and
// let go.
static ParsedRun parse_job_output(const BatchPlan& plan, size_t k, const std::string& out) {
    std::vector<std::string> args;
    std::vector<int> files;
    job_arguments(plan, plan.bp_jobs[k], &args, &files);
    return parse_headings(out, args);
}

// The runs merge_run set aside, made again without their changed files
// (each round drops the files that changed in it, so the rounds end).
static void run_again(BatchPlan* plan, int parallel) {
    while (!again_jobs.empty()) {
        std::vector<Job> again;
        again.swap(again_jobs);
        std::vector<Job> kept = std::move(plan->bp_jobs);
        plan->bp_jobs = std::move(again);
        run_jobs(plan, parallel);
        plan->bp_jobs = std::move(kept);
    }
}

void run_jobs(BatchPlan* plan, int parallel) {
    std::vector<std::vector<std::string>> commands;
    for (const Job& job : plan->bp_jobs)
        commands.push_back(job_command(*plan, job));
    RunMerger merger(plan);
    run_commands(commands, parallel, isatty(2) == 1, [&](size_t k, CommandResult& r) {
        if (r.cr_status == 0)
            merger.rm_parsed[k] = parse_job_output(*plan, k, r.cr_out);
        else
            merger.rm_failures[k] = "failed: " + first_line(r.cr_err);
        // Let go of the text itself: assigning an empty result would keep
        // the strings' storage (a short string is copied into it), which at
        // 3,000 real files with no limit on sharing held 380 MB of reports
        // until the last run ended.
        std::string().swap(r.cr_out);
        std::string().swap(r.cr_err);
        merger.done(k);
    });
    run_again(plan, parallel);
}

void read_merged_runs(BatchPlan* plan, const std::string& dir, int jobs) {
    RunMerger merger(plan);
    in_parallel(plan->bp_jobs.size(), jobs, [&](size_t k) {
        std::string path = job_output_path(dir, k);
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            std::string err_path = path.substr(0, path.size() - 4) + ".err";
            std::ifstream err(err_path, std::ios::binary);
            std::string text((std::istreambuf_iterator<char>(err)), {});
            merger.rm_failures[k] = "failed: no report " + path +
                                    (text.empty() ? std::string() : ": " + first_line(text));
            merger.done(k);
            return;
        }
        std::string out((std::istreambuf_iterator<char>(in)), {});
        // Cut after any run, a report still reads as one: its end line
        // says whether it is whole.  None of a failed one is merged.
        std::string why;
        if (!unseal_job_report(&out, &why))
            merger.rm_failures[k] = "is not merged: its report " + path + " " + why;
        else
            merger.rm_parsed[k] = parse_job_output(*plan, k, out);
        merger.done(k);
    });
    // A run with a changed file: its other pairs are run here.
    run_again(plan, jobs);
}

void finish_plan(BatchPlan* plan, int jobs) {
    finish_report(&plan->bp_report, plan->bp_tokens, plan->bp_common, plan->bp_max_shared > 0,
                  plan->bp_report.br_options.po_run_size, jobs);
}

void run_pruned(BatchPlan* plan, const PlannedPairs& planned, const BatchArgs& args) {
    BatchPlan fresh = *plan;
    hold_errors();
    run_jobs(plan, args.ba_jobs);
    finish_plan(plan, args.ba_jobs);
    ScoreLimit rank = args.ba_fail_above.sl_given ? args.ba_fail_above : ScoreLimit{};
    bool any = false;
    double highest = 0;
    for (const PairReport& p : plan->bp_report.br_pairs)
        if (p.pr_runs != 0) {
            double s = limited_score(rank, p.pr_similarity, p.pr_coverage);
            highest = any ? std::max(highest, s) : s;
            any = true;
        }
    std::vector<std::pair<int, int>> again;
    for (const LeftOut& l : planned.pp_left) {
        double bound = limited_score(rank, l.lo_similarity, l.lo_coverage);
        if (any ? bound >= highest : bound > 0)
            again.push_back(l.lo_pair);
    }
    if (args.ba_stats)
        std::fprintf(stderr, "candidate pairs not run under --min %zu\n",
                     planned.pp_left.size() - again.size());
    if (again.empty()) {
        release_held_errors();
        return;
    }
    drop_held_errors();
    *plan = std::move(fresh);
    std::vector<std::pair<int, int>> pairs = planned.pp_run;
    pairs.insert(pairs.end(), again.begin(), again.end());
    std::sort(pairs.begin(), pairs.end());
    std::vector<std::pair<int, int>> too_large;   // named already, when planned
    plan->bp_jobs = plan_jobs(plan->bp_report, pairs, plan->bp_run_tokens, &too_large);
    run_jobs(plan, args.ba_jobs);
    finish_plan(plan, args.ba_jobs);
}
