// libFuzzer target for one front end's scanner: any byte sequence must
// scan to its end without a crash, a hang or a sanitizer report, and the
// counters must stay consistent with the input.  Linked once per front
// end (tests/fuzz/CMakeLists.txt); built with clang only.
//
// Checked after every token and line end:
//   - tk_cnt counts the tokens produced so far, and no token is EOL's 255;
//   - at each line end nl_cnt is one more than the line ends so far, and
//     fs_pos is the start of a line: just past a line end, with exactly
//     one (the one just taken) since the previous line start; a line end
//     is a newline, with a carriage return before it, and for a front end
//     whose lone returns end lines (front_end_lines) a return alone too;
//   - the final line end of a last line without newline lies at the end
//     of the input (the end of the data, or its first NUL byte);
//   - a second scan gives the same tokens and line ends, as pass 2 needs
//     when it scans a file again (front-end state kept across lines, such
//     as Python's blocks, must be reset by scan_start).
// The first byte of the input selects the options -f and -F, which some
// front ends consult; the rest is the file.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/options.h"
#include "base/token.h"
#include "lang/front_end.h"
#include "lang/scan_input.h"

namespace {

int memory_file = -1;
char memory_path[64];

void write_input(const uint8_t* data, size_t size) {
    if (memory_file < 0) {
        memory_file = memfd_create("tokalike-fuzz", 0);
        if (memory_file < 0)
            std::abort();
        std::snprintf(memory_path, sizeof memory_path, "/proc/self/fd/%d", memory_file);
    }
    if (ftruncate(memory_file, 0) != 0 ||
        pwrite(memory_file, data, size, 0) != static_cast<ssize_t>(size))
        std::abort();
}

// The first byte of text[from, end) that begins a line end, or end.
size_t next_line_end(const uint8_t* text, size_t from, size_t end) {
    for (size_t k = from; k < end; ++k)
        if (text[k] == '\n' || (text[k] == '\r' && (front_end_lines.fl_lone_cr ||
                                                   (k + 1 < end && text[k + 1] == '\n'))))
            return k;
    return end;
}

// Where the line end that ends just before `at` begins, or `at` when
// none ends there.
size_t line_end_start(const uint8_t* text, size_t line_start, size_t at, size_t end) {
    if (at <= line_start)
        return at;
    if (text[at - 1] == '\n')
        return at - 2 >= line_start && at >= 2 && text[at - 2] == '\r' ? at - 2 : at - 1;
    if (text[at - 1] == '\r' && front_end_lines.fl_lone_cr && (at == end || text[at] != '\n'))
        return at - 1;
    return at;
}

[[noreturn]] void broken(const char* what) {
    std::fprintf(stderr, "counter check failed: %s (nl_cnt %u, tk_cnt %u, fs_pos %ld)\n",
                 what, unsigned(nl_cnt), unsigned(tk_cnt), long(fs_pos));
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    option_count[static_cast<unsigned char>('f')] = data[0] & 1;
    option_count[static_cast<unsigned char>('F')] = (data[0] >> 1) & 1;
    const uint8_t* text = data + 1;
    size_t length = size - 1;
    const void* nul = std::memchr(text, 0, length);
    size_t input_end = nul ? static_cast<size_t>(static_cast<const uint8_t*>(nul) - text)
                           : length;
    write_input(text, length);

    if (open_input(memory_path) != 1)
        broken("the input did not open");
    uint16_t tokens = 0;
    uint16_t lines = 1;
    size_t line_start = 0;
    uint64_t stream = 0;  // a hash of the tokens and line ends in order
    while (read_token() == 1) {
        stream = stream * 1000003 + current_token;
        if (current_token != EOL) {
            ++tokens;
            if (tk_cnt != tokens)
                broken("tk_cnt is not the number of tokens");
            continue;
        }
        ++lines;
        if (nl_cnt != lines)
            broken("nl_cnt is not the number of line ends plus one");
        size_t at = static_cast<size_t>(fs_pos);
        if (fs_pos <= 0 || at > input_end || at <= line_start)
            broken("fs_pos is not past the line start");
        size_t ends_at = line_end_start(text, line_start, at, input_end);
        if (ends_at == at)
            broken("fs_pos is not just past a line end");
        if (next_line_end(text, line_start, ends_at) != ends_at)
            broken("a line end passed without a line end");
        line_start = at;
    }
    if (next_line_end(text, line_start, input_end) != input_end)
        broken("a line end after the last line end");
    if (read_final_line_end() == 1 &&
        (static_cast<size_t>(fs_pos) != input_end || tk_cnt == 0))
        broken("the final line end is not at the end of the input");
    close_input();
    if (open_input(memory_path) != 1)
        broken("the input did not open again");
    uint64_t again = 0;
    while (read_token() == 1)
        again = again * 1000003 + current_token;
    close_input();
    if (again != stream)
        broken("a second scan gave other tokens");
    return 0;
}
