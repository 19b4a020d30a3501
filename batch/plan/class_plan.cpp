// The plan's steps: index, choose the pairs, pack them into runs.
#include "batch/plan/class_plan.h"

#include <cstdio>

#include "batch/messages.h"
#include "batch/pair_rule.h"
#include "batch/plan/token_index.h"

std::vector<std::pair<int, int>> index_plan(BatchPlan* plan, int jobs) {
    const BatchReport& r = plan->bp_report;
    std::vector<int> submission_of;
    for (const BatchFile& f : r.br_files)
        submission_of.push_back(f.bf_role == ROLE_BASE ? -1 : f.bf_submission);
    WindowIndex index = index_windows(plan->bp_tokens, submission_of, r.br_options.po_run_size,
                                      plan->bp_max_shared, pair_compared_in, &r, jobs);
    if (plan->bp_max_shared > 0)
        plan->bp_common = std::move(index.wi_common);
    return std::move(index.wi_pairs);
}

PlannedPairs plan_runs(const BatchArgs& args, BatchPlan* plan) {
    PlannedPairs planned;
    const BatchReport& r = plan->bp_report;
    plan->bp_max_shared = args.ba_max_shared;
    if (args.ba_run_tokens > 0)
        plan->bp_run_tokens = static_cast<uint32_t>(args.ba_run_tokens);
    std::vector<std::pair<int, int>> pairs;
    if (!args.ba_all_pairs || plan->bp_max_shared > 0)
        pairs = index_plan(plan, args.ba_jobs);
    if (args.ba_all_pairs) {
        pairs.clear();
        for (size_t a = 0; a < r.br_files.size(); ++a)
            for (size_t b = a + 1; b < r.br_files.size(); ++b)
                if (!r.br_files[a].bf_unreadable && !r.br_files[b].bf_unreadable &&
                    pair_compared(r, static_cast<int>(a), static_cast<int>(b)))
                    pairs.emplace_back(a, b);
    }
    // Under --min, the pairs whose shared windows cannot reach it are not
    // run.  Not with --all-pairs (every pair is run), --submissions (a
    // pair of submissions sums its files' pairs, whatever they score),
    // --print-jobs (the merge may be given another limit) or --html (the
    // view counts every pair in its histogram).
    bool prune = args.ba_min.sl_given && !args.ba_all_pairs && !args.ba_submissions &&
                 args.ba_print_jobs.empty() && args.ba_html.empty();
    if (prune)
        pairs = pairs_that_can_reach(r, plan->bp_tokens, plan->bp_common, pairs,
                                     r.br_options.po_run_size, plan->bp_run_tokens, args.ba_min,
                                     args.ba_fail_above, args.ba_jobs, &planned.pp_left);
    planned.pp_run = pairs;
    std::vector<std::pair<int, int>> too_large;
    plan->bp_jobs = plan_jobs(r, pairs, plan->bp_run_tokens, &too_large);
    for (auto [a, b] : too_large) {
        const BatchFile& x = r.br_files[a];
        const BatchFile& y = r.br_files[b];
        char counts[96];
        if (uint64_t{x.bf_tokens} + y.bf_tokens > plan->bp_run_tokens)
            std::snprintf(counts, sizeof counts, " (%u + %u tokens, at most %u in all)",
                          x.bf_tokens, y.bf_tokens, plan->bp_run_tokens);
        else
            std::snprintf(counts, sizeof counts, " (%u + %u line ends, at most %u in all)",
                          x.bf_lines, y.bf_lines, RUN_LINE_LIMIT);
        report_error(x.bf_name + " and " + y.bf_name +
                     ": too large to be compared in one run" + counts);
    }
    plan->bp_errors = reported_errors();
    if (args.ba_stats) {
        size_t class_files = 0;
        uint64_t all_tokens = 0;
        for (const BatchFile& b : r.br_files) {
            class_files += b.bf_role != ROLE_BASE;
            all_tokens += b.bf_tokens;
        }
        size_t possible = 0;
        for (size_t a = 0; a < r.br_files.size(); ++a)
            for (size_t b = a + 1; b < r.br_files.size(); ++b)
                possible += pair_compared(r, static_cast<int>(a), static_cast<int>(b));
        std::fprintf(stderr, "files %zu, pairs %zu, candidate pairs %zu, runs %zu, tokens %llu\n",
                     class_files, possible, pairs.size(), plan->bp_jobs.size(),
                     static_cast<unsigned long long>(all_tokens));
    }
    return planned;
}
