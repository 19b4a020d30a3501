// The ranked table on standard output, most similar pair first.
#pragma once

#include <cstdio>

#include "batch/batch_report.h"

// min < 0 and top < 0: no limit.  Lists only pairs with a counted run.
void print_table(const BatchReport& report, double min, long top, FILE* out);

// A file name as the table shows it: control characters and backslashes
// written as escapes, so that one pair is always one line.
std::string table_name(const std::string& name);
