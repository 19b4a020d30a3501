// The ranked table, most similar pair first.
#pragma once

#include <cstdio>
#include <vector>

#include "batch/batch_report.h"

// By default the table lists the pairs a reader can act on: every pair
// of at least this similarity, and at least this many pairs.
inline constexpr double TABLE_SUSPICIOUS = 0.5;
inline constexpr long TABLE_AT_LEAST = 50;

// Lists only pairs with a counted run: every one with `all`; of at least
// `min` when it is given, and at most `top` of them (top >= 0); otherwise
// the default cut above, ending with a line that says how many pairs it
// left out and how to list them.  Returns the rows listed.
long print_table(const BatchReport& report, const ScoreLimit& min, long top, bool all,
                 FILE* out);

// The rows the table lists, by the same rules: indices into
// br_submission_pairs (with br_by_submission) or br_pairs, in the table's
// order; *left_out counts those the default cut leaves out.
std::vector<size_t> table_rows(const BatchReport& report, const ScoreLimit& min, long top,
                               bool all, long* left_out);

// Whether a pair's coverage is so far above its similarity that most of
// one file lies in the other: a small file copied whole into a large one.
bool contained_copy(double similarity, double coverage);
