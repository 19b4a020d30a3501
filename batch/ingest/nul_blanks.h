// Sources that hold a NUL byte.  The language programs end a file's input
// at its first NUL, so a copy with one NUL in a comment near its top would
// be compared as a few tokens and pair with nothing.  Such a file is handed
// to them as a copy in the member directory (member_dir.h) with every NUL
// read as a blank: the same lines at the same byte offsets, so that line
// numbers and the HTML view still fit the original.
#pragma once

#include <cstdint>
#include <string>

// The NUL bytes in the file at path; 0 when it cannot be read (the
// programs name what cannot be read).
uint64_t count_nul_bytes(const std::string& path);

// Writes the file at path, with its NUL bytes as blanks, into a new
// member file: *copy is its path.  False with *error set when it cannot.
bool blank_nul_bytes(const std::string& path, std::string* copy, std::string* error);
