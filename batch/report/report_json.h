// The whole report as JSON, for other tools: the files, every pair with
// its scores and every passage, base and shared passages marked.
#pragma once

#include <string>

#include "batch/batch_report.h"

// Writes to path, or to standard output for "-".  With `min` given, the
// pairs of files below it are left out (not with --submissions, whose
// pairs of submissions list their pairs of files by index).  Returns
// false (with error set) when the file cannot be written.
bool write_json_report(const BatchReport& report, const std::string& path,
                       const ScoreLimit& min, std::string* error);
