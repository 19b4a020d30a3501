// Writes the page's data.  The layout is the page's own and only the
// script in html_script.cpp reads it:
//   {"language", "options": [..], "bySubmission",
//    "files": [{"name", "role", "submission", "tokens", "lines",
//               "unreadable", "text" | "missing"}],
//    "submissions": [name..],
//    "pairs": [[file a, file b, similarity, coverage, runs, longest,
//               covered a, covered b, lines a, lines b,
//               [[first a, last a, first b, last b, tokens, flags]..]]..],
//    "submissionPairs": [[submission a, submission b, similarity,
//               coverage, tokens a, tokens b, runs, longest, covered a,
//               covered b, lines a, lines b, [pair..]]..]}
// Names are written as the table shows them (shown_name), so that no
// name can pass for another.
// flags: 1 for a base passage, 2 for a shared one.  Pairs and passages
// are arrays, not objects, because a class can hold tens of thousands of
// them: the keys would double their size.  As in the text table, a pair
// (or submission pair) without a counted run is left out, and the indices
// in a submission pair count only the pairs kept.
#include "batch/html_data.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "batch/html_escape.h"
#include "batch/html_source.h"

namespace {

constexpr int PASSAGE_BASE = 1;
constexpr int PASSAGE_SHARED = 2;

void append_number(std::string& out, uint64_t value) {
    out += std::to_string(value);
}

// Scores are fractions; six decimals, trailing zeros dropped, tell apart
// any two that a table shows.  A score that is not a number (no tokens at all) is written 0,
// which JSON can hold.
void append_score(std::string& out, double value) {
    if (!std::isfinite(value))
        value = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", value);
    std::string_view digits(text);
    while (digits.back() == '0')
        digits.remove_suffix(1);
    if (digits.back() == '.')
        digits.remove_suffix(1);
    out += digits;
}

void append_key(std::string& out, const char* key) {
    out += '"';
    out += key;
    out += "\":";
}

const char* role_name(FileRole role) {
    switch (role) {
    case ROLE_NEW: return "new";
    case ROLE_OLD: return "old";
    case ROLE_BASE: return "base";
    }
    return "new";
}

void append_file(std::string& out, const BatchFile& file, bool embed,
                 std::vector<std::string>* unreadable) {
    out += '{';
    append_key(out, "name");
    append_json_string(out, shown_name(file.bf_name));
    out += ',';
    append_key(out, "role");
    append_json_string(out, role_name(file.bf_role));
    out += ',';
    append_key(out, "submission");
    out += std::to_string(file.bf_submission);
    out += ',';
    append_key(out, "tokens");
    append_number(out, file.bf_tokens);
    out += ',';
    append_key(out, "lines");
    append_number(out, file.bf_lines);
    out += ',';
    append_key(out, "unreadable");
    out += file.bf_unreadable ? "true" : "false";
    if (embed) {
        std::string text, error;
        out += ',';
        if (read_source_text(file.bf_name, &text, &error)) {
            append_key(out, "text");
            append_json_string(out, text);
        } else {
            append_key(out, "missing");
            append_json_string(out, error);
            if (unreadable != nullptr)
                unreadable->push_back(file.bf_name + ": " + error);
        }
    }
    out += '}';
}

void append_passage(std::string& out, const Passage& passage) {
    int flags = (passage.pg_base ? PASSAGE_BASE : 0) |
                (passage.pg_shared ? PASSAGE_SHARED : 0);
    out += '[';
    for (int side = 0; side < 2; ++side) {
        append_number(out, passage.pg_first[side]);
        out += ',';
        append_number(out, passage.pg_last[side]);
        out += ',';
    }
    append_number(out, passage.pg_tokens);
    out += ',';
    out += std::to_string(flags);
    out += ']';
}

void append_numbers(std::string& out, std::initializer_list<uint64_t> values) {
    for (uint64_t value : values) {
        append_number(out, value);
        out += ',';
    }
}

void append_pair(std::string& out, const PairReport& pair) {
    out += '[';
    out += std::to_string(pair.pr_file[0]) + ',' + std::to_string(pair.pr_file[1]) + ',';
    append_score(out, pair.pr_similarity);
    out += ',';
    append_score(out, pair.pr_coverage);
    out += ',';
    append_numbers(out, {pair.pr_runs, pair.pr_longest, pair.pr_covered[0], pair.pr_covered[1],
                         pair.pr_lines[0], pair.pr_lines[1]});
    out += '[';
    for (size_t i = 0; i < pair.pr_passages.size(); ++i) {
        if (i > 0)
            out += ',';
        append_passage(out, pair.pr_passages[i]);
    }
    out += "]]";
}

void append_submission_pair(std::string& out, const SubmissionPair& pair,
                            const std::vector<int>& kept_index) {
    out += '[';
    out += std::to_string(pair.sp_submission[0]) + ',' +
           std::to_string(pair.sp_submission[1]) + ',';
    append_score(out, pair.sp_similarity);
    out += ',';
    append_score(out, pair.sp_coverage);
    out += ',';
    append_numbers(out, {pair.sp_tokens[0], pair.sp_tokens[1], pair.sp_runs,
                         pair.sp_longest, pair.sp_covered[0], pair.sp_covered[1], pair.sp_lines[0],
                         pair.sp_lines[1]});
    out += '[';
    bool first = true;
    for (int index : pair.sp_pairs) {
        if (index < 0 || static_cast<size_t>(index) >= kept_index.size() ||
            kept_index[index] < 0)
            continue;
        if (!first)
            out += ',';
        first = false;
        out += std::to_string(kept_index[index]);
    }
    out += "]]";
}

}  // namespace

