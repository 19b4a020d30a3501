// Writes the page's data: one JSON object whose records follow
// html_schema.h, which it writes in as "schema" for the page to read them
// by:
//   {"schema": {"file": [..], "pair": [..], "passage": [..],
//               "submission": [..], "submissionPair": [..]},
//    "language", "options": [..], "bySubmission", "warm", "hot",
//    "histogram": [ten counts, over every ranked entry],
//    "ranked", "omitted", "below", "cut": "" | "min" | "top" | "size",
//    "min": {"score": "similarity" | "coverage", "value"} | null,
//    "diffs": whether the passages carry what differs inside them,
//    "limits": {"pairs", "text"},
//    "files": [file..], "submissions": [submission..],
//    "pairs": [pair..], "submissionPairs": [submission pair..]}
// Names are written as the table shows them (shown_name), so that no
// name can pass for another.  Only the pairs that html_select.cpp chose
// are written, and only the texts of files they name; the histogram and each file's best partner
// are over the whole class.  As in the text table, a pair (or submission
// pair) without a counted run is left out, and the indices in a
// submission pair count only the pairs kept.
#include "batch/report/html/html_data.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <utility>
#include <vector>

#include "batch/report/html/html_diffs.h"
#include "batch/report/html/html_escape.h"
#include "batch/report/html/html_schema.h"
#include "batch/report/html/html_source.h"

namespace {

// A record being written: each slot holds its field's JSON text.
struct Record {
    std::vector<std::string> rc_slots;
};

Record record_of(std::span<const std::string_view> fields) {
    return Record{std::vector<std::string>(fields.size())};
}

void append_record(std::string& out, const Record& record) {
    out += '[';
    for (size_t i = 0; i < record.rc_slots.size(); ++i) {
        // Every field of the schema is written: an empty slot would make
        // the array unreadable.
        assert(!record.rc_slots[i].empty());
        if (i > 0)
            out += ',';
        out += record.rc_slots[i].empty() ? "null" : record.rc_slots[i];
    }
    out += ']';
}

std::string number(uint64_t value) {
    return std::to_string(value);
}

std::string number(int64_t value) {
    return std::to_string(value);
}

// Scores are fractions; six decimals, trailing zeros dropped, tell apart
// any two that a table shows.  A score that is not a number (no tokens at all) is written 0,
// which JSON can hold.
std::string score(double value) {
    if (!std::isfinite(value))
        value = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", value);
    std::string digits(text);
    while (digits.back() == '0')
        digits.pop_back();
    if (digits.back() == '.')
        digits.pop_back();
    return digits;
}

void append_key(std::string& out, const char* key) {
    out += '"';
    out += key;
    out += "\":";
}

void append_names(std::string& out, std::span<const std::string_view> fields) {
    out += '[';
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += ',';
        append_json_string(out, fields[i]);
    }
    out += ']';
}

void append_schema(std::string& out) {
    out += "{\"file\":";
    append_names(out, FILE_FIELDS);
    out += ",\"pair\":";
    append_names(out, PAIR_FIELDS);
    out += ",\"passage\":";
    append_names(out, PASSAGE_FIELDS);
    out += ",\"submission\":";
    append_names(out, SUBMISSION_FIELDS);
    out += ",\"submissionPair\":";
    append_names(out, SUBMISSION_PAIR_FIELDS);
    out += '}';
}

// Over every ranked entry of the class: each node's highest similarity,
// the partner it has it with, and how many entries of at least HTML_WARM
// it is in.
struct Partners {
    std::vector<double> pt_best;
    std::vector<int64_t> pt_partner;
    std::vector<uint64_t> pt_count;
};

Partners partners_of(size_t nodes) {
    return Partners{std::vector<double>(nodes, 0), std::vector<int64_t>(nodes, -1),
                    std::vector<uint64_t>(nodes, 0)};
}

