// Reading a source file as bytes through a buffer of our own.  The
// scanner input (passes 1 and 2, the token display) and pass 3 both read
// files this way, so the rules that they must agree on live here once:
// what counts as a file that cannot be read, what a read error does, and
// which bytes form a line end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// Bytes kept readable after the data, all 0 (the first is the sentinel
// at sf_end), so that a matcher may read a few bytes ahead of the one it
// tests without a bounds check.
constexpr size_t SOURCE_SLACK = 16;

struct SourceFile {
    std::FILE* sf_file;      // null when nothing is open: reads give the end
    const char* sf_name;     // the path, for messages
    unsigned char* sf_data;  // sf_data[sf_end .. sf_end + SOURCE_SLACK) is
                             // 0 whenever sf_data exists
    size_t sf_size;          // allocated bytes
    size_t sf_block;         // bytes asked for per read
    size_t sf_pos;           // next byte to hand out
    size_t sf_end;           // bytes held
    int64_t sf_base;         // file offset of sf_data[0]
    bool sf_eof;             // nothing more will be read
};

// Opens path, positions it at offset and reads the first block, reading
// blocks of block_size bytes from then on.  Returns 1 when the file is
// open; 0 when it cannot be opened, cannot be positioned there, or opens
// but cannot be read (a directory), in which case it reads as empty.
int source_open(SourceFile* sf, const char* path, int32_t offset,
                size_t block_size);
void source_close(SourceFile* sf);

// Reads one more block behind sf_end, first moving the unread bytes from
// sf_pos on to the front, so the buffer grows only with what the caller
// keeps unread.  Returns the bytes added; 0 at the end of the file, which
// sets sf_eof.  A read error ends the program with "file %s: read error":
// a file cut short must never look like a complete one.
size_t source_read_block(SourceFile* sf);

// The next byte, or EOF at the end of the file.
inline int source_getc(SourceFile* sf) {
    if (sf->sf_pos == sf->sf_end &&
        (sf->sf_eof || source_read_block(sf) == 0))
        return EOF;
    return sf->sf_data[sf->sf_pos++];
}

// The next byte without taking it, or EOF.
inline int source_peek(SourceFile* sf) {
    if (sf->sf_pos == sf->sf_end &&
        (sf->sf_eof || source_read_block(sf) == 0))
        return EOF;
    return sf->sf_data[sf->sf_pos];
}

// The line-end rule of every pass: a newline ends a line, and a carriage
// return directly before it belongs to that line end, so a file with
// CRLF line ends gives the tokens and the report lines of its LF twin.
inline bool is_crlf(int c, int next) { return c == '\r' && next == '\n'; }

// Test hook, null in the programs: when set and it answers true for a
// read at the file offset given, that read fails like an I/O error.
extern bool (*source_read_fails)(int64_t offset);
