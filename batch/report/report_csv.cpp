// The table as CSV (report_csv.h).  Names are shown as in the table and
// the HTML view (text_escape.h), so that the CSV and the page's download
// of the same pairs agree field for field.
#include "batch/report/report_csv.h"

#include <cstdio>
#include <vector>

#include "batch/output_file.h"
#include "batch/report/report_table.h"
#include "batch/text_escape.h"

std::string csv_cell(const std::string& text) {
    std::string cell = text;
    // A leading = + - @ (or a tab, a carriage return) starts a formula in
    // a spreadsheet: a student's file name must not run as one.
    if (!cell.empty() && std::string("=+-@\t\r").find(cell[0]) != std::string::npos)
        cell = "'" + cell;
    if (cell.find_first_of(",;\t\"\r\n") == std::string::npos)
        return cell;
    std::string out = "\"";
    for (char c : cell)
        out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

namespace {

std::string score_text(double score) {
    char text[16];
    std::snprintf(text, sizeof text, "%.3f", score);
    return text;
}

void put_line(std::FILE* out, const std::vector<std::string>& fields) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i)
        line += (i == 0 ? "" : ",") + csv_cell(fields[i]);
    line += "\r\n";
    std::fwrite(line.data(), 1, line.size(), out);
}

}  // namespace

bool write_csv_report(const BatchReport& r, const std::string& path, const ScoreLimit& min,
                      long top, bool all, std::string* error) {
    OutputFile output;
    if (!open_output(path, &output, error))
        return false;
    std::FILE* out = output.of_file;
    std::string what = r.br_by_submission ? "submission" : "file";
    put_line(out, {"rank", what + " a", what + " b", "similarity", "coverage", "tokens a",
                   "tokens b", "runs", "longest", "covered a", "covered b"});
    long left_out = 0;
    std::vector<size_t> rows = table_rows(r, min, top, all, &left_out);
    size_t rank = 0;
    for (size_t row : rows) {
        ++rank;
        if (r.br_by_submission) {
            const SubmissionPair& s = r.br_submission_pairs[row];
            const Submission& a = r.br_submissions[s.sp_submission[0]];
            const Submission& b = r.br_submissions[s.sp_submission[1]];
            put_line(out, {std::to_string(rank), shown_labelled(a.sb_name, a.sb_label),
                           shown_labelled(b.sb_name, b.sb_label), score_text(s.sp_similarity),
                           score_text(s.sp_coverage), std::to_string(s.sp_tokens[0]),
                           std::to_string(s.sp_tokens[1]), std::to_string(s.sp_runs),
                           std::to_string(s.sp_longest), std::to_string(s.sp_covered[0]),
                           std::to_string(s.sp_covered[1])});
        } else {
            const PairReport& p = r.br_pairs[row];
            const BatchFile& a = r.br_files[p.pr_file[0]];
            const BatchFile& b = r.br_files[p.pr_file[1]];
            put_line(out, {std::to_string(rank), shown_labelled(a.bf_name, a.bf_label),
                           shown_labelled(b.bf_name, b.bf_label), score_text(p.pr_similarity),
                           score_text(p.pr_coverage), std::to_string(a.bf_tokens),
                           std::to_string(b.bf_tokens), std::to_string(p.pr_runs),
                           std::to_string(p.pr_longest), std::to_string(p.pr_covered[0]),
                           std::to_string(p.pr_covered[1])});
        }
    }
    return close_output(&output, error);
}