void add_partners(Partners& p, int a, int b, double similarity) {
    if (a < 0 || b < 0 || static_cast<size_t>(a) >= p.pt_best.size() ||
        static_cast<size_t>(b) >= p.pt_best.size() || a == b)
        return;
    int ends[2] = {a, b};
    for (int side = 0; side < 2; ++side) {
        int node = ends[side];
        if (p.pt_partner[node] < 0 || similarity > p.pt_best[node]) {
            p.pt_best[node] = similarity;
            p.pt_partner[node] = ends[1 - side];
        }
        if (similarity >= HTML_WARM)
            ++p.pt_count[node];
    }
}

void put_partners(Record& r, const Partners& p, size_t node) {
    r.rc_slots[html_field(FILE_FIELDS, "best")] = score(p.pt_best[node]);
    r.rc_slots[html_field(FILE_FIELDS, "partner")] = number(p.pt_partner[node]);
    r.rc_slots[html_field(FILE_FIELDS, "partners")] = number(p.pt_count[node]);
}

// Each file's lines shared with a base file, as sorted ranges, merged
// where they touch.
std::vector<std::vector<std::pair<uint32_t, uint32_t>>> base_ranges(const BatchReport& report) {
    std::vector<std::vector<std::pair<uint32_t, uint32_t>>> ranges(report.br_files.size());
    for (const BaseRun& b : report.br_base_runs)
        if (b.bs_file >= 0 && static_cast<size_t>(b.bs_file) < ranges.size())
            ranges[b.bs_file].push_back({b.bs_first, b.bs_last});
    for (auto& v : ranges) {
        std::sort(v.begin(), v.end());
        std::vector<std::pair<uint32_t, uint32_t>> merged;
        for (const auto& r : v) {
            if (!merged.empty() && r.first <= merged.back().second + 1)
                merged.back().second = std::max(merged.back().second, r.second);
            else
                merged.push_back(r);
        }
        v = std::move(merged);
    }
    return ranges;
}

// embed: the file's bytes were read (*bytes) or could not be (*missing
// says why); else the page holds no text of it.
void append_file(std::string& out, const BatchFile& file, bool embed, bool read,
                 const std::string& bytes, const std::string& missing_reason,
                 const std::vector<std::pair<uint32_t, uint32_t>>& base,
                 const Partners& partners, size_t index) {
    Record r = record_of(FILE_FIELDS);
    // A --labels label stands in the name as the table shows it.
    r.rc_slots[html_field(FILE_FIELDS, "name")] =
        json_string(shown_labelled(file.bf_name, file.bf_label));
    r.rc_slots[html_field(FILE_FIELDS, "role")] = json_string(role_name(file.bf_role));
    r.rc_slots[html_field(FILE_FIELDS, "submission")] = number(int64_t{file.bf_submission});
    r.rc_slots[html_field(FILE_FIELDS, "tokens")] = number(uint64_t{file.bf_tokens});
    r.rc_slots[html_field(FILE_FIELDS, "lines")] = number(uint64_t{file.bf_lines});
    r.rc_slots[html_field(FILE_FIELDS, "unreadable")] = std::string(file.bf_unreadable ? "true" : "false");
    std::string text = "null", missing = "null", cells = "null";
    // A notebook shows its joined code cells, and where each line is.
    if (!file.bf_script.empty()) {
        cells = "[";
        for (size_t i = 0; i < file.bf_cells.size(); ++i) {
            if (i > 0)
                cells += ',';
            cells += number(uint64_t{file.bf_cells[i].cl_cell}) + ',' +
                     number(uint64_t{file.bf_cells[i].cl_line});
        }
        cells += ']';
    }
    if (embed && read)
        text = json_string(drop_crlf_returns(bytes));
    else if (embed)
        missing = json_string(missing_reason);
    r.rc_slots[html_field(FILE_FIELDS, "text")] = std::move(text);
    r.rc_slots[html_field(FILE_FIELDS, "missing")] = std::move(missing);
    r.rc_slots[html_field(FILE_FIELDS, "cells")] = std::move(cells);
    std::string ranges = "[";
    for (size_t i = 0; i < base.size(); ++i) {
        if (i > 0)
            ranges += ',';
        ranges += '[' + number(uint64_t{base[i].first}) + ',' + number(uint64_t{base[i].second}) + ']';
    }
    r.rc_slots[html_field(FILE_FIELDS, "base")] = ranges + ']';
    put_partners(r, partners, index);
    append_record(out, r);
}

