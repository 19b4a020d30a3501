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
//     of the next line end at or after sf_pos, or sf_end when the input
//     ends first; sf_data[sf_end] is 0, a sentinel that ends every match.
//   - with front_end_lines.fl_lone_cr (lang/front_end.h), a carriage return
//     that ends a line, alone or before a newline, has been turned into a
//     newline; si_crlf is set when a newline follows it.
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

// The bytes left on the current line, from the current position up to
// its line end (not included).
inline size_t input_line_left() {
    input_line();
    return scan_in.si_line - scan_in.si_src.sf_pos;
}

// For a front end that must know what follows a line end before it
// counts it (Python's blocks): the byte `ahead` bytes past the current
// position, reading further into the file as needed, without taking it;
// -1 past the end of the input.  Only right after the newline rule has
// matched.  A read moves the buffer, so a match made before the call may
// no longer lie in it (forget_match() in lang/scan_rules.h).
int input_peek(size_t ahead);

// For a front end whose language translates its text before reading it
// (the Unicode escapes of Java): the rest of the current line becomes its
// first n bytes, which the caller has rewritten in place, no more than
// the line held and holding no newline and no NUL, and blanks after them
// up to the line end.  The line end stays where it was, and with it every
// line of the report.  Before it the caller names, for each place where
// the text moved, its index from the current position in the rewritten
// text and how many bytes the text from there on stands before its place
// in the file (input_note_shift, in increasing order), so that
// input_file_offset() gives the spans program the file's own offsets.
void input_note_shift(size_t at, size_t bytes_before);
void input_shorten_line(size_t n);

// The offset in the file of the byte at `index` of the buffer: where it
// stands, or in a line rewritten as above, where its text stood.
int32_t input_file_offset(size_t index);

// The one owner of the counters at a line end: called once the newline
// rule has consumed the newline at si_line, and for the final line end.
void input_line_end();
