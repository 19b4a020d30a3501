// tokalike-batch: every pair of any number of files, compared by the
// language program and ranked.  The flow: collect the files, read each
// file's tokens from the program's token display, find the pairs that
// share a window, pack them into runs, run them (or print them as jobs),
// merge the headings per pair, and report.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "batch/batch_args.h"
#include "batch/batch_plan.h"
#include "batch/file_set.h"
#include "batch/html_data.h"
#include "batch/html_report.h"
#include "batch/in_parallel.h"
#include "batch/job_seal.h"
#include "batch/languages.h"
#include "batch/member_dir.h"
#include "batch/min_bound.h"
#include "batch/notebook.h"
#include "batch/pair_merge.h"
#include "batch/print_jobs.h"
#include "batch/report_json.h"
#include "batch/report_table.h"
#include "batch/run_summary.h"
#include "batch/program_io.h"
#include "batch/report_csv.h"
#include "batch/spawn.h"
#include "batch/text_escape.h"
#include "batch/token_index.h"

namespace {

std::vector<std::string> errors;

// Whether the language reads notebooks: it lists their extension.
bool reads_notebooks(const std::string& language) {
    const BatchLanguage* found = find_language(language);
    if (found == nullptr)
        return false;
    for (const std::string& ext : language_extensions(*found))
        if (is_notebook_name(ext))
            return true;
    return false;
}

// While runs are tried that may be run again (the pairs left out under
// --min, below), their messages wait here, so that none is given twice.
bool hold_errors = false;
std::vector<std::string> held_errors;

// What a reader of the report should know of files compared: one read
// with its NUL bytes as blanks, not as the bytes it holds; one that is
// another student's file (a link to it).
void warn_files(const BatchReport& r) {
    for (const BatchFile& f : r.br_files) {
        if (f.bf_same_as >= 0)
            std::fprintf(stderr, "tokalike-batch: %s: the same file as %s, compared as a pair "
                                 "of their submissions\n",
                         shown_name(f.bf_name).c_str(),
                         shown_name(r.br_files[f.bf_same_as].bf_name).c_str());
        if (f.bf_nul_bytes != 0 && f.bf_same_as < 0)
            std::fprintf(stderr, "tokalike-batch: %s: %llu NUL byte%s read as blank%s\n",
                         shown_name(f.bf_name).c_str(),
                         static_cast<unsigned long long>(f.bf_nul_bytes),
                         f.bf_nul_bytes == 1 ? "" : "s", f.bf_nul_bytes == 1 ? "" : "s");
    }
}

void report_error(const std::string& message) {
    if (hold_errors) {
        held_errors.push_back(message);
        return;
    }
    std::fprintf(stderr, "tokalike-batch: %s\n", shown_name(message).c_str());
    errors.push_back(message);
}

// A program's message about an archive member names the member file:
// the reader wants the member's name.  The whole path, not a prefix of
// another ("members/1" is no part of "members/12").
std::string shown_as_named(const BatchReport& r, const std::string& message) {
    for (const BatchFile& f : r.br_files) {
        const std::string& p = f.bf_path;
        if (!p.empty() && message.compare(0, p.size(), p) == 0 &&
            (message.size() == p.size() || message[p.size()] == ':' ||
             message[p.size()] == ' '))
            return f.bf_name + message.substr(p.size());
    }
    return message;
}

// Why a file cannot be read, in the system's words, or "" when it can be
// opened.
std::string system_reason(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr)
        return std::strerror(errno);
    std::fclose(f);
    return "";
}

// A file the display could not open, unless it is named already.
void name_unreadable(const BatchFile& file) {
    const std::string& name = file.bf_name;
    for (const std::string& e : errors)
        if (e.rfind(name + ": ", 0) == 0)
            return;
    std::string reason = system_reason(file_path(file));
    report_error(name + ": " + (reason.empty() ? "cannot be read" : reason));
}

bool executable(const std::string& path) {
    return access(path.c_str(), X_OK) == 0;
}

// Where programs are looked for, each ending in '/': this program's own
// directory first, so that a build or an installation uses its own
// programs, then the entries of PATH.
std::vector<std::string> program_dirs() {
    std::vector<std::string> dirs;
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n > 0) {
        std::string dir(self, static_cast<size_t>(n));
        dirs.push_back(dir.substr(0, dir.rfind('/') + 1));
    }
    const char* path = std::getenv("PATH");
    std::istringstream split(path ? path : "/usr/local/bin:/usr/bin:/bin");
    std::string entry;
    while (std::getline(split, entry, ':'))
        if (!entry.empty())
            dirs.push_back(entry + "/");
    return dirs;
}

