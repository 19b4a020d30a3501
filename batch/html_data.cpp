// Writes the page's data.  The layout is the page's own and only the
// script in html_script.cpp reads it:
//   {"language", "options": [..], "bySubmission",
//    "files": [{"name", "role", "submission", "tokens", "lines",
//               "unreadable", "text" | "missing"}],
//    "submissions": [name..],
//    "pairs": [{"files": [a, b], "similarity", "coverage", "runs",
//               "longest", "matched", "lines": [a, b],
//               "passages": [[first a, last a, first b, last b, tokens,
//                             flags]..]}],
//    "submissionPairs": [{"submissions": [a, b], "pairs": [..],
//               "tokens": [a, b], "runs", "longest", "matched",
//               "lines": [a, b], "similarity", "coverage"}]}
// flags: 1 for a base passage, 2 for a shared one.  Passages are arrays
// because a class can hold thousands of them.  As in the text table, a
// pair (or submission pair) without a counted run is left out, and the
// indices in "pairs" and "submissionPairs" count only the pairs kept.
#include "batch/html_data.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "batch/html_escape.h"
#include "batch/html_source.h"

namespace {

constexpr int PASSAGE_BASE = 1;
constexpr int PASSAGE_SHARED = 2;

void append_number(std::string& out, uint64_t value) {
    out += std::to_string(value);
}

// Scores are fractions; six decimals tell apart any two that a table
// shows.  A score that is not a number (no tokens at all) is written 0,
// which JSON can hold.
void append_score(std::string& out, double value) {
    if (!std::isfinite(value))
        value = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", value);
    out += text;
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

void append_file(std::string& out, const BatchFile& file, bool embed) {
    out += '{';
    append_key(out, "name");
    append_json_string(out, file.bf_name);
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

void append_pair_of_numbers(std::string& out, uint64_t a, uint64_t b) {
    out += '[';
    append_number(out, a);
    out += ',';
    append_number(out, b);
    out += ']';
}

void append_pair(std::string& out, const PairReport& pair) {
    out += '{';
    append_key(out, "files");
    out += '[' + std::to_string(pair.pr_file[0]) + ',' +
           std::to_string(pair.pr_file[1]) + ']';
    out += ',';
    append_key(out, "similarity");
    append_score(out, pair.pr_similarity);
    out += ',';
    append_key(out, "coverage");
    append_score(out, pair.pr_coverage);
    out += ',';
    append_key(out, "runs");
    append_number(out, pair.pr_runs);
    out += ',';
    append_key(out, "longest");
    append_number(out, pair.pr_longest);
    out += ',';
    append_key(out, "matched");
    append_number(out, pair.pr_matched);
    out += ',';
    append_key(out, "lines");
    append_pair_of_numbers(out, pair.pr_lines[0], pair.pr_lines[1]);
    out += ',';
    append_key(out, "passages");
    out += '[';
    for (size_t i = 0; i < pair.pr_passages.size(); ++i) {
        if (i > 0)
            out += ',';
        append_passage(out, pair.pr_passages[i]);
    }
    out += "]}";
}

void append_submission_pair(std::string& out, const SubmissionPair& pair,
                            const std::vector<int>& kept_index) {
    out += '{';
    append_key(out, "submissions");
    out += '[' + std::to_string(pair.sp_submission[0]) + ',' +
           std::to_string(pair.sp_submission[1]) + ']';
    out += ',';
    append_key(out, "pairs");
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
    out += "],";
    append_key(out, "tokens");
    append_pair_of_numbers(out, pair.sp_tokens[0], pair.sp_tokens[1]);
    out += ',';
    append_key(out, "runs");
    append_number(out, pair.sp_runs);
    out += ',';
    append_key(out, "longest");
    append_number(out, pair.sp_longest);
    out += ',';
    append_key(out, "matched");
    append_number(out, pair.sp_matched);
    out += ',';
    append_key(out, "lines");
    append_pair_of_numbers(out, pair.sp_lines[0], pair.sp_lines[1]);
    out += ',';
    append_key(out, "similarity");
    append_score(out, pair.sp_similarity);
    out += ',';
    append_key(out, "coverage");
    append_score(out, pair.sp_coverage);
    out += '}';
}

}  // namespace

std::string html_report_data(const BatchReport& report) {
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
        append_file(out, report.br_files[i], embed[i]);
    }
    out += "],\n";
    append_key(out, "submissions");
    out += '[';
    for (size_t i = 0; i < report.br_submissions.size(); ++i) {
        if (i > 0)
            out += ',';
        append_json_string(out, report.br_submissions[i].sb_name);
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
