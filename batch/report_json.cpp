// JSON strings must be Unicode, and file names are bytes: a name that is
// not valid UTF-8 is written with replacement characters in "name", as
// the HTML view shows it, and exactly, as hexadecimal bytes, in
// "name_hex".  "-" for a path is standard output.
#include "batch/report_json.h"
#include "batch/notebook.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "batch/output_file.h"
#include "batch/text_escape.h"

// A JSON string literal, by the one writer the HTML view uses too.
static std::string json_string(const std::string& bytes) {
    // The result goes into the formats below as a bare %s, since the literal already has its
    // quotes.
    std::string out;
    append_json_string(out, bytes);
    return out;
}

// Two lowercase digits per byte, no separators. The unsigned loop variable matters: a plain char
// may be signed, and byte 0xe9 would then be widened to a negative int and print as ffffffe9, cut
// to "ff" by the buffer.
static std::string hex_of(const std::string& s) {
    std::string out;
    // Two digits and the terminating NUL.
    char hex[3];
    for (unsigned char c : s) {
        std::snprintf(hex, sizeof hex, "%02x", c);
        out += hex;
    }
    return out;
}

// A role that is neither new nor old comes out as "base".
static const char* role_name(FileRole r) {
    return r == ROLE_NEW ? "new" : r == ROLE_OLD ? "old" : "base";
}

// The lines of one side of a passage: in a notebook the line in its cell
// and the cell, instead of the line of the joined script.
static void passage_lines(FILE* f, const char* side, const std::string& name,
                          uint16_t first, uint16_t last) {
    const Notebook* notebook = find_notebook(name);
    if (notebook == nullptr) {
        std::fprintf(f, "\"%s_first\": %u, \"%s_last\": %u, ", side, first, side, last);
        return;
    }
    // Each end is looked up by itself, so a passage may start in one cell and end in another;
    // hence a cell number for both.
    CellLine a = cell_line(*notebook, first), b = cell_line(*notebook, last);
    std::fprintf(f, "\"%s_first\": %u, \"%s_first_cell\": %u, \"%s_last\": %u, "
                    "\"%s_last_cell\": %u, ",
                 side, a.cl_line, side, a.cl_cell, side, b.cl_line, side, b.cl_cell);
}

// Writes one object of a pair's "passages" array. Both calls of passage_lines end their output
// with a comma and a space, so "tokens" can follow directly.
static void passage(FILE* f, const BatchReport& r, const PairReport& pair, const Passage& p) {
    std::fputc('{', f);
    passage_lines(f, "a", file_path(r.br_files[pair.pr_file[0]]), p.pg_first[0], p.pg_last[0]);
    passage_lines(f, "b", file_path(r.br_files[pair.pr_file[1]]), p.pg_first[1], p.pg_last[1]);
    // A base or shared passage keeps its length but counts for nothing: 40 tokens in a shared
    // passage give "tokens": 40, "counted": 0.
    std::fprintf(f, "\"tokens\": %u, \"counted\": %u, \"base\": %s, \"shared\": %s}",
                 p.pg_tokens, p.pg_base || p.pg_shared ? 0 : p.pg_counted,
                 p.pg_base ? "true" : "false", p.pg_shared ? "true" : "false");
}

