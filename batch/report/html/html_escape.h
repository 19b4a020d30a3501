// Text from source files and file names made safe for the HTML view:
// repaired by the one decoder (text_escape.h), with the characters that
// HTML gives a meaning written as escapes, so that nothing from a file
// can become markup or end the script block it is placed in.
#pragma once

#include <string>
#include <string_view>

#include "batch/text_escape.h"

// Appends the bytes, repaired, as HTML text with &, <, >, " and ' as
// character references: safe in element content and in quoted attributes.
void append_html_text(std::string& out, std::string_view bytes);