// The language program: beside this program first, then on PATH.
std::string find_program(const std::string& language) {
    std::string name = find_language(language)->bl_program;
    for (const std::string& dir : program_dirs())
        if (executable(dir + name))
            return dir + name;
    return "";
}

// The language's spans program (driver/spans_main.cpp), which only this
// program runs: beside it (a build), or in the package's own directory
// beside its bin/ (an installation), whether this program was started
// from there or found on PATH.  "" when there is none.
std::string find_spans_program(const std::string& language) {
    const BatchLanguage* found = find_language(language);
    if (found == nullptr)
        return "";
    std::string name = spans_program_name(found->bl_program);
    std::vector<std::string> dirs = program_dirs();
    for (size_t i = 0; i < dirs.size(); ++i) {
        if (i == 0 && executable(dirs[i] + name))
            return dirs[i] + name;
        std::string installed = dirs[i] + "../" + TOKALIKE_PRIVATE_DIR + "/" + name;
        if (executable(installed))
            return installed;
    }
    return "";
}

// The token places of the files the HTML view embeds, from spans runs of
// up to 64 files each, several at a time.  A file whose run failed, or
// every file when there is no spans program, has none (fp_read false):
// the view then marks nothing inside its passages.  False when there is
// no spans program.
bool read_places(const BatchReport& report, const std::vector<bool>& embed, int parallel,
                 std::vector<FilePlaces>* places) {
    places->assign(report.br_files.size(), FilePlaces{{}, false});
    std::string program = find_spans_program(report.br_language);
    if (program.empty())
        return false;
    std::vector<std::vector<size_t>> groups;
    for (size_t i = 0; i < embed.size() && i < report.br_files.size(); ++i) {
        if (!embed[i])
            continue;
        if (groups.empty() || groups.back().size() >= 64)
            groups.emplace_back();
        groups.back().push_back(i);
    }
    std::vector<std::vector<std::string>> commands;
    for (const std::vector<size_t>& group : groups) {
        std::vector<std::string> names;
        for (size_t i : group)
            names.push_back(pass_name(file_path(report.br_files[i])));
        commands.push_back(spans_command(program, report.br_options, names));
    }
    run_commands(commands, parallel, false, [&](size_t g, CommandResult& result) {
        std::vector<FilePlaces> found;
        if (result.cr_status != 0 || !parse_spans(result.cr_out, groups[g].size(), &found))
            return;
        for (size_t k = 0; k < groups[g].size(); ++k)
            (*places)[groups[g][k]] = std::move(found[k]);
    });
    return true;
}

// The first line of what a program wrote on standard error.
std::string first_line(const std::string& text) {
    std::string line = text.substr(0, text.find('\n'));
    return line.empty() ? "no message" : line;
}

// Token counts and line counts of every file, from display runs of a few
// files each.  A display run that fails is repeated file by file, so that
// one unreadable file is named and the others are still read.
std::vector<FileTokens> read_tokens(const BatchPlan& plan, int parallel, bool progress) {
    const std::vector<BatchFile>& files = plan.bp_report.br_files;
    std::vector<FileTokens> tokens(files.size());
    std::vector<std::vector<int>> groups;
    size_t per_run = files.size() / (size_t(parallel) * 4) + 1;
    if (per_run > 64)
        per_run = 64;
    for (size_t i = 0; i < files.size(); ++i) {
        if (files[i].bf_unreadable)
            continue;
        if (groups.empty() || groups.back().size() >= per_run)
            groups.push_back({});
        groups.back().push_back(static_cast<int>(i));
    }
    auto command = [&](const std::vector<int>& group, std::vector<std::string>* names) {
        names->clear();
        for (int f : group)
            names->push_back(pass_name(file_path(files[f])));
        return display_command(plan.bp_program, plan.bp_report.br_options, *names);
    };
    std::vector<std::vector<std::string>> commands, names(groups.size());
    for (size_t g = 0; g < groups.size(); ++g)
        commands.push_back(command(groups[g], &names[g]));
    std::vector<CommandResult> results = run_commands(commands, parallel, progress);
    // Read on all threads: the displays of 3,000 files are 30 MB of text.
    std::vector<char> read(groups.size(), 0);
    in_parallel(groups.size(), parallel, [&](size_t g) {
        std::vector<FileTokens> got;
        if (results[g].cr_status == 0 && parse_display(results[g].cr_out, names[g], &got)) {
            for (size_t k = 0; k < groups[g].size(); ++k)
                tokens[groups[g][k]] = std::move(got[k]);
            read[g] = 1;
        }
        std::string().swap(results[g].cr_out);
    });
    std::vector<int> retry;
    for (size_t g = 0; g < groups.size(); ++g)
        if (!read[g])
            retry.insert(retry.end(), groups[g].begin(), groups[g].end());
    for (int f : retry) {
        std::vector<std::string> one;
        CommandResult r = run_command(command({f}, &one));
        std::vector<FileTokens> got;
        if (r.cr_status == 0 && parse_display(r.cr_out, one, &got)) {
            tokens[f] = std::move(got[0]);
        } else {
            tokens[f].ft_unreadable = true;
            tokens[f].ft_found = true;
            if (r.cr_status != 0 && r.cr_err.find(": file ") == std::string::npos &&
                r.cr_status != -1) {
                // Not about the file: the options are refused, say.
                std::fputs(r.cr_err.c_str(), stderr);
                std::exit(1);
            }
            std::string reason = system_reason(file_path(files[f]));
            report_error(files[f].bf_name + ": " +
                         (reason.empty() ? shown_as_named(plan.bp_report, first_line(r.cr_err))
                                         : reason));
        }
    }
    return tokens;
}

