// JSON strings must be Unicode, and file names are bytes: a name that is
// not valid UTF-8 is written with replacement characters in "name", as
// the HTML view shows it, and exactly, as hexadecimal bytes, in
// "name_hex".  "-" for a path is standard output.
#include "batch/report/report_json.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "batch/output_file.h"
#include "batch/report/report_fields.h"
#include "batch/text_escape.h"

// "KEY": for a field of the vocabulary the page shares (report_fields.h).
static std::string key(std::string_view field) {
    return "\"" + json_key(field) + "\": ";
}

static std::string hex_of(const std::string& s) {
    std::string out;
    char hex[3];
    for (unsigned char c : s) {
        std::snprintf(hex, sizeof hex, "%02x", c);
        out += hex;
    }
    return out;
}

// The lines of one side of a passage (the fields first_field and
// last_field): in a notebook the line in its cell and the cell, instead
// of the line of the joined script.
static void passage_lines(FILE* f, std::string_view first_field, std::string_view last_field,
                          const BatchFile& file, uint16_t first, uint16_t last) {
    std::string first_key = json_key(first_field), last_key = json_key(last_field);
    if (file.bf_script.empty()) {
        std::fprintf(f, "\"%s\": %u, \"%s\": %u, ", first_key.c_str(), first, last_key.c_str(),
                     last);
        return;
    }
    CellLine a = cell_line(file, first), b = cell_line(file, last);
    std::fprintf(f, "\"%s\": %u, \"%s_cell\": %u, \"%s\": %u, \"%s_cell\": %u, ",
                 first_key.c_str(), a.cl_line, first_key.c_str(), a.cl_cell, last_key.c_str(),
                 b.cl_line, last_key.c_str(), b.cl_cell);
}

// The end of a passage's record, as a printf format: its sizes and marks.
static std::string passage_rest_format() {
    std::string format = key(field_named(PASSAGE_FIELDS, "tokens"));
    format += "%u, ";
    format += key(field_named(PASSAGE_FIELDS, "counted"));
    format += "%u, ";
    format += key(field_named(PASSAGE_FIELDS, "base"));
    format += "%s, ";
    format += key(field_named(PASSAGE_FIELDS, "shared"));
    format += "%s}";
    return format;
}

static void passage(FILE* f, const BatchReport& r, const PairReport& pair, const Passage& p) {
    // Made once: a chain of temporaries in the static's own initialiser is
    // reported as a use after scope by clang 14's AddressSanitizer.
    static const std::string rest_format = passage_rest_format();
    std::fputc('{', f);
    passage_lines(f, field_named(PASSAGE_FIELDS, "aFirst"), field_named(PASSAGE_FIELDS, "aLast"),
                  r.br_files[pair.pr_file[0]], p.pg_first[0], p.pg_last[0]);
    passage_lines(f, field_named(PASSAGE_FIELDS, "bFirst"), field_named(PASSAGE_FIELDS, "bLast"),
                  r.br_files[pair.pr_file[1]], p.pg_first[1], p.pg_last[1]);
    std::fprintf(f, rest_format.c_str(), p.pg_tokens,
                 p.pg_base || p.pg_shared ? 0 : p.pg_counted, p.pg_base ? "true" : "false",
                 p.pg_shared ? "true" : "false");
}

// One key of a record and the printf conversion of its value, with
// what follows it up to the next key.
struct KeyedField {
    std::string_view kf_field;   // in the vocabulary the page shares
    const char* kf_format;
};

// A pair's fields up to its passages.
constexpr KeyedField PAIR_KEYS[] = {
    {field_named(PAIR_FIELDS, "a"), "%d, "},
    {field_named(PAIR_FIELDS, "b"), "%d, "},
    {field_named(PAIR_FIELDS, "similarity"), "%.6f, "},
    {field_named(PAIR_FIELDS, "coverage"), "%.6f, "},
    {field_named(PAIR_FIELDS, "coveredA"), "%u, "},
    {field_named(PAIR_FIELDS, "coveredB"), "%u, "},
    {field_named(PAIR_FIELDS, "runs"), "%u, "},
    {field_named(PAIR_FIELDS, "longest"), "%u, "},
    {field_named(PAIR_FIELDS, "runTokens"), "%llu, "},
    {field_named(PAIR_FIELDS, "linesA"), "%u, "},
    {field_named(PAIR_FIELDS, "linesB"), "%u,\n   "},
    {field_named(PAIR_FIELDS, "passages"), "["}};

// A submission pair's fields up to its file pairs.
constexpr KeyedField SUBMISSION_PAIR_KEYS[] = {
    {field_named(SUBMISSION_PAIR_FIELDS, "a"), "%d, "},
    {field_named(SUBMISSION_PAIR_FIELDS, "b"), "%d, "},
    {field_named(SUBMISSION_PAIR_FIELDS, "similarity"), "%.6f, "},
    {field_named(SUBMISSION_PAIR_FIELDS, "coverage"), "%.6f, "},
    {field_named(SUBMISSION_PAIR_FIELDS, "tokensA"), "%llu, "},
    {field_named(SUBMISSION_PAIR_FIELDS, "tokensB"), "%llu, "},
    {field_named(SUBMISSION_PAIR_FIELDS, "coveredA"), "%llu, "},
    {field_named(SUBMISSION_PAIR_FIELDS, "coveredB"), "%llu, "},
    {field_named(SUBMISSION_PAIR_FIELDS, "runs"), "%u, "},
    {field_named(SUBMISSION_PAIR_FIELDS, "longest"), "%u, "},
    {field_named(SUBMISSION_PAIR_FIELDS, "runTokens"), "%llu, "},
    {field_named(SUBMISSION_PAIR_FIELDS, "linesA"), "%llu, "},
    {field_named(SUBMISSION_PAIR_FIELDS, "linesB"), "%llu, "},
    {field_named(SUBMISSION_PAIR_FIELDS, "pairs"), "["}};

// The printf format of a record on its own line: the separator before
// it (%s), then each key and its value.
static std::string record_format(std::span<const KeyedField> fields) {
    std::string format = "%s\n  {";
    for (const KeyedField& f : fields)
        format += key(f.kf_field) + f.kf_format;
    return format;
}

bool write_json_report(const BatchReport& r, const std::string& path, const ScoreLimit& min,
                       std::string* error) {
    OutputFile output;
    if (!open_output(path, &output, error))
        return false;
    FILE* f = output.of_file;
    std::fprintf(f, "{\n\"language\": %s,\n\"program_options\": [",
                 json_string(r.br_language).c_str());
    std::vector<std::string> options = program_option_words(r.br_options);
    for (size_t i = 0; i < options.size(); ++i)
        std::fprintf(f, "%s%s", i ? ", " : "", json_string(options[i]).c_str());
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
    const std::string pair_fields = record_format(PAIR_KEYS);
    const std::string submission_pair_fields = record_format(SUBMISSION_PAIR_KEYS);
    bool first = true;
    for (size_t i = 0; i < r.br_pairs.size(); ++i) {
        const PairReport& p = r.br_pairs[i];
        if (min.sl_given && !r.br_by_submission &&
            limited_score(min, p.pr_similarity, p.pr_coverage) < min.sl_value)
            continue;
        std::fprintf(f, pair_fields.c_str(), first ? "" : ",", p.pr_file[0], p.pr_file[1], p.pr_similarity,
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
        std::fprintf(f, submission_pair_fields.c_str(), i ? "," : "", s.sp_submission[0], s.sp_submission[1], s.sp_similarity,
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
