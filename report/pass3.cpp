// Pass 3.  Standard output is fully buffered here (the driver hands it a
// 512-byte buffer).  Each chunk is read from its file's first line on
// through a SourceFile (base/source_file.h), whose line-end rule the
// scanner follows too: a carriage return that ends a line belongs to the
// line end and is not printed.  A file that can be is read whole once and
// held for the report; any other is opened for each chunk and positioned
// at its first line.
#include "report/pass3.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/fatal.h"
#include "base/options.h"
#include "base/source_file.h"
#include "base/storage.h"
#include "lang/front_end.h"
#include "tokens/text_table.h"

static int column_width;
static char* left_column;
static char* right_column;

// The report goes out through stdout's 512-byte buffer a line at a time:
// 538 small files with -r 1 -e -s give a report of 254 MB, for which a
// putchar per byte cost more than everything else, and a call per piece
// of a line still 0.8 s.  A line is gathered here and handed over when it
// ends, before anything else is read or printed, so stdout receives the
// same bytes in the same order as before.
static char* line_out;
static size_t line_used;
static size_t line_room;

static void put_bytes(const void* bytes, size_t n) {
    if (line_room - line_used < n) {
        size_t room = std::max(2 * line_room, line_used + n);
        void* grown = resize_storage(line_out, room);
        if (grown == nullptr)
            fatal("out of memory");
        line_out = static_cast<char*>(grown);
        line_room = room;
    }
    std::memcpy(line_out + line_used, bytes, n);
    line_used += n;
}

static void hand_over() {
    std::fwrite(line_out, 1, line_used, stdout);
    line_used = 0;
}

static void end_line() {
    put_bytes("\n", 1);
    hand_over();
}

// put_text, put_number and put_header add to the line being gathered;
// the print_ functions print at once.
static int put_text(const char* text) {
    size_t n = std::strlen(text);
    put_bytes(text, n);
    return static_cast<int>(n);
}

int print_text(const char* text) {
    int n = put_text(text);
    hand_over();
    return n;
}

int digit_count(uint16_t n) {
    int digits = 1;
    while (n > 9) {
        n /= 10;
        ++digits;
    }
    return digits;
}

static int put_number(uint16_t n) {
    char digits[5];
    int count = digit_count(n);
    for (int k = count - 1; k >= 0; --k, n = static_cast<uint16_t>(n / 10))
        digits[k] = static_cast<char>('0' + n % 10);
    put_bytes(digits, static_cast<size_t>(count));
    return count;
}

int print_number(uint16_t n) {
    int count = put_number(n);
    hand_over();
    return count;
}