struct PairRule {
    const BatchReport* report;
    bool new_old_only;
};

// The pairs a batch compares: class files of different submissions, never
// two old files, only new against old under -S; and every class file
// against every base file.
bool pair_allowed(int a, int b, const void* context) {
    const PairRule* rule = static_cast<const PairRule*>(context);
    const BatchFile& x = rule->report->br_files[a];
    const BatchFile& y = rule->report->br_files[b];
    if (x.bf_role == ROLE_BASE || y.bf_role == ROLE_BASE)
        return x.bf_role != y.bf_role;
    if (x.bf_role == ROLE_OLD && y.bf_role == ROLE_OLD)
        return false;
    if (rule->new_old_only && x.bf_role == y.bf_role)
        return false;
    return x.bf_submission != y.bf_submission;
}

// The window index of the plan's files: the pairs that share a window;
// with a limit on sharing, the tokens that no score counts are kept in
// the plan.
std::vector<std::pair<int, int>> index_plan(BatchPlan* plan, int jobs) {
    const BatchReport& r = plan->bp_report;
    PairRule rule{&r, plan->bp_new_old_only};
    std::vector<int> submission_of;
    for (const BatchFile& f : r.br_files)
        submission_of.push_back(f.bf_role == ROLE_BASE ? -1 : f.bf_submission);
    WindowIndex index = index_windows(plan->bp_tokens, submission_of, run_size_of(r.br_options),
                                      plan->bp_max_shared, pair_allowed, &rule, jobs);
    if (plan->bp_max_shared > 0)
        plan->bp_common = std::move(index.wi_common);
    return std::move(index.wi_pairs);
}

// Bytes per token above which a file reads as another language's: right,
// the example sources give 4 to 10 (comments included); under another
// language's program a file can lose nine tokens in ten (a Pascal file
// under m2: 58 bytes per token).  Files below 256 bytes and notebooks
// (their JSON is mostly not code) say too little to count.
constexpr uint64_t FOREIGN_BYTES_PER_TOKEN = 25;
constexpr uint64_t FOREIGN_LEAST_BYTES = 256;

// Warns when most files give far fewer tokens than their size suggests:
// the language given is likely not theirs, and the table means nothing.
void warn_foreign_language(const BatchReport& r) {
    size_t weighed = 0, sparse = 0;
    for (const BatchFile& f : r.br_files) {
        struct stat st;
        if (f.bf_unreadable || is_notebook_name(f.bf_name) ||
            stat(file_path(f).c_str(), &st) != 0 ||
            uint64_t(st.st_size) < FOREIGN_LEAST_BYTES)
            continue;
        ++weighed;
        sparse += uint64_t(st.st_size) > FOREIGN_BYTES_PER_TOKEN * f.bf_tokens;
    }
    if (weighed != 0 && sparse * 2 > weighed)
        std::fprintf(stderr, "tokalike-batch: %zu of %zu files give fewer than one token in "
                             "%llu bytes: are they files of %s?\n",
                     sparse, weighed, static_cast<unsigned long long>(FOREIGN_BYTES_PER_TOKEN),
                     r.br_language.c_str());
}

