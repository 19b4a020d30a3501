// What tokalike-batch says last: how many pairs are above --fail-above,
// and the summary line of the run.
#pragma once

#include <cstddef>
#include <cstdint>

#include "batch/batch_report.h"

// With the limit given, the rows above it; says how many and names the
// highest on standard error when there are any.
size_t report_fail_above(const BatchReport& report, const ScoreLimit& fail_above);

// The summary line: files (base files, files skipped in directories),
// submissions, the pairs compared and listed, those above --fail-above,
// and the highest row.
void print_summary(const BatchReport& report, uint64_t compared, long listed,
                   const ScoreLimit& fail_above, size_t above);