std::string html_report_data(const BatchReport& report, std::vector<std::string>* unreadable) {
    // kept_index[i]: pair i's index in the page, or -1 when it is left out.
    // Only files that a kept pair names can be looked at: the others cost
    // the page nothing but their line in the data.
    std::vector<int> kept_index(report.br_pairs.size(), -1);
    std::vector<bool> embed(report.br_files.size(), false);
    int kept = 0;
    for (size_t i = 0; i < report.br_pairs.size(); ++i) {
        const PairReport& pair = report.br_pairs[i];
        bool known = true;
        for (int side = 0; side < 2; ++side)
            known = known && pair.pr_file[side] >= 0 &&
                    static_cast<size_t>(pair.pr_file[side]) < embed.size();
        if (pair.pr_runs == 0 || !known)
            continue;
        kept_index[i] = kept++;
        embed[pair.pr_file[0]] = true;
        embed[pair.pr_file[1]] = true;
    }

    std::string out;
    out += '{';
    append_key(out, "language");
    append_json_string(out, report.br_language);
    out += ',';
    append_key(out, "options");
    out += '[';
    for (size_t i = 0; i < report.br_options.size(); ++i) {
        if (i > 0)
            out += ',';
        append_json_string(out, report.br_options[i]);
    }
    out += "],";
    append_key(out, "bySubmission");
    out += report.br_by_submission ? "true" : "false";
    out += ',';
    append_key(out, "files");
    out += '[';
    for (size_t i = 0; i < report.br_files.size(); ++i) {
        if (i > 0)
            out += ",\n";
        append_file(out, report.br_files[i], embed[i], unreadable);
    }
    out += "],\n";
    append_key(out, "submissions");
    out += '[';
    for (size_t i = 0; i < report.br_submissions.size(); ++i) {
        if (i > 0)
            out += ',';
        append_json_string(out, shown_name(report.br_submissions[i].sb_name));
    }
    out += "],\n";
    append_key(out, "pairs");
    out += '[';
    for (size_t i = 0; i < report.br_pairs.size(); ++i) {
        if (kept_index[i] < 0)
            continue;
        if (kept_index[i] > 0)
            out += ",\n";
        append_pair(out, report.br_pairs[i]);
    }
    out += "],\n";
    append_key(out, "submissionPairs");
    out += '[';
    bool first = true;
    for (const SubmissionPair& pair : report.br_submission_pairs) {
        if (pair.sp_runs == 0)
            continue;
        if (!first)
            out += ",\n";
        first = false;
        append_submission_pair(out, pair, kept_index);
    }
    out += "]}";
    return out;
}