// The pairs a plan runs, and those left out under --min.
struct PlannedPairs {
    std::vector<std::pair<int, int>> pp_run;
    std::vector<LeftOut> pp_left;
};

BatchPlan make_plan(const BatchArgs& args, const std::string& program, PlannedPairs* planned) {
    BatchPlan plan{};
    plan.bp_program = program;
    plan.bp_new_old_only = args.ba_program.po_new_old_only;
    BatchReport& r = plan.bp_report;
    r.br_language = args.ba_language;
    r.br_options = args.ba_program_options;
    std::vector<std::string> missing;
    std::string fatal;
    if (!collect_files(args, &r, &missing, &fatal)) {
        report_error(fatal);
        std::exit(1);
    }
    if (reads_notebooks(r.br_language))
        prepare_notebooks(&r.br_files, args.ba_print_jobs, &missing);
    for (const std::string& m : missing)
        report_error(m);
    warn_files(r);
    size_t class_count = 0;
    for (const BatchFile& b : r.br_files)
        class_count += b.bf_role != ROLE_BASE;
    if (class_count == 0 && !r.br_files.empty())
        report_error("every file given is a base file (--base takes them all): nothing is "
                     "compared");
    bool progress = isatty(2) == 1;
    plan.bp_tokens = read_tokens(plan, args.ba_jobs, progress);
    const std::vector<FileTokens>& tokens = plan.bp_tokens;
    for (size_t f = 0; f < r.br_files.size(); ++f) {
        BatchFile& b = r.br_files[f];
        if (tokens[f].ft_unreadable && !b.bf_unreadable)
            name_unreadable(b);
        b.bf_unreadable = b.bf_unreadable || tokens[f].ft_unreadable;
        b.bf_tokens = static_cast<uint32_t>(tokens[f].ft_tokens.size());
        b.bf_lines = tokens[f].ft_lines;
    }
    warn_foreign_language(r);
    PairRule rule{&r, args.ba_program.po_new_old_only};
    plan.bp_max_shared = args.ba_max_shared;
    std::vector<std::pair<int, int>> pairs;
    if (!args.ba_all_pairs || plan.bp_max_shared > 0)
        pairs = index_plan(&plan, args.ba_jobs);
    if (args.ba_all_pairs) {
        pairs.clear();
        for (size_t a = 0; a < r.br_files.size(); ++a)
            for (size_t b = a + 1; b < r.br_files.size(); ++b)
                if (!r.br_files[a].bf_unreadable && !r.br_files[b].bf_unreadable &&
                    pair_allowed(static_cast<int>(a), static_cast<int>(b), &rule))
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
        pairs = pairs_that_can_reach(r, plan.bp_tokens, plan.bp_common, pairs,
                                     run_size_of(r.br_options), args.ba_min,
                                     args.ba_fail_above, args.ba_jobs, &planned->pp_left);
    planned->pp_run = pairs;
    std::vector<std::pair<int, int>> too_large;
    plan.bp_jobs = plan_jobs(r, pairs, args.ba_program.po_new_old_only, &too_large);
    for (auto [a, b] : too_large) {
        const BatchFile& x = r.br_files[a];
        const BatchFile& y = r.br_files[b];
        char counts[96];
        if (uint64_t{x.bf_tokens} + y.bf_tokens > run_token_limit)
            std::snprintf(counts, sizeof counts, " (%u + %u tokens, at most %u in all)",
                          x.bf_tokens, y.bf_tokens, run_token_limit);
        else
            std::snprintf(counts, sizeof counts, " (%u + %u line ends, at most %u in all)",
                          x.bf_lines, y.bf_lines, RUN_LINE_LIMIT);
        report_error(x.bf_name + " and " + y.bf_name +
                     ": too large to be compared in one run" + counts);
    }
    plan.bp_errors = errors;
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
                possible += pair_allowed(static_cast<int>(a), static_cast<int>(b), &rule);
        std::fprintf(stderr, "files %zu, pairs %zu, candidate pairs %zu, runs %zu, tokens %llu\n",
                     class_files, possible, pairs.size(), plan.bp_jobs.size(),
                     static_cast<unsigned long long>(all_tokens));
    }
    return plan;
}

// The runs to make again, each without the files that changed in it
// (merge_run): a changed file's pairs go, the run's other pairs do not.
std::vector<Job> again_jobs;

