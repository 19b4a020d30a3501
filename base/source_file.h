// Reading a source file as bytes through a buffer of our own.  The
// scanner input (passes 1 and 2, the token display) and pass 3 both read
// files this way, so the rules that they must agree on live here once:
// what counts as a file that cannot be read, what a read error does, and
// which bytes form a line end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// What pass 1 notes of each file it reads, so that a later pass can tell
// that the name now stands for other bytes: the file itself (device and
// inode), its size and its modification time to the nanosecond.
//
// A file system stamps times from a clock that moves in ticks (a few
// milliseconds, a second, two seconds on FAT), so a file written within
// the tick in which it was read can be rewritten, at the same size, under
// the same identity.  Such a file, modified less than RACY_SECONDS before
// it was opened, is racy: the first reading of it also sums the bytes it
// reads (fi_sum over the first fi_summed bytes), and a later pass that
// finds the same identity checks those bytes as well (same_bytes).
struct FileIdentity {
    uint64_t fi_dev;
    uint64_t fi_ino;
    int64_t fi_size;
    int64_t fi_mtime_sec;
    int64_t fi_mtime_nsec;
    bool fi_racy;
    uint64_t fi_sum;
    int64_t fi_summed;
};

constexpr int64_t RACY_SECONDS = 2;

inline bool same_identity(const FileIdentity& a, const FileIdentity& b) {
    return a.fi_dev == b.fi_dev && a.fi_ino == b.fi_ino &&
           a.fi_size == b.fi_size && a.fi_mtime_sec == b.fi_mtime_sec &&
           a.fi_mtime_nsec == b.fi_mtime_nsec;
}

// The sum of a racy file's bytes, carried on from `sum` (SUM_START for
// the first bytes of a file): a running FNV-1a, so that it is the same
// however the bytes come in blocks.
constexpr uint64_t SUM_START = 0xcbf29ce484222325ull;
uint64_t sum_bytes(uint64_t sum, const unsigned char* data, size_t size);

// Whether data, the file's bytes from offset 0 (size of them), begins
// with the bytes that pass 1 read of a racy file; true for any other.
bool same_bytes(const FileIdentity& read_before, const unsigned char* data, size_t size);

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
    FileIdentity sf_id;      // of the open file, taken when it was opened;
                             // a first reading sums a racy file's bytes
                             // into its fi_sum as they are read
};

// The size of path when it names a regular file, else -1; the file is
// not opened, so nothing can wait or lose bytes to the question.
int64_t regular_file_size(const char* path);

// Opens path, positions it at offset and reads the first block, reading
// blocks of block_size bytes from then on.  Returns 1 when the file is
// open; 0 when it cannot be opened, cannot be positioned there, opens but
// cannot be read, or is not a regular file, in which case it reads as
// empty.  Every pass reads a file again from the start or from a stored
// offset, which only a regular file allows: a named pipe would give its
// bytes to pass 1 and leave the next pass waiting for a writer, a socket
// or a terminal likewise.  The null device is the one exception: it
// stands in for a file that cannot be opened, and reads as empty each
// time.  The open itself never waits (a pipe without a writer included).
// With `expected`, a file whose identity differs from it is not the file
// that was read before: it reads as empty too, and the result is
// SOURCE_CHANGED, so that no pass shows other bytes as the old ones.
// Without it, the reading is a first one: a racy file's bytes are summed
// in sf_id as they are read.
constexpr int SOURCE_CHANGED = 2;
int source_open(SourceFile* sf, const char* path, int32_t offset,
                size_t block_size, const FileIdentity* expected = nullptr);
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

// Where the next line end may begin in bytes[0 .. n): the first newline,
// or with lone_cr the first carriage return if one comes before it; n
// when there is neither.  A return found so ends a line by itself unless
// a newline follows it, which joins it; the caller, which knows whether
// more bytes follow, decides.  Nothing past the line end found is read
// (but for the rest of its sixteen-byte block), so a line costs its own
// length and never the rest of the buffer, even in a file whose lines all
// end in returns alone.
size_t find_line_end(const unsigned char* bytes, size_t n, bool lone_cr);

// Test hook, null in the programs: when set and it answers true for a
// read at the file offset given, that read fails like an I/O error.
extern bool (*source_read_fails)(int64_t offset);
