// --csv FILE: the table as CSV (RFC 4180), one line per pair the table
// lists, with the fields of the HTML view's CSV download: rank, the two
// names with their labels, the two scores, the token counts, the runs,
// the longest run and the covered tokens.  A spreadsheet opens it as it
// is: every field that holds a separator (a comma, a semicolon, a tab), a
// quote or a line end is quoted, and one that a spreadsheet would take
// for a formula begins with an apostrophe.
#pragma once

#include <string>

#include "batch/batch_report.h"

// One field as the CSV holds it.
std::string csv_cell(const std::string& text);

// The rows of the table (print_table's rules: min, top, all) into path
// ("-": standard output); false with *error when it cannot be written.
bool write_csv_report(const BatchReport& report, const std::string& path, const ScoreLimit& min,
                      long top, bool all, std::string* error);
