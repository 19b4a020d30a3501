// The pairs a batch compares, as one rule for every stage: the window
// index and --all-pairs choose the pairs to run by it, the merge keeps a
// run's headings by it, and the summary counts the pairs it answers for
// by it.
#pragma once

#include <cstdint>

#include "batch/batch_report.h"

// Files a and b of the report are compared: class files of different
// submissions, never two old files, only new against old under -S (the
// report's options); and every class file against every base file.
bool pair_compared(const BatchReport& report, int a, int b);

// pair_compared() in the shape the window index asks for: context is
// the BatchReport.
bool pair_compared_in(int a, int b, const void* report);

// The pairs the report answers for: every pair of readable class files
// that the batch compares (those the window index leaves out share no
// run, so they are compared too); by submissions, the pairs of
// submissions they make, the unit the table ranks.
uint64_t class_pairs_compared(const BatchReport& report);