Job without_files(const Job& job, const std::vector<int>& changed) {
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
void merge_run(BatchPlan* plan, size_t k, ParsedRun& parsed, const std::string& failure) {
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
    // be given wrong ones) without a word.  Its run counts nothing.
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
    add_run_headings(&plan->bp_report, files, run, plan->bp_new_old_only, static_cast<int>(k));
}

// Every run's headings into the report in the order of the runs (a pair
// two runs compare takes the first one's passages, and the messages come
// in run order), each merged as soon as the runs before it are: the
// reports of a class are never all held at once (at 3,000 real files with
// no limit on sharing, 4,536 runs' headings), and the merging is done
// while later runs still run.  done(k) may be called on any thread.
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

// Job k's report read as its run ends, on the thread that ran it, and
// let go.
ParsedRun parse_job_output(const BatchPlan& plan, size_t k, const std::string& out) {
    std::vector<std::string> args;
    std::vector<int> files;
    job_arguments(plan, plan.bp_jobs[k], &args, &files);
    return parse_headings(out, args);
}

void run_jobs(BatchPlan* plan, int parallel);

// The runs merge_run set aside, made again without their changed files
// (each round drops the files that changed in it, so the rounds end).
void run_again(BatchPlan* plan, int parallel) {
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
}

// The pairs the report answers for: every pair of readable class files
// that the batch compares (those the window index leaves out share no
// run, so they are compared too); by submissions, the pairs of
// submissions they make, the unit the table ranks.
uint64_t pairs_compared(const BatchPlan& plan) {
    const BatchReport& r = plan.bp_report;
    PairRule rule{&r, plan.bp_new_old_only};
    uint64_t count = 0;
    std::vector<std::pair<int, int>> submission_pairs;
    for (size_t a = 0; a < r.br_files.size(); ++a) {
        if (r.br_files[a].bf_unreadable || r.br_files[a].bf_role == ROLE_BASE)
            continue;
        for (size_t b = a + 1; b < r.br_files.size(); ++b) {
            if (r.br_files[b].bf_unreadable || r.br_files[b].bf_role == ROLE_BASE ||
                !pair_allowed(static_cast<int>(a), static_cast<int>(b), &rule))
                continue;
            ++count;
            if (r.br_by_submission)
                submission_pairs.emplace_back(
                    std::minmax(r.br_files[a].bf_submission, r.br_files[b].bf_submission));
        }
    }
    if (!r.br_by_submission)
        return count;
    std::sort(submission_pairs.begin(), submission_pairs.end());
    return static_cast<uint64_t>(std::unique(submission_pairs.begin(), submission_pairs.end()) -
                                 submission_pairs.begin());
}

void finish(BatchPlan* plan, int jobs) {
    finish_report(&plan->bp_report, plan->bp_tokens, plan->bp_common, plan->bp_max_shared > 0,
                  run_size_of(plan->bp_report.br_options), jobs);
}

// The plan's runs when pairs were left out under --min.  The summary
// names the highest pair by similarity (or by the score of
// --fail-above): a pair left out whose bound of that score reaches the
// highest found could be it, so then the runs are made again with those
// pairs too.  Their messages are given once, from the runs kept.
void run_pruned(BatchPlan* plan, const PlannedPairs& planned, const BatchArgs& args) {
    BatchPlan fresh = *plan;
    hold_errors = true;
    run_jobs(plan, args.ba_jobs);
    finish(plan, args.ba_jobs);
    hold_errors = false;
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
        std::vector<std::string> held;
        held.swap(held_errors);
        for (const std::string& e : held)
            report_error(e);
        return;
    }
    held_errors.clear();
    *plan = std::move(fresh);
    std::vector<std::pair<int, int>> pairs = planned.pp_run;
    pairs.insert(pairs.end(), again.begin(), again.end());
    std::sort(pairs.begin(), pairs.end());
    std::vector<std::pair<int, int>> too_large;   // named already, when planned
    plan->bp_jobs = plan_jobs(plan->bp_report, pairs, plan->bp_new_old_only, &too_large);
    run_jobs(plan, args.ba_jobs);
    finish(plan, args.ba_jobs);
}

}  // namespace