bool write_json_report(const BatchReport& r, const std::string& path, const ScoreLimit& min,
                       std::string* error) {
    OutputFile output;
    if (!open_output(path, &output, error))
        return false;
    FILE* f = output.of_file;
    std::fprintf(f, "{\n\"language\": %s,\n\"program_options\": [",
                 json_string(r.br_language).c_str());
    for (size_t i = 0; i < r.br_options.size(); ++i)
        std::fprintf(f, "%s%s", i ? ", " : "", json_string(r.br_options[i]).c_str());
    std::fputs("],\n\"files\": [", f);
    for (size_t i = 0; i < r.br_files.size(); ++i) {
        const BatchFile& b = r.br_files[i];
        std::fprintf(f, "%s\n  {\"index\": %zu, \"name\": %s, ", i ? "," : "", i,
                     json_string(b.bf_name).c_str());
        if (!valid_utf8(b.bf_name))
            std::fprintf(f, "\"name_hex\": \"%s\", ", hex_of(b.bf_name).c_str());
        if (!b.bf_label.empty())
            std::fprintf(f, "\"label\": %s, ", json_string(b.bf_label).c_str());
        if (b.bf_same_as >= 0)
            std::fprintf(f, "\"same_file_as\": %d, ", b.bf_same_as);
        if (b.bf_nul_bytes != 0)
            std::fprintf(f, "\"nul_bytes\": %llu, ",
                         static_cast<unsigned long long>(b.bf_nul_bytes));
        std::fprintf(f, "\"role\": \"%s\", \"submission\": %d, \"tokens\": %u, "
                        "\"lines\": %u, \"unreadable\": %s}",
                     role_name(b.bf_role), b.bf_submission, b.bf_tokens, b.bf_lines,
                     b.bf_unreadable ? "true" : "false");
    }
    std::fputs("\n],\n\"submissions\": [", f);
    for (size_t i = 0; i < r.br_submissions.size(); ++i)
        std::fprintf(f, "%s%s", i ? ", " : "", json_string(r.br_submissions[i].sb_name).c_str());
    bool labelled = false;
    for (const Submission& s : r.br_submissions)
        labelled = labelled || !s.sb_label.empty();
    if (labelled) {
        std::fputs("],\n\"submission_labels\": [", f);
        for (size_t i = 0; i < r.br_submissions.size(); ++i)
            std::fprintf(f, "%s%s", i ? ", " : "",
                         json_string(r.br_submissions[i].sb_label).c_str());
    }
    std::fputs("],\n\"pairs\": [", f);
    bool first = true;
    for (size_t i = 0; i < r.br_pairs.size(); ++i) {
        const PairReport& p = r.br_pairs[i];
        if (min.sl_given && !r.br_by_submission &&
            limited_score(min, p.pr_similarity, p.pr_coverage) < min.sl_value)
            continue;
        std::fprintf(f,
                     "%s\n  {\"a\": %d, \"b\": %d, \"similarity\": %.6f, \"coverage\": %.6f, "
                     "\"covered_a\": %u, \"covered_b\": %u, \"runs\": %u, \"longest\": %u, "
                     "\"run_tokens\": %llu, \"lines_a\": %u, \"lines_b\": %u,\n   \"passages\": [",
                     first ? "" : ",", p.pr_file[0], p.pr_file[1], p.pr_similarity,
                     p.pr_coverage, p.pr_covered[0], p.pr_covered[1], p.pr_runs, p.pr_longest,
                     static_cast<unsigned long long>(p.pr_run_tokens), p.pr_lines[0],
                     p.pr_lines[1]);
        for (size_t k = 0; k < p.pr_passages.size(); ++k) {
            std::fputs(k ? ",\n    " : "\n    ", f);
            passage(f, r, p, p.pr_passages[k]);
        }
        std::fputs("]}", f);
        first = false;
    }
    std::fputs("\n],\n\"submission_pairs\": [", f);
    for (size_t i = 0; i < r.br_submission_pairs.size(); ++i) {
        const SubmissionPair& s = r.br_submission_pairs[i];
        std::fprintf(f,
                     "%s\n  {\"a\": %d, \"b\": %d, \"similarity\": %.6f, \"coverage\": %.6f, "
                     "\"tokens_a\": %llu, \"tokens_b\": %llu, \"covered_a\": %llu, "
                     "\"covered_b\": %llu, \"runs\": %u, \"longest\": %u, "
                     "\"run_tokens\": %llu, \"lines_a\": %llu, \"lines_b\": %llu, \"pairs\": [",
                     i ? "," : "", s.sp_submission[0], s.sp_submission[1], s.sp_similarity,
                     s.sp_coverage, static_cast<unsigned long long>(s.sp_tokens[0]),
                     static_cast<unsigned long long>(s.sp_tokens[1]),
                     static_cast<unsigned long long>(s.sp_covered[0]),
                     static_cast<unsigned long long>(s.sp_covered[1]), s.sp_runs,
                     s.sp_longest, static_cast<unsigned long long>(s.sp_run_tokens),
                     static_cast<unsigned long long>(s.sp_lines[0]),
                     static_cast<unsigned long long>(s.sp_lines[1]));
        for (size_t k = 0; k < s.sp_pairs.size(); ++k)
            std::fprintf(f, "%s%d", k ? ", " : "", s.sp_pairs[k]);
        std::fputs("]}", f);
    }
    // Only when there are any: the report of a class wholly compared
    // stays as it was.
    if (!r.br_not_compared.empty()) {
        std::fputs("\n],\n\"not_compared\": [", f);
        for (size_t i = 0; i < r.br_not_compared.size(); ++i)
            std::fprintf(f, "%s\n  {\"name\": %s, \"reason\": %s}", i ? "," : "",
                         json_string(r.br_not_compared[i].first).c_str(),
                         json_string(r.br_not_compared[i].second).c_str());
    }
    std::fputs("\n],\n\"base_runs\": [", f);
    for (size_t i = 0; i < r.br_base_runs.size(); ++i) {
        const BaseRun& b = r.br_base_runs[i];
        std::fprintf(f,
                     "%s\n  {\"file\": %d, \"base\": %d, \"first\": %u, \"last\": %u, "
                     "\"base_first\": %u, \"base_last\": %u, \"tokens\": %u}",
                     i ? "," : "", b.bs_file, b.bs_base, b.bs_first, b.bs_last,
                     b.bs_base_first, b.bs_base_last, b.bs_tokens);
    }
    std::fputs("\n]\n}\n", f);
    return close_output(&output, error);
}
