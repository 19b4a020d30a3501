// The read buffer of the scanner input, shared by lang/input.cpp (which
// fills it) and lang/match.cpp (which matches in it).  Not for front ends.
//
// Invariants while a file is open:
//   - ib_data[ib_pos .. ib_line] is in memory, where ib_line is the index
//     of the next newline at or after ib_pos, or ib_end when the input
//     ends first; ib_data[ib_end] is 0, a sentinel that ends every match.
//   - the input holds no NUL byte before ib_end: reading stops at the
//     first NUL, which ends the file's input like the end of the file.
//   - a carriage return directly before the newline at ib_line has been
//     turned into that newline (ib_crlf set), so the scanner never sees
//     it; the real newline after it is skipped by input_take_newline().
#pragma once

#include <cstddef>
#include <cstdint>

struct InputBuffer {
    unsigned char* ib_data;
    size_t ib_size;     // allocated bytes
    size_t ib_end;      // bytes of input in ib_data
    size_t ib_pos;      // next byte to scan
    size_t ib_line;     // see above; valid while ib_pos <= ib_line
    bool ib_line_ok;    // ib_line is valid
    bool ib_crlf;       // the newline at ib_line stands for "\r\n"
    bool ib_eof;        // nothing more will be read from the file
    int64_t ib_base;    // file offset of ib_data[0]
};

extern InputBuffer in_buf;

// Makes the rest of the current line available; slow path of input_line.
void input_fill_line();

// The current position, with the invariants above established.
inline const unsigned char* input_line() {
    if (!in_buf.ib_line_ok || in_buf.ib_pos > in_buf.ib_line)
        input_fill_line();
    return in_buf.ib_data + in_buf.ib_pos;
}

// Called after the newline rule consumed the newline at ib_line.
inline void input_take_newline() {
    if (in_buf.ib_crlf) {
        in_buf.ib_crlf = false;
        ++in_buf.ib_pos;
    }
}