// [line, column, length, ...] of the marks.
std::string marks_text(const std::vector<TextMark>& marks) {
    std::string text = "[";
    for (size_t i = 0; i < marks.size(); ++i) {
        if (i > 0)
            text += ',';
        text += number(uint64_t{marks[i].tm_line}) + ',' + number(uint64_t{marks[i].tm_column}) +
                ',' + number(uint64_t{marks[i].tm_length});
    }
    return text + ']';
}

// budget: what is left of HTML_DIFF_BUDGET; a passage whose names and
// marks do not fit keeps only how many there are.
void put_diff(Record& r, PassageDiff diff, size_t* budget) {
    size_t cost = 0;
    for (const auto& rename : diff.pd_renames)
        cost += rename.first.size() + rename.second.size() + 8;
    cost += 24 * diff.pd_marks[0].size();
    if (cost > *budget) {
        diff.pd_more_renames += static_cast<uint32_t>(diff.pd_renames.size());
        diff.pd_renames.clear();
        diff.pd_marks[0].clear();
        diff.pd_marks[1].clear();
    } else {
        *budget -= cost;
    }
    std::string renames = "[";
    for (size_t i = 0; i < diff.pd_renames.size(); ++i) {
        if (i > 0)
            renames += ',';
        // A name is shown as the table shows names: no byte of it can
        // pass for another or turn the line around.
        renames += '[' + json_string(shown_name(diff.pd_renames[i].first)) + ',' +
                   json_string(shown_name(diff.pd_renames[i].second)) + ']';
    }
    r.rc_slots[html_field(PASSAGE_FIELDS, "renames")] = renames + ']';
    r.rc_slots[html_field(PASSAGE_FIELDS, "moreRenames")] = number(uint64_t{diff.pd_more_renames});
    r.rc_slots[html_field(PASSAGE_FIELDS, "literals")] = number(uint64_t{diff.pd_literals});
    r.rc_slots[html_field(PASSAGE_FIELDS, "marksA")] = marks_text(diff.pd_marks[0]);
    r.rc_slots[html_field(PASSAGE_FIELDS, "marksB")] = marks_text(diff.pd_marks[1]);
}

void append_passage(std::string& out, const Passage& passage, const PassageDiff& diff,
                    size_t* budget) {
    Record r = record_of(PASSAGE_FIELDS);
    put_diff(r, diff, budget);
    r.rc_slots[html_field(PASSAGE_FIELDS, "aFirst")] = number(uint64_t{passage.pg_first[0]});
    r.rc_slots[html_field(PASSAGE_FIELDS, "aLast")] = number(uint64_t{passage.pg_last[0]});
    r.rc_slots[html_field(PASSAGE_FIELDS, "bFirst")] = number(uint64_t{passage.pg_first[1]});
    r.rc_slots[html_field(PASSAGE_FIELDS, "bLast")] = number(uint64_t{passage.pg_last[1]});
    r.rc_slots[html_field(PASSAGE_FIELDS, "tokens")] = number(uint64_t{passage.pg_tokens});
    // As the JSON report counts it: nothing of a passage that counts not.
    bool counts = !passage.pg_base && !passage.pg_shared;
    r.rc_slots[html_field(PASSAGE_FIELDS, "counted")] =
        number(uint64_t{counts ? passage.pg_counted : 0});
    r.rc_slots[html_field(PASSAGE_FIELDS, "base")] = number(uint64_t{passage.pg_base});
    r.rc_slots[html_field(PASSAGE_FIELDS, "shared")] = number(uint64_t{passage.pg_shared});
    append_record(out, r);
}

