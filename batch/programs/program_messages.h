// What the batch says of a program's messages: a program names the files
// it was handed, and a reader wants the names the class gave them.
#pragma once

#include <string>

#include "batch/batch_report.h"

// A program's message about an archive member names the member file:
// the reader wants the member's name.
std::string shown_as_named(const BatchReport& report, const std::string& message);

// Why a file cannot be read, in the system's words, or "" when it can be
// opened.
std::string system_reason(const std::string& path);

// The first line of what a program wrote on standard error ("no message"
// for none).
std::string first_line(const std::string& text);
