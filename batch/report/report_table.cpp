// One line per pair: the two scores, the token counts, the tokens each
// file has in a counted run, the runs, the longest run, the lines covered
// on each side, then the two file names.  The names come last because
// they vary in length; they are shown as the other outputs show them
// (text_escape.h), so that one pair is always one line.
#include "batch/report/report_table.h"

#include <string>

#include "batch/text_escape.h"

bool contained_copy(double similarity, double coverage) {
    // A file copied whole into one three times its size: 0.5 against 1.
    return coverage >= similarity + 0.25;
}

static const char header[] =
    "similarity coverage  tokens A  tokens B covered A covered B  runs longest  lines A  lines B"
    "  files\n";

static void print_row(FILE* out, const char* indent, double sim, double cover,
                      unsigned long long ta, unsigned long long tb, unsigned long long ca,
                      unsigned long long cb, unsigned runs, unsigned longest,
                      unsigned long long la, unsigned long long lb, const std::string& a,
                      const std::string& label_a, const std::string& b,
                      const std::string& label_b) {
    std::fprintf(out, "%s%10.3f %8.3f%c%9llu %9llu %9llu %9llu %5u %7u %8llu %8llu  %s  %s\n",
                 indent, sim, cover, contained_copy(sim, cover) ? '*' : ' ', ta, tb, ca, cb,
                 runs, longest, la, lb, shown_labelled(a, label_a).c_str(),
                 shown_labelled(b, label_b).c_str());
}

static void print_pair(const BatchReport& r, const PairReport& p, FILE* out,
                       const char* indent) {
    print_row(out, indent, p.pr_similarity, p.pr_coverage,
              r.br_files[p.pr_file[0]].bf_tokens, r.br_files[p.pr_file[1]].bf_tokens,
              p.pr_covered[0], p.pr_covered[1], p.pr_runs, p.pr_longest, p.pr_lines[0],
              p.pr_lines[1], r.br_files[p.pr_file[0]].bf_name, r.br_files[p.pr_file[0]].bf_label,
              r.br_files[p.pr_file[1]].bf_name, r.br_files[p.pr_file[1]].bf_label);
}

std::vector<size_t> table_rows(const BatchReport& r, const ScoreLimit& min, long top, bool all,
                               long* left_out) {
    std::vector<size_t> rows;
    long shown = 0;
    *left_out = 0;
    bool cut = !all && !min.sl_given && top < 0;
    // Rows come most similar first, so the cut keeps a prefix.
    auto below = [&](double similarity, double coverage) {
        if (cut && shown >= TABLE_AT_LEAST && similarity < TABLE_SUSPICIOUS) {
            ++*left_out;
            return true;
        }
        return min.sl_given && limited_score(min, similarity, coverage) < min.sl_value;
    };
    auto take = [&](size_t i, unsigned runs, double similarity, double coverage) {
        if (runs == 0 || below(similarity, coverage) || (top >= 0 && shown >= top))
            return;
        ++shown;
        rows.push_back(i);
    };
    if (r.br_by_submission) {
        for (size_t i = 0; i < r.br_submission_pairs.size(); ++i) {
            const SubmissionPair& s = r.br_submission_pairs[i];
            take(i, s.sp_runs, s.sp_similarity, s.sp_coverage);
        }
    } else {
        for (size_t i = 0; i < r.br_pairs.size(); ++i) {
            const PairReport& p = r.br_pairs[i];
            take(i, p.pr_runs, p.pr_similarity, p.pr_coverage);
        }
    }
    return rows;
}

long print_table(const BatchReport& r, const ScoreLimit& min, long top, bool all, FILE* out) {
    std::fputs(header, out);
    long left_out = 0;
    std::vector<size_t> rows = table_rows(r, min, top, all, &left_out);
    auto note = [&] {
        if (left_out != 0)
            std::fprintf(out, "... and %ld more pair%s of similarity below %.1f: --all lists "
                         "every pair\n", left_out, left_out == 1 ? "" : "s", TABLE_SUSPICIOUS);
    };
    if (r.br_by_submission) {
        for (size_t row : rows) {
            const SubmissionPair& s = r.br_submission_pairs[row];
            print_row(out, "", s.sp_similarity, s.sp_coverage, s.sp_tokens[0], s.sp_tokens[1],
                      s.sp_covered[0], s.sp_covered[1], s.sp_runs, s.sp_longest,
                      s.sp_lines[0], s.sp_lines[1], r.br_submissions[s.sp_submission[0]].sb_name,
                      r.br_submissions[s.sp_submission[0]].sb_label,
                      r.br_submissions[s.sp_submission[1]].sb_name,
                      r.br_submissions[s.sp_submission[1]].sb_label);
            for (int i : s.sp_pairs)
                if (r.br_pairs[i].pr_runs != 0)
                    print_pair(r, r.br_pairs[i], out, "  ");
        }
        note();
        return static_cast<long>(rows.size());
    }
    for (size_t row : rows)
        print_pair(r, r.br_pairs[row], out, "");
    note();
    return static_cast<long>(rows.size());
}