void append_pair(std::string& out, const PairReport& pair, const DiffSide& a, const DiffSide& b,
                 size_t* budget) {
    Record r = record_of(PAIR_FIELDS);
    r.rc_slots[html_field(PAIR_FIELDS, "a")] = number(int64_t{pair.pr_file[0]});
    r.rc_slots[html_field(PAIR_FIELDS, "b")] = number(int64_t{pair.pr_file[1]});
    r.rc_slots[html_field(PAIR_FIELDS, "similarity")] = score(pair.pr_similarity);
    r.rc_slots[html_field(PAIR_FIELDS, "coverage")] = score(pair.pr_coverage);
    r.rc_slots[html_field(PAIR_FIELDS, "runs")] = number(uint64_t{pair.pr_runs});
    r.rc_slots[html_field(PAIR_FIELDS, "longest")] = number(uint64_t{pair.pr_longest});
    r.rc_slots[html_field(PAIR_FIELDS, "coveredA")] = number(uint64_t{pair.pr_covered[0]});
    r.rc_slots[html_field(PAIR_FIELDS, "coveredB")] = number(uint64_t{pair.pr_covered[1]});
    r.rc_slots[html_field(PAIR_FIELDS, "runTokens")] = number(pair.pr_run_tokens);
    r.rc_slots[html_field(PAIR_FIELDS, "linesA")] = number(uint64_t{pair.pr_lines[0]});
    r.rc_slots[html_field(PAIR_FIELDS, "linesB")] = number(uint64_t{pair.pr_lines[1]});
    std::string passages = "[";
    for (size_t i = 0; i < pair.pr_passages.size(); ++i) {
        if (i > 0)
            passages += ',';
        append_passage(passages, pair.pr_passages[i], passage_diff(a, b, pair.pr_passages[i]),
                       budget);
    }
    r.rc_slots[html_field(PAIR_FIELDS, "passages")] = passages + ']';
    append_record(out, r);
}

void append_submission_pair(std::string& out, const SubmissionPair& pair,
                            const std::vector<int>& kept_index) {
    Record r = record_of(SUBMISSION_PAIR_FIELDS);
    r.rc_slots[html_field(SUBMISSION_PAIR_FIELDS, "a")] = number(int64_t{pair.sp_submission[0]});
    r.rc_slots[html_field(SUBMISSION_PAIR_FIELDS, "b")] = number(int64_t{pair.sp_submission[1]});
    r.rc_slots[html_field(SUBMISSION_PAIR_FIELDS, "similarity")] = score(pair.sp_similarity);
    r.rc_slots[html_field(SUBMISSION_PAIR_FIELDS, "coverage")] = score(pair.sp_coverage);
    r.rc_slots[html_field(SUBMISSION_PAIR_FIELDS, "tokensA")] = number(pair.sp_tokens[0]);
    r.rc_slots[html_field(SUBMISSION_PAIR_FIELDS, "tokensB")] = number(pair.sp_tokens[1]);
    r.rc_slots[html_field(SUBMISSION_PAIR_FIELDS, "runs")] = number(uint64_t{pair.sp_runs});
    r.rc_slots[html_field(SUBMISSION_PAIR_FIELDS, "longest")] = number(uint64_t{pair.sp_longest});
    r.rc_slots[html_field(SUBMISSION_PAIR_FIELDS, "coveredA")] = number(pair.sp_covered[0]);
    r.rc_slots[html_field(SUBMISSION_PAIR_FIELDS, "coveredB")] = number(pair.sp_covered[1]);
    r.rc_slots[html_field(SUBMISSION_PAIR_FIELDS, "runTokens")] = number(pair.sp_run_tokens);
    r.rc_slots[html_field(SUBMISSION_PAIR_FIELDS, "linesA")] = number(pair.sp_lines[0]);
    r.rc_slots[html_field(SUBMISSION_PAIR_FIELDS, "linesB")] = number(pair.sp_lines[1]);
    std::string pairs = "[";
    bool first = true;
    for (int index : pair.sp_pairs) {
        if (index < 0 || static_cast<size_t>(index) >= kept_index.size() ||
            kept_index[index] < 0)
            continue;
        if (!first)
            pairs += ',';
        first = false;
        pairs += std::to_string(kept_index[index]);
    }
    r.rc_slots[html_field(SUBMISSION_PAIR_FIELDS, "pairs")] = pairs + ']';
    append_record(out, r);
}

