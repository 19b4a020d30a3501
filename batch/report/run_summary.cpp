// The lines a batch ends on, on standard error.  By submissions the table
// ranks pairs of submissions: their scores are the ones a reader sees, so
// they are the ones --fail-above and the summary look at.
#include "batch/report/run_summary.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "batch/text_escape.h"

namespace {

// A row of the table as the summary names it.
struct Ranked {
    double rk_score;
    std::string rk_a, rk_b;
};

// The rows of the table (pairs of submissions with --submissions) with a
// counted run, scored by the score `limit` names.
std::vector<Ranked> ranked_rows(const BatchReport& r, const ScoreLimit& limit) {
    std::vector<Ranked> rows;
    if (r.br_by_submission) {
        for (const SubmissionPair& s : r.br_submission_pairs)
            if (s.sp_runs != 0)
                rows.push_back(Ranked{limited_score(limit, s.sp_similarity, s.sp_coverage),
                                      r.br_submissions[s.sp_submission[0]].sb_name,
                                      r.br_submissions[s.sp_submission[1]].sb_name});
    } else {
        for (const PairReport& p : r.br_pairs)
            if (p.pr_runs != 0)
                rows.push_back(Ranked{limited_score(limit, p.pr_similarity, p.pr_coverage),
                                      r.br_files[p.pr_file[0]].bf_name,
                                      r.br_files[p.pr_file[1]].bf_name});
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Ranked& x, const Ranked& y) { return x.rk_score > y.rk_score; });
    return rows;
}

std::string score_text(double score) {
    char text[16];
    std::snprintf(text, sizeof text, "%.3f", score);
    return text;
}

std::string limit_text(const ScoreLimit& limit) {
    char text[64];
    std::snprintf(text, sizeof text, "%s %g", limit.sl_coverage ? "coverage" : "similarity",
                  limit.sl_value);
    return text;
}

std::string counted(uint64_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

size_t report_fail_above(const BatchReport& report, const ScoreLimit& fail_above) {
    if (!fail_above.sl_given)
        return 0;
    std::vector<Ranked> rows = ranked_rows(report, fail_above);
    size_t above = 0;
    for (const Ranked& row : rows)
        above += row.rk_score > fail_above.sl_value;
    if (above != 0)
        std::fprintf(stderr, "tokalike-batch: %s\n",
                     shown_name(counted(above, "pair", "pairs") + " above " +
                                limit_text(fail_above) + ", the highest " +
                                score_text(rows[0].rk_score) + ": " + rows[0].rk_a + " and " +
                                rows[0].rk_b)
                         .c_str());
    return above;
}

void print_summary(const BatchReport& r, uint64_t compared, long listed,
                   const ScoreLimit& fail_above, size_t above) {
    // Files and submissions that were read: one that could not be is
    // named already, and counts as nothing compared.
    size_t class_files = 0, base_files = 0;
    std::vector<char> read(r.br_submissions.size(), 0);
    for (const BatchFile& b : r.br_files) {
        if (b.bf_unreadable)
            continue;
        (b.bf_role == ROLE_BASE ? base_files : class_files) += 1;
        if (b.bf_role != ROLE_BASE && b.bf_submission >= 0 &&
            size_t(b.bf_submission) < read.size())
            read[b.bf_submission] = 1;
    }
    size_t submissions = 0;
    for (char k : read)
        submissions += k;
    std::string line = counted(class_files, "file", "files");
    if (base_files != 0)
        line += " and " + counted(base_files, "base file", "base files");
    if (r.br_skipped != 0)
        line += " (" + counted(r.br_skipped, "file", "files") + " in directories skipped: no source)";
    if (r.br_set_aside != 0)
        line += " (" + counted(r.br_set_aside, "earlier upload", "earlier uploads") +
                " of a file set aside: the latest is compared)";
    size_t with_nuls = 0;
    for (const BatchFile& b : r.br_files)
        with_nuls += b.bf_nul_bytes != 0;
    if (with_nuls != 0)
        line += " (" + counted(with_nuls, "file", "files") + " with NUL bytes read as blanks)";
    // One unit: by submissions, the pairs of submissions the table ranks;
    // otherwise files, each its own.
    if (r.br_by_submission) {
        line += ", " + counted(submissions, "submission", "submissions");
        if (r.br_empty_submissions != 0)
            line += " (" + std::to_string(r.br_empty_submissions) +
                    " more without any source file)";
    } else if (r.br_empty_submissions != 0) {
        line += ", " + counted(r.br_empty_submissions, "student", "students") +
                " without any source file";
    }
    if (!r.br_layout.empty())
        line += ", layout: " + r.br_layout;
    line += ", " + counted(compared, r.br_by_submission ? "pair of submissions" : "pair",
                           r.br_by_submission ? "pairs of submissions" : "pairs") +
            " compared, " + std::to_string(listed) + " listed";
    if (fail_above.sl_given)
        line += ", " + std::to_string(above) + " above " + limit_text(fail_above);
    ScoreLimit similarity{};
    std::vector<Ranked> rows = ranked_rows(r, fail_above.sl_given ? fail_above : similarity);
    if (rows.empty())
        line += "; no pair has a passage in common";
    else
        line += "; highest " + score_text(rows[0].rk_score) + ": " + rows[0].rk_a + " and " +
                rows[0].rk_b;
    std::fprintf(stderr, "tokalike-batch: %s\n", shown_name(line).c_str());
}

