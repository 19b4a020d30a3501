// Scanner input: opens a file, reads it through a buffer of its own in
// large blocks, and keeps the rest of the current line in memory for the
// matcher (see lang/input_buffer.h).  Lines of any length are held whole,
// so a match is never cut by the buffer.
#include "lang/input_buffer.h"
#include "lang/scanner.h"

#include <cstdio>
#include <cstring>

#include "driver/fatal.h"
#include "driver/storage.h"

uint16_t nl_cnt;
uint16_t tk_cnt;
int32_t fs_pos;

InputBuffer in_buf;
static std::FILE* in_file;

constexpr size_t READ_BLOCK = 64 * 1024;

// Reads one more block behind ib_end; sets ib_eof at the end of the file,
// at a read error, or at a NUL byte, which ends the input there.
static void read_block() {
    if (in_buf.ib_size - in_buf.ib_end < READ_BLOCK + 1) {
        size_t size = in_buf.ib_size * 2;
        if (size < in_buf.ib_end + READ_BLOCK + 1)
            size = in_buf.ib_end + READ_BLOCK + 1;
        void* grown = resize_storage(in_buf.ib_data, size);
        if (grown == nullptr)
            fatal("out of memory");
        in_buf.ib_data = static_cast<unsigned char*>(grown);
        in_buf.ib_size = size;
    }
    unsigned char* block = in_buf.ib_data + in_buf.ib_end;
    size_t got = in_file ? std::fread(block, 1, READ_BLOCK, in_file) : 0;
    const void* nul = std::memchr(block, 0, got);
    if (nul != nullptr) {
        got = static_cast<size_t>(static_cast<const unsigned char*>(nul) - block);
        in_buf.ib_eof = true;
    }
    if (got == 0)
        in_buf.ib_eof = true;
    in_buf.ib_end += got;
    in_buf.ib_data[in_buf.ib_end] = 0;
}

// Moves the unscanned bytes to the front so the buffer does not grow with
// the file, only with its longest line.
static void compact() {
    size_t keep = in_buf.ib_end - in_buf.ib_pos;
    std::memmove(in_buf.ib_data, in_buf.ib_data + in_buf.ib_pos, keep);
    in_buf.ib_base += static_cast<int64_t>(in_buf.ib_pos);
    in_buf.ib_end = keep;
    in_buf.ib_pos = 0;
}

void input_fill_line() {
    size_t from = in_buf.ib_pos;  // bytes before `from` hold no newline
    for (;;) {
        const void* nl = std::memchr(in_buf.ib_data + from, '\n',
                                     in_buf.ib_end - from);
        if (nl != nullptr) {
            in_buf.ib_line = static_cast<size_t>(
                static_cast<const unsigned char*>(nl) - in_buf.ib_data);
            break;
        }
        if (in_buf.ib_eof) {
            in_buf.ib_line = in_buf.ib_end;
            break;
        }
        if (in_buf.ib_pos > 0)
            compact();
        from = in_buf.ib_end;
        read_block();
    }
    in_buf.ib_line_ok = true;
    in_buf.ib_crlf = false;
    size_t line = in_buf.ib_line;
    if (line < in_buf.ib_end && line > in_buf.ib_pos &&
        in_buf.ib_data[line - 1] == '\r') {
        // "\r\n" is one line end: the scanner sees a newline where the
        // carriage return was and never sees the carriage return.
        in_buf.ib_data[line - 1] = '\n';
        in_buf.ib_line = line - 1;
        in_buf.ib_crlf = true;
    }
}

int32_t input_offset() {
    // Offsets are 32-bit; a file past 2 GiB wraps, as the counters do.
    int64_t offset = in_buf.ib_base + static_cast<int64_t>(in_buf.ib_pos);
    return static_cast<int32_t>(static_cast<uint32_t>(offset));
}

static void reset_buffer() {
    in_buf.ib_end = 0;
    in_buf.ib_pos = 0;
    in_buf.ib_line_ok = false;
    in_buf.ib_crlf = false;
    in_buf.ib_eof = false;
    in_buf.ib_base = 0;
    if (in_buf.ib_data != nullptr)
        in_buf.ib_data[0] = 0;
}

int open_input(const char* path) {
    nl_cnt = 1;
    tk_cnt = 0;
    fs_pos = 0;
    close_input();
    reset_buffer();
    in_file = std::fopen(path, "r");
    if (in_file != nullptr) {
        // Without stdio's own buffer, fread of a whole block goes straight
        // into ours.
        std::setvbuf(in_file, nullptr, _IONBF, 0);
        read_block();
        if (std::ferror(in_file)) {
            // Opened but unreadable, such as a directory.
            close_input();
            reset_buffer();
        }
    }
    if (in_file == nullptr)
        in_buf.ib_eof = true;
    if (in_buf.ib_data == nullptr)
        read_block();  // an empty input still needs its sentinel
    scan_start();
    return in_file != nullptr ? 1 : 0;
}

int read_token() { return scan_token(); }

void close_input() {
    if (in_file != nullptr)
        std::fclose(in_file);
    in_file = nullptr;
}