const char* cut_name(HtmlCut cut) {
    switch (cut) {
    case CUT_NONE: return "";
    case CUT_MIN: return "min";
    case CUT_TOP: return "top";
    case CUT_SIZE: return "size";
    }
    return "";
}

int tenth(double x) {
    return std::min(9, std::max(0, static_cast<int>(std::floor(x * 10 + 1e-9))));
}

// The pairs on the page and the files whose texts it embeds.
struct PageChoice {
    HtmlSelection pc_selection;
    std::vector<bool> pc_pair_kept;   // per br_pairs entry
    std::vector<bool> pc_embed;       // per br_files entry
};

bool names_known_files(const BatchReport& report, const PairReport& pair) {
    for (int side = 0; side < 2; ++side)
        if (pair.pr_file[side] < 0 || static_cast<size_t>(pair.pr_file[side]) >= report.br_files.size())
            return false;
    return true;
}

PageChoice page_choice(const BatchReport& report, const HtmlLimits& limits) {
    PageChoice choice{select_html_pairs(report, limits), {}, {}};
    // A pair is on the page when chosen itself or, by submission, when a
    // chosen submission pair holds it.  Only files that a kept pair names
    // are embedded: the others cost the page nothing but their record.
    std::vector<bool>& pair_kept = choice.pc_pair_kept;
    pair_kept.assign(report.br_pairs.size(), false);
    if (report.br_by_submission) {
        for (size_t i = 0; i < report.br_submission_pairs.size(); ++i)
            if (choice.pc_selection.hs_kept[i])
                for (int p : report.br_submission_pairs[i].sp_pairs)
                    if (p >= 0 && static_cast<size_t>(p) < pair_kept.size())
                        pair_kept[p] = true;
    } else {
        pair_kept = choice.pc_selection.hs_kept;
    }
    choice.pc_embed.assign(report.br_files.size(), false);
    for (size_t i = 0; i < report.br_pairs.size(); ++i) {
        const PairReport& pair = report.br_pairs[i];
        if (pair.pr_runs == 0 || !names_known_files(report, pair) || !pair_kept[i])
            continue;
        choice.pc_embed[pair.pr_file[0]] = true;
        choice.pc_embed[pair.pr_file[1]] = true;
    }
    return choice;
}

}  // namespace

std::vector<bool> html_embedded_files(const BatchReport& report, const HtmlLimits& limits) {
    return page_choice(report, limits).pc_embed;
}

