// A source file's text as the HTML view shows it: read again from its
// name when the page is written, with the line ends the programs count.
#pragma once

#include <string>
#include <string_view>

// The bytes with every CR that stands right before an LF removed: that
// CR belongs to the line end, which the view does not show.  Any other CR
// stays part of its line.
std::string drop_crlf_returns(std::string_view bytes);

// Reads the bytes of the file at path (valid from the current directory)
// into *bytes, as they are.  Returns false, with the reason in *error,
// when it cannot be opened or read.
bool read_source_bytes(const std::string& path, std::string* bytes, std::string* error);
