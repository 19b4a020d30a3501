// Scanner input over a SourceFile (base/source_file.h): reads in large
// blocks and keeps the rest of the current line in memory for the matcher.
// Lines of any length are held whole, so a match is never cut by the
// buffer, and the buffer grows only with the longest line.
#include "lang/scan_input.h"

#include <cstring>

#include "base/fatal.h"
#include "base/storage.h"
#include "base/token.h"
#include "lang/front_end.h"

ScanInput scan_in;

// tk_cnt at the last line end, and whether the final line end of this
// file has been counted.
static uint16_t line_start_tk;
static bool final_line_done;

constexpr size_t READ_BLOCK = 64 * 1024;
constexpr int64_t LARGEST_OFFSET = INT32_MAX;

// Applies the scanner's two limits to the bytes from `from` on: a NUL
// byte ends the input, and offsets must fit fs_pos.
static void limit_input(size_t from) {
    SourceFile* sf = &scan_in.si_src;
    const void* nul = std::memchr(sf->sf_data + from, 0, sf->sf_end - from);
    if (nul != nullptr) {
        sf->sf_end = static_cast<size_t>(
            static_cast<const unsigned char*>(nul) - sf->sf_data);
        sf->sf_eof = true;
    }
    if (sf->sf_base + static_cast<int64_t>(sf->sf_end) > LARGEST_OFFSET)
        fatal_file(sf->sf_name, "too large (more than 2147483647 bytes)");
}

void input_fill_line() {
    SourceFile* sf = &scan_in.si_src;
    bool lone_cr = front_end_lines.fl_lone_cr;
    size_t from = sf->sf_pos;  // bytes before `from` hold no line end
    for (;;) {
        size_t at = from + find_line_end(sf->sf_data + from, sf->sf_end - from, lone_cr);
        // A return as the last byte held ends a line alone only if no
        // newline comes next, which the next block tells.
        if (at < sf->sf_end &&
            (sf->sf_data[at] == '\n' || at + 1 < sf->sf_end || sf->sf_eof)) {
            scan_in.si_line = at;
            break;
        }
        if (at == sf->sf_end && sf->sf_eof) {
            scan_in.si_line = sf->sf_end;
            break;
        }
        size_t searched = at - sf->sf_pos;
        source_read_block(sf);  // moves the unscanned bytes to the front
        from = sf->sf_pos + searched;
        limit_input(from);
    }
    scan_in.si_line_ok = true;
    scan_in.si_crlf = false;
    size_t line = scan_in.si_line;
    if (line == sf->sf_end)
        return;
    if (sf->sf_data[line] == '\r') {
        // With lone returns as line ends: the return is the newline the
        // rules see, and a newline after it belongs to the same line end.
        scan_in.si_crlf = line + 1 < sf->sf_end && sf->sf_data[line + 1] == '\n';
        sf->sf_data[line] = '\n';
    } else if (line > sf->sf_pos && is_crlf(sf->sf_data[line - 1], sf->sf_data[line])) {
        sf->sf_data[line - 1] = '\n';
        scan_in.si_line = line - 1;
        scan_in.si_crlf = true;
    }
}

int input_peek(size_t ahead) {
    SourceFile* sf = &scan_in.si_src;
    while (sf->sf_pos + ahead >= sf->sf_end) {
        if (sf->sf_eof)
            return -1;
        size_t held = sf->sf_end - sf->sf_pos;
        source_read_block(sf);  // moves the unscanned bytes to the front
        limit_input(sf->sf_pos + held);
        // The line end just matched now lies before the buffer; the next
        // line is found afresh.  si_crlf still tells input_line_end()
        // whether a newline after it is to be skipped.
        scan_in.si_line_ok = false;
    }
    return sf->sf_data[sf->sf_pos + ahead];
}

// The moves of the line rewritten last: from file offset shift_base on,
// up to shift_end (its line end), the text at index shift_at[k] from
// shift_base and after it stands shift_by[k] bytes before its place.
static int64_t shift_base = -1;
static int64_t shift_end = -1;
static uint32_t* shift_at;
static uint32_t* shift_by;
static size_t shifts;
static size_t shift_room;

void input_note_shift(size_t at, size_t bytes_before) {
    const SourceFile* sf = &scan_in.si_src;
    int64_t base = sf->sf_base + static_cast<int64_t>(sf->sf_pos);
    if (base != shift_base) {
        shift_base = base;
        shift_end = sf->sf_base + static_cast<int64_t>(scan_in.si_line);
        shifts = 0;
    }
    if (shifts == shift_room) {
        size_t room = shift_room == 0 ? 16 : 2 * shift_room;
        void* at_grown = resize_storage(shift_at, room * sizeof *shift_at);
        if (at_grown == nullptr)
            fatal("out of memory");
        shift_at = static_cast<uint32_t*>(at_grown);
        void* by_grown = resize_storage(shift_by, room * sizeof *shift_by);
        if (by_grown == nullptr)
            fatal("out of memory");
        shift_by = static_cast<uint32_t*>(by_grown);
        shift_room = room;
    }
    // A line is held whole in the buffer, whose offsets fit 32 bits.
    shift_at[shifts] = static_cast<uint32_t>(at);
    shift_by[shifts] = static_cast<uint32_t>(bytes_before);
    ++shifts;
}

void input_shorten_line(size_t n) {
    SourceFile* sf = &scan_in.si_src;
    size_t end = sf->sf_pos + n;
    std::memset(sf->sf_data + end, ' ', scan_in.si_line - end);
}

int32_t input_file_offset(size_t index) {
    int64_t at = scan_in.si_src.sf_base + static_cast<int64_t>(index);
    if (shifts > 0 && at >= shift_base && at < shift_end) {
        uint32_t rel = static_cast<uint32_t>(at - shift_base);
        size_t k = shifts;
        while (k > 0 && shift_at[k - 1] > rel)
            --k;
        if (k > 0)
            at += shift_by[k - 1];
        if (at > shift_end)
            at = shift_end;
    }
    // limit_input() keeps every offset within 32 bits.
    return static_cast<int32_t>(at);
}

int32_t input_offset() {
    // limit_input() keeps every offset within 32 bits.
    return static_cast<int32_t>(scan_in.si_src.sf_base +
                                static_cast<int64_t>(scan_in.si_src.sf_pos));
}

void input_line_end() {
    if (scan_in.si_crlf) {
        scan_in.si_crlf = false;
        input_advance(1);
    }
    fs_pos = input_offset();
    // Line numbers are 16-bit counts everywhere they are kept (the
    // Positions, the report's headings); a front end that may not show a
    // wrapped number refuses the file before the number passes 65535.
    if (nl_cnt == UINT16_MAX && front_end_lines.fl_refuse_wrap)
        fatal_file(scan_in.si_src.sf_name, "more than 65534 lines");
    ++nl_cnt;
    line_start_tk = tk_cnt;
    current_token = EOL;
}

int read_final_line_end() {
    if (final_line_done || tk_cnt == line_start_tk)
        return 0;
    final_line_done = true;
    input_line_end();
    return 1;
}

int open_input(const char* path, const FileIdentity* expected) {
    nl_cnt = 1;
    tk_cnt = 0;
    fs_pos = 0;
    line_start_tk = 0;
    final_line_done = false;
    scan_in.si_line_ok = false;
    scan_in.si_crlf = false;
    shifts = 0;
    shift_base = shift_end = -1;
    int opened = source_open(&scan_in.si_src, path, 0, READ_BLOCK, expected);
    limit_input(0);
    scan_start();
    return opened;
}

void close_input() { source_close(&scan_in.si_src); }
