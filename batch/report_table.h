// The ranked table, most similar pair first.
#pragma once

#include <cstdio>

#include "batch/batch_report.h"

// Lists only pairs with a counted run, of at least `min` when it is given,
// and at most `top` of them (top < 0: no limit).  Returns the rows listed.
long print_table(const BatchReport& report, const ScoreLimit& min, long top, FILE* out);

// Whether a pair's coverage is so far above its similarity that most of
// one file lies in the other: a small file copied whole into a large one.
bool contained_copy(double similarity, double coverage);
