// Scanner input over a SourceFile (base/source_file.h): reads in large
// blocks and keeps the rest of the current line in memory for the matcher.
// Lines of any length are held whole, so a match is never cut by the
// buffer, and the buffer grows only with the longest line.
#include "lang/scan_input.h"

#include <cstring>

#include "base/fatal.h"
#include "base/token.h"
#include "lang/front_end.h"

ScanInput scan_in;
bool input_cr_ends_line = false;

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
    size_t from = sf->sf_pos;  // bytes before `from` hold no newline
    for (;;) {
        const void* nl = std::memchr(sf->sf_data + from, '\n',
                                     sf->sf_end - from);
        if (nl != nullptr) {
            scan_in.si_line = static_cast<size_t>(
                static_cast<const unsigned char*>(nl) - sf->sf_data);
            break;
        }
        if (sf->sf_eof) {
            scan_in.si_line = sf->sf_end;
            break;
        }
        size_t searched = sf->sf_end - sf->sf_pos;
        source_read_block(sf);  // moves the unscanned bytes to the front
        from = sf->sf_pos + searched;
        limit_input(from);
    }
    scan_in.si_line_ok = true;
    scan_in.si_crlf = false;
    size_t line = scan_in.si_line;
    if (line < sf->sf_end && line > sf->sf_pos &&
        is_crlf(sf->sf_data[line - 1], sf->sf_data[line])) {
        sf->sf_data[line - 1] = '\n';
        scan_in.si_line = line - 1;
        scan_in.si_crlf = true;
    }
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
    ++nl_cnt;
    line_start_tk = tk_cnt;
    current_token = EOL;
}

void input_cr_line_end() {
    fs_pos = input_offset();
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
    int opened = source_open(&scan_in.si_src, path, 0, READ_BLOCK, expected);
    limit_input(0);
    scan_start();
    return opened;
}

void close_input() { source_close(&scan_in.si_src); }
