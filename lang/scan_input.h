// The scanner input: opens, reads and closes one file at a time for the
// scanner, and moves the scanner's counters (base/line_counters.h).
// open_input() resets them; while a file is scanned only the front end's
// rules change them, through scan_emit() and scan_newline()
// (lang/scan_rules.h); the replay of pass 2 sets them without scanning.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/line_counters.h"
#include "base/source_file.h"
#include "lang/front_end.h"

// Resets the counters, opens path and calls scan_start() whether or not
// the open succeeded.  Returns 1 when the file is open and readable; a
// file that cannot be opened, opens but cannot be read, or is not a
// regular file, reads as empty (source_open() in base/source_file.h),
// and so does one whose identity differs from `expected` when that is
// given (the result is then SOURCE_CHANGED).  A file longer than offsets can hold (2 GiB) ends the program
// with "file %s: too large" when its input passes that size.
int open_input(const char* path, const FileIdentity* expected = nullptr);
inline int read_token() { return scan_token(); }  // 1 or 0 as it returns
void close_input();

// After read_token() has returned 0: the line end of a last line that
// holds tokens but no newline, once, at the offset where the input ended,
// so that every token lies on a line that ends.  1 with EOL in
// current_token and the counters moved as for a newline; otherwise 0.
int read_final_line_end();

// Byte offset in the file of the next byte the scanner would read; at the
// end of the input, the offset where the input ended (the end of the file
// or the NUL byte that ended it).
int32_t input_offset();

// ---------------------------------------------------------------------
// For the matcher (lang/scan_rules.h and lang/scan_rules.cpp) only.
//
// Invariants while a file is scanned, with sf the SourceFile:
//   - sf_data[sf_pos .. si_line] is in memory, where si_line is the index
//     of the next newline at or after sf_pos, or sf_end when the input
//     ends first; sf_data[sf_end] is 0, a sentinel that ends every match.
//   - the input holds no NUL byte before sf_end: reading stops at the
//     first NUL, which ends the file's input like the end of the file.
//   - a carriage return that forms a line end with the newline at si_line
//     (is_crlf) has been turned into that newline (si_crlf set), so the
//     scanner never sees it; the real newline after it is skipped when
//     the line end is counted.
struct ScanInput {
    SourceFile si_src;
    size_t si_line;   // see above; valid while sf_pos <= si_line
    bool si_line_ok;  // si_line is valid
    bool si_crlf;     // the newline at si_line stands for "\r\n"
};

extern ScanInput scan_in;

// Makes the rest of the current line available; slow path of input_line.
void input_fill_line();

// The current position, with the invariants above established.
inline const unsigned char* input_line() {
    if (!scan_in.si_line_ok || scan_in.si_src.sf_pos > scan_in.si_line)
        input_fill_line();
    return scan_in.si_src.sf_data + scan_in.si_src.sf_pos;
}

inline void input_advance(size_t bytes) { scan_in.si_src.sf_pos += bytes; }

// The one owner of the counters at a line end: called once the newline
// rule has consumed the newline at si_line, and for the final line end.
void input_line_end();
// The same for a carriage return that ends a line by itself, in the
// front ends that take one for a line end: it is no part of the newline
// at si_line, which stays as it was (with its own CR, if it has one).
void input_cr_line_end();
// Whether the front end takes a lone carriage return for a line end, as
// lang/go and lang/rust do: their scan_start() sets it, and pass 3 then
// prints the lines as the scanner counted them.  False in the four
// programs whose line ends are the newline alone.
extern bool input_cr_ends_line;