static void put_blanks(int n) {
    static const char blanks[64] = {
        ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
        ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
        ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
        ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    for (; n > 0; n -= static_cast<int>(sizeof blanks))
        put_bytes(blanks, n < static_cast<int>(sizeof blanks) ? static_cast<size_t>(n)
                                                               : sizeof blanks);
}

static int put_header(const Chunk* chunk) {
    int width = put_text(chunk->ch_text->tx_fname);
    width += put_text(": line ");
    width += put_number(chunk->ch_first.ps_nl_cnt);
    width += put_text("-");
    width += put_number(static_cast<uint16_t>(chunk->ch_last.ps_nl_cnt - 1));
    return width;
}

int print_header(const Chunk* chunk) {
    int width = put_header(chunk);
    hand_over();
    return width;
}

// Blocks of the size stdio would use: a chunk is usually a few lines, and
// every run opens two files.
constexpr size_t CHUNK_BLOCK = 4096;

// Files are read once for the whole report where they can be: opening,
// positioning and reading each chunk's file again for every run took
// three quarters of the 300 s of the 538-file run above, and most of the
// 0.4 s of -r 1 on 59,999 words of 51.  A file is held whole when it can
// be positioned (a regular file, not a pipe) and fits what is left of
// CACHE_BYTES; every chunk of it then reads from memory, which gives the
// bytes that opening it at the chunk's offset would give while the file
// does not change during the report.  Any other file is opened for each
// chunk as before.
constexpr size_t CACHE_BYTES = 1 << 20;

// HELD_CHANGED: the name no longer stands for the file pass 1 read.
enum HeldState : uint8_t { HELD_UNTRIED, HELD_WHOLE, HELD_NOT, HELD_CHANGED };

struct HeldFile {
    unsigned char* hf_data;  // SOURCE_SLACK zeros follow hf_size bytes
    size_t hf_size;
    HeldState hf_state;
};

static HeldFile* held_files;  // one per Text
// What a chunk of a changed file reads: nothing, then the sentinel.
static unsigned char held_nothing[SOURCE_SLACK];
static size_t held_bytes;

// Reads the whole file through a SourceFile, so that what cannot be read
// (a directory) and read errors are what they are for every reader.
static void hold_whole(HeldFile* held, const char* name,
                       const FileIdentity* read_before) {
    held->hf_state = HELD_NOT;
    int64_t size = regular_file_size(name);
    if (size < 0 || static_cast<size_t>(size) > CACHE_BYTES - held_bytes)
        return;
    static SourceFile loader;
    // Holding is only a saving: when its memory cannot be had, the file is
    // read chunk by chunk instead, so the buffer is asked for up front,
    // where a refusal is not fatal.
    size_t room = static_cast<size_t>(size) + CHUNK_BLOCK + SOURCE_SLACK + 1;
    if (loader.sf_size < room) {
        void* buffer = resize_storage(loader.sf_data, room);
        if (buffer == nullptr)
            return;
        loader.sf_data = static_cast<unsigned char*>(buffer);
        loader.sf_size = room;
    }
    int opened = source_open(&loader, name, 0, CHUNK_BLOCK, read_before);
    if (opened != 1) {
        if (opened == SOURCE_CHANGED)
            held->hf_state = HELD_CHANGED;
        return;
    }
    // The rest in one read, at the offset where the first block ended,
    // then a read of one byte that finds the end.
    if (static_cast<size_t>(size) >= loader.sf_end)
        loader.sf_block = static_cast<size_t>(size) - loader.sf_end + 1;
    if (!loader.sf_eof)
        source_read_block(&loader);
    loader.sf_block = 1;
    while (!loader.sf_eof)
        source_read_block(&loader);
    source_close(&loader);
    if (loader.sf_end > CACHE_BYTES - held_bytes)
        return;  // grew since it was measured: read it chunk by chunk
    if (!same_bytes(*read_before, loader.sf_data, loader.sf_end)) {
        held->hf_state = HELD_CHANGED;
        return;
    }
    held->hf_data = loader.sf_data;
    held->hf_size = loader.sf_end;
    held->hf_state = HELD_WHOLE;
    held_bytes += loader.sf_end;
    loader.sf_data = nullptr;  // the next file gets a buffer of its own
    loader.sf_size = 0;
}

// Whether a racy file that is not held (base/source_file.h) begins with
// other bytes than pass 1 read: they are read and summed again, once,
// through the chunk's own reader, so that the check needs no memory the
// chunk does not (a file is not held when memory is short).  A file that
// cannot be opened is left to the chunk's opening.
static bool racy_bytes_differ(SourceFile* checker, const char* name,
                              const FileIdentity* read_before) {
    int opened = source_open(checker, name, 0, CHUNK_BLOCK, read_before);
    if (opened != 1)
        return opened == SOURCE_CHANGED;
    uint64_t sum = SUM_START;
    int64_t left = read_before->fi_summed;
    while (left > 0) {
        if (checker->sf_pos == checker->sf_end && source_read_block(checker) == 0)
            break;
        size_t take = std::min(static_cast<size_t>(left), checker->sf_end - checker->sf_pos);
        sum = sum_bytes(sum, checker->sf_data + checker->sf_pos, take);
        checker->sf_pos += take;
        left -= static_cast<int64_t>(take);
    }
    source_close(checker);
    return left > 0 || sum != read_before->fi_sum;
}

// The readers of the two chunks of the run being printed: a file opened
// for the chunk, or a view of a file held whole.
static SourceFile chunk_files[2];
static SourceFile chunk_views[2];

// Opens the chunk's file at its first line.  A file that cannot be opened
// or read, or positioned there, has disappeared; one that is no longer
// the file pass 1 read (identity, size or modification time differ, or,
// for a racy file, the bytes pass 1 read) is modified, since its bytes at
// the recorded offsets are not the run's.
// Either way its lines print empty.
static SourceFile* open_chunk(const Chunk* chunk, int side) {
    const char* name = chunk->ch_text->tx_fname;
    int32_t offset = chunk->ch_first.ps_fs_pos;
    HeldFile* held = &held_files[chunk->ch_text - text_table];
    const FileIdentity* read_before = &chunk->ch_text->tx_id;
    if (held->hf_state == HELD_UNTRIED) {
        hold_whole(held, name, read_before);
        if (held->hf_state == HELD_NOT && read_before->fi_racy &&
            racy_bytes_differ(&chunk_files[side], name, read_before))
            held->hf_state = HELD_CHANGED;
    }
    if (held->hf_state == HELD_CHANGED) {
        std::printf("*** File %s modified\n", name);
        SourceFile* view = &chunk_views[side];
        *view = SourceFile{};
        view->sf_name = name;
        view->sf_data = held_nothing;
        view->sf_eof = true;
        return view;
    }
    if (held->hf_state == HELD_WHOLE) {
        SourceFile* view = &chunk_views[side];
        *view = SourceFile{};
        view->sf_name = name;
        view->sf_data = held->hf_data;
        view->sf_end = held->hf_size;
        view->sf_pos = static_cast<size_t>(offset) < held->hf_size
                           ? static_cast<size_t>(offset)
                           : held->hf_size;
        view->sf_eof = true;
        return view;
    }
    SourceFile* sf = &chunk_files[side];
    int opened = source_open(sf, name, offset, CHUNK_BLOCK, read_before);
    if (opened == 0)
        std::printf("*** File %s disappeared\n", name);
    else if (opened == SOURCE_CHANGED)
        std::printf("*** File %s modified\n", name);
    return sf;
}

// The next line of the file: its bytes from *line on, all in memory, up
// to its line end (not included: a newline, with a carriage return before
// it, or under front_end_lines.fl_lone_cr a return alone) or the end of the
// file; with stop_at_nul, up to a NUL byte first.  Returns the length and
// moves the reader past the line end (or the NUL, so that what follows it
// reads as the next line).
static size_t take_line(SourceFile* sf, const unsigned char** line,
                        bool stop_at_nul) {
    bool lone_cr = front_end_lines.fl_lone_cr;
    size_t searched = 0;  // bytes from sf_pos on known to hold no line end
    size_t at;            // where the line end begins, from sf_pos
    for (;;) {
        const unsigned char* from = sf->sf_data + sf->sf_pos;
        size_t held = sf->sf_end - sf->sf_pos;
        at = searched + find_line_end(from + searched, held - searched, lone_cr);
        // A return as the last byte held: the next block tells whether a
        // newline joins it.
        if ((at < held && (from[at] == '\n' || at + 1 < held)) || sf->sf_eof)
            break;
        searched = at;
        source_read_block(sf);  // moves the unread bytes to the front
    }
    const unsigned char* from = sf->sf_data + sf->sf_pos;
    size_t held = sf->sf_end - sf->sf_pos;
    size_t length = at;
    *line = from;
    if (stop_at_nul) {
        const void* nul = std::memchr(from, 0, length);
        if (nul != nullptr) {
            length = static_cast<const unsigned char*>(nul) - from;
            sf->sf_pos += length + 1;
            return length;
        }
    }
    if (at == held) {
        sf->sf_pos += length;
    } else if (from[at] == '\r') {
        sf->sf_pos += length + (at + 1 < held && from[at + 1] == '\n' ? 2 : 1);
    } else {
        sf->sf_pos += length + 1;
        if (length > 0 && is_crlf(from[length - 1], '\n'))
            --length;
    }
    return length;
}

static void read_column_line(SourceFile* file, char* column) {
    const unsigned char* line;
    size_t length = take_line(file, &line, false);
    size_t k = 0;
    int stored = 0;
    int blanks = 0;
    // Leading white space: a tab, or a group of eight blanks, is one blank.
    for (; k < length && (line[k] == ' ' || line[k] == '\t'); ++k) {
        blanks = line[k] == '\t' ? 8 : blanks + 1;
        if (blanks == 8) {
            if (stored < column_width)
                column[stored++] = ' ';
            blanks = 0;
        }
    }
    // The rest, as far as it fits; a NUL is stored like any byte, and
    // ends the column's text when it is printed.
    for (; k < length && stored < column_width; ++k)
        column[stored++] = line[k] == '\t' ? ' ' : static_cast<char>(line[k]);
    column[stored] = 0;
}

static int text_width(const char* column) {
    int n = 0;
    while (n < column_width && column[n] != 0)
        ++n;
    return n;
}

void print_columns(const char* left, const char* right) {
    int left_width = text_width(left);
    put_bytes(left, static_cast<size_t>(left_width));
    put_blanks(column_width - left_width);
    put_bytes(" |", 2);
    put_bytes(right, static_cast<size_t>(text_width(right)));
    end_line();
}

static void print_diff_line(SourceFile* file, const char* prefix) {
    const unsigned char* line;
    size_t length = take_line(file, &line, true);
    put_text(prefix);
    put_bytes(line, length);
    end_line();
}

static void print_heading(const Run* run) {
    const Chunk* c0 = &run->rn_chunk[0];
    const Chunk* c1 = &run->rn_chunk[1];
    if (option_given('d')) {
        put_header(c0);
        end_line();
        put_header(c1);
        end_line();
        return;
    }
    int width = put_header(c0);
    if (width < column_width + 1) {
        put_blanks(column_width + 1 - width);
        width = column_width + 1;
    }
    put_bytes("|", 1);
    ++width;
    width += put_header(c1);
    int digits = digit_count(run->rn_size);
    if (width < 2 * column_width - digits)
        put_blanks(2 * column_width - digits - width);
    put_bytes("[", 1);
    put_number(run->rn_size);
    put_bytes("]", 1);
    end_line();
}

static uint16_t line_count_of(const Chunk* chunk) {
    return static_cast<uint16_t>(chunk->ch_last.ps_nl_cnt -
                                 chunk->ch_first.ps_nl_cnt);
}

void print_run(const Run* run) {
    const Chunk* c0 = &run->rn_chunk[0];
    const Chunk* c1 = &run->rn_chunk[1];
    uint16_t count0 = line_count_of(c0);
    uint16_t count1 = line_count_of(c1);
    print_heading(run);
    if (option_given('n'))
        return;
    SourceFile* f0 = open_chunk(c0, 0);
    SourceFile* f1 = open_chunk(c1, 1);
    if (option_given('d')) {
        for (; count0 != 0; --count0)
            print_diff_line(f0, "<");
        put_bytes("---", 3);
        end_line();
        for (; count1 != 0; --count1)
            print_diff_line(f1, ">");
    } else {
        while (count0 != 0 || count1 != 0) {
            left_column[0] = 0;
            right_column[0] = 0;
            if (count0 != 0) {
                read_column_line(f0, left_column);
                --count0;
            }
            if (count1 != 0) {
                read_column_line(f1, right_column);
                --count1;
            }
            print_columns(left_column, right_column);
        }
    }
    source_close(f0);
    source_close(f1);
}

void pass3() {
    column_width = page_width / 2 - 2;
    left_column = static_cast<char*>(resize_storage(nullptr, column_width + 1));
    right_column = static_cast<char*>(resize_storage(nullptr, column_width + 1));
    held_files = static_cast<HeldFile*>(
        resize_storage(nullptr, sizeof(HeldFile) * n_files));
    if (left_column == nullptr || right_column == nullptr || held_files == nullptr)
        fatal("out of memory");
    for (int f = 0; f < n_files; ++f)
        held_files[f] = HeldFile{nullptr, 0, HELD_UNTRIED};
    RunCursor cursor;
    Run* run;
    start_runs(&cursor);
    while (next_run(&cursor, &run)) {
        print_run(run);
        end_line();
        if (std::ferror(stdout))
            check_output();
    }
    end_runs(&cursor);
}
