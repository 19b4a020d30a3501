// One line per pair: the two scores, the token counts, the runs, the
// longest run, the matched tokens, the lines covered on each side, then
// the two file names.  The names come last because they vary in length.
#include "batch/report_table.h"

#include <string>

std::string table_name(const std::string& name) {
    std::string out;
    for (unsigned char c : name) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7f) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

static const char header[] =
    "similarity coverage  tokens A  tokens B  runs longest  matched  lines A  lines B  files\n";

static void print_row(FILE* out, const char* indent, double sim, double cover,
                      unsigned long long ta, unsigned long long tb, unsigned runs,
                      unsigned longest, unsigned long long matched,
                      unsigned long long la, unsigned long long lb,
                      const std::string& a, const std::string& b) {
    std::fprintf(out, "%s%10.3f %8.3f %9llu %9llu %5u %7u %8llu %8llu %8llu  %s  %s\n",
                 indent, sim, cover, ta, tb, runs, longest, matched, la, lb,
                 table_name(a).c_str(), table_name(b).c_str());
}

static void print_pair(const BatchReport& r, const PairReport& p, FILE* out,
                       const char* indent) {
    print_row(out, indent, p.pr_similarity, p.pr_coverage,
              r.br_files[p.pr_file[0]].bf_tokens, r.br_files[p.pr_file[1]].bf_tokens,
              p.pr_runs, p.pr_longest, p.pr_matched, p.pr_lines[0], p.pr_lines[1],
              r.br_files[p.pr_file[0]].bf_name, r.br_files[p.pr_file[1]].bf_name);
}

void print_table(const BatchReport& r, double min, long top, FILE* out) {
    std::fputs(header, out);
    long shown = 0;
    if (r.br_by_submission) {
        for (const SubmissionPair& s : r.br_submission_pairs) {
            if (s.sp_runs == 0 || (min >= 0 && s.sp_similarity < min) ||
                (top >= 0 && shown >= top))
                continue;
            ++shown;
            print_row(out, "", s.sp_similarity, s.sp_coverage, s.sp_tokens[0],
                      s.sp_tokens[1], s.sp_runs, s.sp_longest, s.sp_matched,
                      s.sp_lines[0], s.sp_lines[1],
                      r.br_submissions[s.sp_submission[0]].sb_name,
                      r.br_submissions[s.sp_submission[1]].sb_name);
            for (int i : s.sp_pairs)
                if (r.br_pairs[i].pr_runs != 0)
                    print_pair(r, r.br_pairs[i], out, "  ");
        }
        return;
    }
    for (const PairReport& p : r.br_pairs) {
        if (p.pr_runs == 0 || (min >= 0 && p.pr_similarity < min) ||
            (top >= 0 && shown >= top))
            continue;
        ++shown;
        print_pair(r, p, out, "");
    }
}