namespace {

// What the page counts over every pair of the class, on the page or
// not: each file's and submission's best partner, the histogram (of
// submission pairs by submission), and each pair's index on the page
// (-1 when it is left out).
struct PageTally {
    std::vector<int> tl_kept_index;
    Partners tl_files, tl_submissions;
    int tl_histogram[10];
};

PageTally tally_pairs(const BatchReport& report, const PageChoice& choice) {
    bool by_submission = report.br_by_submission;
    PageTally t{std::vector<int>(report.br_pairs.size(), -1), partners_of(report.br_files.size()),
                partners_of(report.br_submissions.size()), {}};
    int kept = 0;
    for (size_t i = 0; i < report.br_pairs.size(); ++i) {
        const PairReport& pair = report.br_pairs[i];
        if (pair.pr_runs == 0 || !names_known_files(report, pair))
            continue;
        add_partners(t.tl_files, pair.pr_file[0], pair.pr_file[1], pair.pr_similarity);
        if (!by_submission)
            ++t.tl_histogram[tenth(pair.pr_similarity)];
        if (choice.pc_pair_kept[i])
            t.tl_kept_index[i] = kept++;
    }
    for (const SubmissionPair& pair : report.br_submission_pairs) {
        if (pair.sp_runs == 0)
            continue;
        add_partners(t.tl_submissions, pair.sp_submission[0], pair.sp_submission[1],
                     pair.sp_similarity);
        if (by_submission)
            ++t.tl_histogram[tenth(pair.sp_similarity)];
    }
    return t;
}

// The embedded files' bytes, read once: the page shows them, and the
// marks of what differs inside a passage are found in them.
struct EmbeddedTexts {
    std::vector<std::string> et_bytes, et_missing;   // per file: its bytes, or why not
    std::vector<bool> et_read;
};

EmbeddedTexts read_embedded(const BatchReport& report, const std::vector<bool>& embed,
                            std::vector<std::string>* unreadable) {
    size_t n = report.br_files.size();
    EmbeddedTexts t{std::vector<std::string>(n), std::vector<std::string>(n),
                    std::vector<bool>(n, false)};
    for (size_t i = 0; i < n; ++i) {
        if (!embed[i])
            continue;
        const BatchFile& file = report.br_files[i];
        std::string error;
        t.et_read[i] = read_source_bytes(read_path(file), &t.et_bytes[i], &error);
        if (!t.et_read[i]) {
            t.et_missing[i] = error;
            if (unreadable != nullptr)
                unreadable->push_back(file.bf_name + ": " + error);
        }
    }
    return t;
}

// The page's overview of the class, after the schema: its language and
// options, the scores it marks, the histogram, what was left out and why.
void append_overview(std::string& out, const BatchReport& report, const HtmlSelection& selection,
                     const HtmlLimits& limits, const int (&histogram)[10], bool diffs) {
    bool by_submission = report.br_by_submission;
    append_key(out, "language");
    append_json_string(out, report.br_language);
    out += ',';
    append_key(out, "options");
    out += '[';
    std::vector<std::string> options = program_option_words(report.br_options);
    for (size_t i = 0; i < options.size(); ++i) {
        if (i > 0)
            out += ',';
        append_json_string(out, options[i]);
    }
    out += "],";
    append_key(out, "bySubmission");
    out += by_submission ? "true" : "false";
    out += ',';
    append_key(out, "warm");
    out += score(HTML_WARM) + ',';
    append_key(out, "hot");
    out += score(HTML_HOT) + ',';
    append_key(out, "histogram");
    out += '[';
    for (int bin = 0; bin < 10; ++bin) {
        if (bin > 0)
            out += ',';
        out += std::to_string(histogram[bin]);
    }
    out += "],";
    append_key(out, "ranked");
    out += number(selection.hs_ranked) + ',';
    append_key(out, "omitted");
    out += number(selection.hs_omitted) + ',';
    append_key(out, "below");
    out += score(selection.hs_below) + ',';
    append_key(out, "cut");
    append_json_string(out, cut_name(selection.hs_cut));
    out += ',';
    append_key(out, "min");
    if (limits.hl_min.sl_given)
        out += std::string("{\"score\":\"") + (limits.hl_min.sl_coverage ? "coverage" : "similarity") +
               "\",\"value\":" + score(limits.hl_min.sl_value) + "},";
    else
        out += "null,";
    append_key(out, "diffs");
    out += diffs ? "true," : "false,";
    append_key(out, "limits");
    out += "{\"pairs\":" + number(uint64_t{HTML_PAIRS_KEPT}) + ",\"text\":" +
           number(HTML_TEXT_BUDGET) + "},\n";
}

void append_submissions(std::string& out, const BatchReport& report,
                        const Partners& submission_partners) {
    append_key(out, "submissions");
    out += '[';
    for (size_t i = 0; i < report.br_submissions.size(); ++i) {
        if (i > 0)
            out += ',';
        Record r = record_of(SUBMISSION_FIELDS);
        r.rc_slots[html_field(SUBMISSION_FIELDS, "name")] =
            json_string(shown_labelled(report.br_submissions[i].sb_name,
                                     report.br_submissions[i].sb_label));
        r.rc_slots[html_field(SUBMISSION_FIELDS, "best")] =
            score(submission_partners.pt_best[i]);
        r.rc_slots[html_field(SUBMISSION_FIELDS, "partner")] =
            number(submission_partners.pt_partner[i]);
        r.rc_slots[html_field(SUBMISSION_FIELDS, "partners")] =
            number(submission_partners.pt_count[i]);
        append_record(out, r);
    }
    out += "],\n";
}

}  // namespace

