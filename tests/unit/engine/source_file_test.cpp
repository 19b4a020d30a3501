// Failures while a file is read: an I/O error after the file was opened
// ends the program in every pass that reads it, naming the file, and a
// file whose offsets would pass 32 bits is refused while it is scanned.
// The I/O error is made through the test hook of base/source_file.h, at
// a chosen offset, since no file on disk fails on demand.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "base/options.h"
#include "base/source_file.h"
#include "lang/scan_input.h"
#include "match/forward_refs.h"
#include "match/run_search.h"
#include "report/pass2.h"
#include "report/pass3.h"
#include "tokens/line_table.h"
#include "tokens/pass1.h"
#include "tokens/token_array.h"

namespace {

std::string make_file(const std::string& content) {
    char name[] = "/tmp/tokalike-source-XXXXXX";
    int fd = mkstemp(name);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(write(fd, content.data(), content.size()),
              static_cast<ssize_t>(content.size()));
    close(fd);
    return name;
}

// Lines of words, more than one scanner block (64 KiB) in all.
std::string long_text() {
    std::string text;
    for (int line = 0; text.size() < 100000; ++line)
        text.append("alpha beta gamma ").append(std::to_string(line % 7)).append("\n");
    return text;
}

int64_t failing_offset;
bool fail_from_offset(int64_t offset) { return offset >= failing_offset; }

void read_all(std::string* path) {
    char* args[] = {path->data()};
    init_token_array();
    init_line_table();
    pass1(args, 1);
}

}  // namespace

TEST(ReadError, InPass1EndsTheRunNamingTheFile) {
    std::string path = make_file(long_text());
    failing_offset = 65536;
    source_read_fails = fail_from_offset;
    EXPECT_EXIT(read_all(&path), testing::ExitedWithCode(1),
                "^: file " + path + ": read error\n$");
    std::remove(path.c_str());
}

TEST(ReadError, InTheTokenDisplayEndsIt) {
    std::string path = make_file(long_text());
    failing_offset = 65536;
    source_read_fails = fail_from_offset;
    EXPECT_EXIT(
        {
            open_input(path.c_str());
            while (read_token() == 1) {
            }
        },
        testing::ExitedWithCode(1), "file " + path + ": read error");
    std::remove(path.c_str());
}

TEST(ReadError, InPass3EndsTheReport) {
    // One run of the whole first file, which is longer than a block of
    // pass 3 (4 KiB), copied into the second.
    std::string text;
    for (int k = 0; text.size() < 6000; ++k)
        text.append("w").append(std::to_string(k)).append("\n");
    std::string first = make_file(text);
    std::string shifted = "x\n";
    shifted.append(text);
    std::string second = make_file(shifted);
    char* args[] = {first.data(), second.data()};
    min_run_size = 10;
    init_token_array();
    init_line_table();
    testing::internal::CaptureStdout();
    pass1(args, 2);
    make_forward_refs();
    compare_all();
    pass2();
    testing::internal::GetCapturedStdout();
    failing_offset = 4096;
    source_read_fails = fail_from_offset;
    EXPECT_EXIT(pass3(), testing::ExitedWithCode(1),
                "file " + first + ": read error");
    std::remove(first.c_str());
    std::remove(second.c_str());
}

TEST(ReadError, AtTheFirstReadTheFileCannotBeOpened) {
    // A directory opens but fails at its first read: it reads as empty.
    // The reader's buffer lives until exit, as the engine's readers do.
    static SourceFile file;
    EXPECT_EQ(source_open(&file, "/tmp", 0, 4096), 0);
    EXPECT_EQ(source_getc(&file), EOF);
    source_close(&file);
}

TEST(FileSize, OffsetsPast32BitsAreRefused) {
    // The scanner's offsets are 32 bits: a file must end by 2^31 - 1.
    // Such a file is not written here; the input is moved to just below
    // the limit instead, and the next block passes it.
    std::string path = make_file(std::string(70000, ' ') + "alpha\n");
    open_input(path.c_str());
    scan_in.si_src.sf_base = INT32_MAX - 65536;
    EXPECT_EXIT(
        {
            while (read_token() == 1) {
            }
        },
        testing::ExitedWithCode(1),
        "file " + path + ": too large \\(more than 2147483647 bytes\\)");
    close_input();
    std::remove(path.c_str());
}
