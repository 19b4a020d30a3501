// Pass 3.  Standard output is fully buffered here (the driver hands it a
// 512-byte buffer); each chunk's file is opened once per run, positioned
// at the chunk's first line and read sequentially through a SourceFile
// (lang/source_file.h), whose line-end rule the scanner follows too: a
// carriage return that ends a line belongs to the line end and is not
// printed.
#include "report/pass3.h"

#include <cstdio>
#include <cstring>

#include "driver/fatal.h"
#include "driver/options.h"
#include "driver/storage.h"
#include "lang/source_file.h"

static int column_width;
static char* left_column;
static char* right_column;

int print_text(const char* text) {
    std::printf("%s", text);
    return static_cast<int>(std::strlen(text));
}

int digit_count(uint16_t n) {
    int digits = 1;
    while (n > 9) {
        n /= 10;
        ++digits;
    }
    return digits;
}

int print_number(uint16_t n) {
    std::printf("%u", unsigned(n));
    return digit_count(n);
}

int print_header(const Chunk* chunk) {
    int width = print_text(chunk->ch_text->tx_fname);
    width += print_text(": line ");
    width += print_number(chunk->ch_first.ps_nl_cnt);
    width += print_text("-");
    width += print_number(static_cast<uint16_t>(chunk->ch_last.ps_nl_cnt - 1));
    return width;
}

// Blocks of the size stdio would use: a chunk is usually a few lines, and
// every run opens two files.
constexpr size_t CHUNK_BLOCK = 4096;

// The files of the two chunks of the run being printed.
static SourceFile chunk_files[2];

// Opens the chunk's file at its first line.  A file that cannot be opened
// or read, or positioned there, has disappeared: its lines print empty.
static SourceFile* open_chunk(const Chunk* chunk, int side) {
    SourceFile* sf = &chunk_files[side];
    const char* name = chunk->ch_text->tx_fname;
    if (source_open(sf, name, chunk->ch_first.ps_fs_pos, CHUNK_BLOCK) == 0)
        std::printf("*** File %s disappeared\n", name);
    return sf;
}

// The next byte of the line, or EOF at the end of the line or the file;
// the line end is consumed.
static int line_char(SourceFile* sf) {
    int c = source_getc(sf);
    if (c == '\n')
        return EOF;
    if (is_crlf(c, source_peek(sf))) {
        source_getc(sf);
        return EOF;
    }
    return c;
}

static void read_column_line(SourceFile* file, char* column) {
    int stored = 0;
    int blanks = 0;
    int c = line_char(file);
    // Leading white space: a tab, or a group of eight blanks, is one blank.
    for (; c == ' ' || c == '\t'; c = line_char(file)) {
        blanks = c == '\t' ? 8 : blanks + 1;
        if (blanks == 8) {
            if (stored < column_width)
                column[stored++] = ' ';
            blanks = 0;
        }
    }
    for (; c != EOF; c = line_char(file))
        if (stored < column_width)
            column[stored++] = c == '\t' ? ' ' : static_cast<char>(c);
    column[stored] = 0;
}

void print_columns(const char* left, const char* right) {
    int printed = 0;
    for (; printed < column_width && left[printed] != 0; ++printed)
        std::putchar(left[printed]);
    for (; printed < column_width; ++printed)
        std::putchar(' ');
    std::fputs(" |", stdout);
    for (int k = 0; k < column_width && right[k] != 0; ++k)
        std::putchar(right[k]);
    std::putchar('\n');
}

static void print_diff_line(SourceFile* file, const char* prefix) {
    std::printf("%s", prefix);
    for (int c = line_char(file); c != EOF && c != 0; c = line_char(file))
        std::putchar(c);
    std::putchar('\n');
}

static void print_heading(const Run* run) {
    const Chunk* c0 = &run->rn_chunk[0];
    const Chunk* c1 = &run->rn_chunk[1];
    if (option_given('d')) {
        print_header(c0);
        std::printf("\n");
        print_header(c1);
        std::printf("\n");
        return;
    }
    int width = print_header(c0);
    for (; width < column_width + 1; ++width)
        std::putchar(' ');
    std::putchar('|');
    ++width;
    width += print_header(c1);
    int digits = digit_count(run->rn_size);
    for (; width < 2 * column_width - digits; ++width)
        std::putchar(' ');
    std::printf("[%u]\n", unsigned(run->rn_size));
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
        std::printf("---\n");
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
    if (left_column == nullptr || right_column == nullptr)
        fatal("out of memory");
    RunCursor cursor;
    Run* run;
    start_runs(&cursor);
    while (next_run(&cursor, &run)) {
        print_run(run);
        std::printf("\n");
        if (std::ferror(stdout))
            check_output();
    }
    end_runs(&cursor);
}