std::string html_report_data(const BatchReport& report, const HtmlLimits& limits,
                             std::vector<std::string>* unreadable,
                             const std::vector<FilePlaces>* places) {
    PageChoice choice = page_choice(report, limits);
    const HtmlSelection& selection = choice.pc_selection;
    bool by_submission = report.br_by_submission;
    PageTally tally = tally_pairs(report, choice);
    const std::vector<int>& kept_index = tally.tl_kept_index;
    EmbeddedTexts texts = read_embedded(report, choice.pc_embed, unreadable);
    bool diffs = places != nullptr && places->size() == report.br_files.size();
    auto side_of = [&](int file) {
        return diffs && texts.et_read[file] ? DiffSide{&(*places)[file], &texts.et_bytes[file]}
                                            : DiffSide{nullptr, nullptr};
    };
    std::vector<std::vector<std::pair<uint32_t, uint32_t>>> base = base_ranges(report);

    std::string out;
    out += '{';
    append_key(out, "schema");
    append_schema(out);
    out += ",\n";
    append_overview(out, report, selection, limits, tally.tl_histogram, diffs);
    // Only when there are any, as in the JSON.
    if (!report.br_not_compared.empty()) {
        append_key(out, "notCompared");
        out += '[';
        for (size_t i = 0; i < report.br_not_compared.size(); ++i) {
            out += i == 0 ? "[" : ",[";
            out += json_string(shown_name(report.br_not_compared[i].first)) + ',' +
                   json_string(report.br_not_compared[i].second) + ']';
        }
        out += "],\n";
    }
    append_key(out, "files");
    out += '[';
    for (size_t i = 0; i < report.br_files.size(); ++i) {
        if (i > 0)
            out += ",\n";
        append_file(out, report.br_files[i], choice.pc_embed[i], texts.et_read[i],
                    texts.et_bytes[i], texts.et_missing[i], base[i], tally.tl_files, i);
    }
    out += "],\n";
    append_submissions(out, report, tally.tl_submissions);
    append_key(out, "pairs");
    out += '[';
    // Spent on the pairs in their order, the most similar first.
    size_t diff_budget = HTML_DIFF_BUDGET;
    for (size_t i = 0; i < report.br_pairs.size(); ++i) {
        if (kept_index[i] < 0)
            continue;
        if (kept_index[i] > 0)
            out += ",\n";
        append_pair(out, report.br_pairs[i], side_of(report.br_pairs[i].pr_file[0]),
                    side_of(report.br_pairs[i].pr_file[1]), &diff_budget);
    }
    out += "],\n";
    append_key(out, "submissionPairs");
    out += '[';
    bool first = true;
    for (size_t i = 0; i < report.br_submission_pairs.size(); ++i) {
        const SubmissionPair& pair = report.br_submission_pairs[i];
        if (pair.sp_runs == 0 || !by_submission || !selection.hs_kept[i])
            continue;
        if (!first)
            out += ",\n";
        first = false;
        append_submission_pair(out, pair, kept_index);
    }
    out += "]}";
    return out;
}