int main(int argc, char** argv) {
    BatchArgs args = parse_batch_args(argc, argv);
    BatchPlan plan{};
    if (!args.ba_merge.empty()) {
        std::string error;
        if (!read_plan(args.ba_merge + "/plan", &plan, &error)) {
            report_error(error);
            return 1;
        }
        if (plan.bp_report.br_language != args.ba_language) {
            report_error(args.ba_merge + " holds runs of language " +
                         plan.bp_report.br_language + ", not " + args.ba_language);
            return 1;
        }
        if (!read_plan_tokens(args.ba_merge + "/tokens", &plan, &error)) {
            report_error(error);
            return 1;
        }
        for (const std::string& e : plan.bp_errors)
            report_error(e);
        warn_files(plan.bp_report);
        if (plan.bp_max_shared > 0)
            index_plan(&plan, args.ba_jobs);
        // The notebooks' scripts again, where the printed jobs read them;
        // what was wrong with one is among the plan's errors already.
        std::vector<std::string> repeated;
        if (reads_notebooks(plan.bp_report.br_language))
            prepare_notebooks(&plan.bp_report.br_files, args.ba_merge, &repeated);
        read_merged_runs(&plan, args.ba_merge, args.ba_jobs);
        run_again(&plan, args.ba_jobs);
        finish(&plan, args.ba_jobs);
    } else {
        std::string program = args.ba_program_path.empty() ? find_program(args.ba_language)
                                                            : args.ba_program_path;
        if (program.empty()) {
            report_error("cannot find the program tokalike-" + args.ba_language);
            return 1;
        }
        if (!executable(program)) {
            report_error(program + ": " + (access(program.c_str(), F_OK) == 0
                                               ? "Permission denied"
                                               : std::strerror(ENOENT)));
            return 1;
        }
        if (args.ba_run_tokens > 0)
            run_token_limit = static_cast<uint32_t>(args.ba_run_tokens);
        // The printed jobs run later, maybe elsewhere: the members they
        // read stay beside them.
        std::string claim_error;
        if (!args.ba_print_jobs.empty() && !claim_jobs_dir(args.ba_print_jobs, &claim_error)) {
            report_error(claim_error);
            return 1;
        }
        PlannedPairs planned;
        plan = make_plan(args, program, &planned);
        if (!args.ba_print_jobs.empty()) {
            std::string error;
            if (!print_jobs(plan, args.ba_print_jobs, &error)) {
                report_error(error);
                return 1;
            }
            return errors.empty() ? 0 : 1;
        }
        if (planned.pp_left.empty()) {
            run_jobs(&plan, args.ba_jobs);
            finish(&plan, args.ba_jobs);
        } else {
            run_pruned(&plan, planned, args);
        }
    }
    BatchReport& report = plan.bp_report;
    // The files first: a reader of the table that stops early (| head)
    // must not cost them.
    std::string error;
    bool json_to_stdout = args.ba_json == "-" || args.ba_csv == "-";
    if (!args.ba_json.empty() && !write_json_report(report, args.ba_json, args.ba_min, &error))
        report_error(error);
    if (!args.ba_csv.empty() &&
        !write_csv_report(report, args.ba_csv, args.ba_min, args.ba_top, args.ba_all, &error))
        report_error(error);
    if (!args.ba_html.empty()) {
        // A page without a source it should show is no complete report.
        std::vector<std::string> unreadable;
        HtmlLimits limits{args.ba_min, args.ba_top};
        std::vector<FilePlaces> places;
        bool placed = read_places(report, html_embedded_files(report, limits), args.ba_jobs,
                                  &places);
        if (!write_html_report(report, args.ba_html, &error, &unreadable, limits,
                               placed ? &places : nullptr))
            report_error(error);
        for (const std::string& u : unreadable)
            report_error(u + " (the HTML view shows a note in its place)");
    }
    // With the JSON on standard output the table is left out: one
    // document there, which a reader can parse.
    long listed = 0;
    if (!json_to_stdout) {
        listed = print_table(report, args.ba_min, args.ba_top, args.ba_all, stdout);
    } else {
        FILE* none = std::fopen("/dev/null", "w");
        if (none != nullptr) {
            listed = print_table(report, args.ba_min, args.ba_top, args.ba_all, none);
            std::fclose(none);
        }
    }
    std::fflush(stdout);
    if (std::ferror(stdout)) {
        std::fputs("tokalike-batch: write error\n", stderr);
        return 1;
    }
    size_t above = report_fail_above(report, args.ba_fail_above);
    print_summary(report, pairs_compared(plan), listed, args.ba_fail_above, above);
    // Something not compared outweighs "too similar": a CI job must not
    // read a failure as a verdict on the class.
    if (!errors.empty())
        return 1;
    return above != 0 ? 2 : 0;
}
