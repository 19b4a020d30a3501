// Pass 2 (sorting the Positions, settling them on their lines, and its
// two messages) and pass 3 (the heading arithmetic, and a file that is
// gone by the time its lines are printed).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "base/options.h"
#include "match/run_search.h"
#include "match/run_store.h"
#include "report/pass2.h"
#include "report/pass3.h"
#include "tokens/line_table.h"
#include "tokens/pass1.h"
#include "tokens/text_table.h"
#include "tokens/token_array.h"

namespace {

// The files of a test, f0.txt, f1.txt, ... in a fresh directory; pass 1
// keeps pointers to the names, so they live as long as the process.
std::string directory;
std::vector<std::string> paths;
std::vector<char*> args;

// Removes the files and their directory when the process ends.
struct RemoveFiles {
    ~RemoveFiles() {
        for (const std::string& path : paths)
            std::remove(path.c_str());
        if (!directory.empty())
            rmdir(directory.c_str());
    }
} remove_files;

void write_file(const std::string& path, const std::string& content) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(content.data(), 1, content.size(), file);
    std::fclose(file);
}

// Writes the files, reads them through pass 1 and finds every run of at
// least three tokens.  With `rescan` the line table is given up before
// pass 1, so pass 2 scans the files again instead of replaying it.
void read_and_match(const std::vector<std::string>& contents, bool rescan) {
    char dir_template[] = "/tmp/tokalike-report-XXXXXX";
    ASSERT_NE(mkdtemp(dir_template), nullptr);
    directory = dir_template;
    paths.clear();
    for (size_t k = 0; k < contents.size(); ++k) {
        paths.push_back(std::string(dir_template) + "/f" + std::to_string(k) + ".txt");
        write_file(paths.back(), contents[k]);
    }
    args.clear();
    for (std::string& path : paths)
        args.push_back(path.data());

    min_run_size = 3;
    init_token_array();
    init_line_table();
    if (rescan)
        drop_line_table();
    testing::internal::CaptureStdout();
    pass1(args.data(), static_cast<int>(args.size()));
    testing::internal::GetCapturedStdout();
    compare_all();
}

Run* only_run() {
    RunCursor cursor;
    ::Run* run = nullptr;
    start_runs(&cursor);
    EXPECT_TRUE(next_run(&cursor, &run));
    ::Run* more = nullptr;
    EXPECT_FALSE(next_run(&cursor, &more));
    end_runs(&cursor);
    return run;
}

std::string run_pass2() {
    testing::internal::CaptureStdout();
    pass2();
    return testing::internal::GetCapturedStdout();
}

// Line number and offset pass 2 gave a Position.
struct Place {
    int nl_cnt;
    int fs_pos;
    bool operator==(const Place&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Place& place) {
    return out << "line " << place.nl_cnt << " offset " << place.fs_pos;
}

Place place(const Position& p) { return {p.ps_nl_cnt, p.ps_fs_pos}; }

}  // namespace

// Replay of the line table and re-scan of the files must agree.
class Pass2Lines : public testing::TestWithParam<bool> {};

TEST_P(Pass2Lines, StartOnItsLineEndOnTheNextOne) {
    // Line 1 "a b", line 2 empty, line 3 "c d e": the chunk from b to d.
    read_and_match({"a b\n\nc d e\n", "b c d\n"}, GetParam());
    ::Run* run = only_run();
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run_pass2(), "");
    EXPECT_EQ(place(run->rn_chunk[0].ch_first), (Place{1, 0}));
    EXPECT_EQ(place(run->rn_chunk[0].ch_last), (Place{4, 11}));
    EXPECT_EQ(place(run->rn_chunk[1].ch_first), (Place{1, 0}));
    EXPECT_EQ(place(run->rn_chunk[1].ch_last), (Place{2, 6}));
}

TEST_P(Pass2Lines, LastLineWithoutNewlineIsSettledAndNotModified) {
    read_and_match({"x\nd e f", "d e f\n"}, GetParam());
    ::Run* run = only_run();
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run_pass2(), "");
    EXPECT_EQ(place(run->rn_chunk[0].ch_first), (Place{2, 2}));
    EXPECT_EQ(place(run->rn_chunk[0].ch_last), (Place{3, 7}));
}

INSTANTIATE_TEST_SUITE_P(Stream, Pass2Lines, testing::Values(false, true),
                         [](const auto& info) {
                             return std::string(info.param ? "rescan" : "replay");
                         });

TEST(Pass2, FileGoneBeforeRescanDisappearedAndModified) {
    read_and_match({"a b c\n", "a b c\n"}, true);
    ::Run* run = only_run();
    ASSERT_NE(run, nullptr);
    std::remove(paths[1].c_str());
    EXPECT_EQ(run_pass2(), "*** File " + paths[1] + " disappeared\n"
                           "*** File " + paths[1] + " modified\n");
    EXPECT_EQ(place(run->rn_chunk[0].ch_first), (Place{1, 0}));
    EXPECT_EQ(place(run->rn_chunk[0].ch_last), (Place{2, 6}));
    EXPECT_EQ(place(run->rn_chunk[1].ch_first), (Place{1, 0}));
    EXPECT_EQ(place(run->rn_chunk[1].ch_last), (Place{1, 0}));
}

TEST(Pass2, FileShortenedBeforeRescanModifiedOnce) {
    read_and_match({"a b c\nd e f\n", "x\nd e f\n"}, true);
    ::Run* run = only_run();
    ASSERT_NE(run, nullptr);
    write_file(paths[1], "x\nd e\n");
    EXPECT_EQ(run_pass2(), "*** File " + paths[1] + " modified\n");
    EXPECT_EQ(place(run->rn_chunk[0].ch_first), (Place{2, 6}));
    EXPECT_EQ(place(run->rn_chunk[0].ch_last), (Place{3, 12}));
    // f1 is no longer the file that pass 1 read (its size and time
    // differ), so none of its lines is taken for the run's: its chunk
    // keeps line 1 and offset 0 at both ends.
    EXPECT_EQ(place(run->rn_chunk[1].ch_first), (Place{1, 0}));
    EXPECT_EQ(place(run->rn_chunk[1].ch_last), (Place{1, 0}));
}

TEST(Pass2, ReplayDoesNotNoticeAFileThatIsGone) {
    read_and_match({"a b c\n", "a b c\n"}, false);
    ::Run* run = only_run();
    ASSERT_NE(run, nullptr);
    std::remove(paths[1].c_str());
    EXPECT_EQ(run_pass2(), "");
    EXPECT_EQ(place(run->rn_chunk[1].ch_first), (Place{1, 0}));
    EXPECT_EQ(place(run->rn_chunk[1].ch_last), (Place{2, 6}));
}

// A file removed after pass 2, or replaced by a directory: the message
// comes between the heading and the body, and the chunk's lines come out
// empty.  With -n no file is opened, so nothing is said.
struct GoneLayout {
    char option;  // 0 for none
    std::string body;
    bool directory;  // a directory takes the file's place
};

static void PrintTo(const GoneLayout& layout, std::ostream* out) {
    *out << (layout.option ? layout.option : '0') << (layout.directory ? " dir" : "");
}

class Pass3FileGone : public testing::TestWithParam<GoneLayout> {};

TEST_P(Pass3FileGone, MessageAndEmptyLines) {
    read_and_match({"a b c\n", "a b c\n"}, false);
    EXPECT_EQ(run_pass2(), "");
    std::remove(paths[1].c_str());
    if (GetParam().directory) {
        ASSERT_EQ(mkdir(paths[1].c_str(), 0700), 0);
    }
    if (GetParam().option != 0)
        option_count[static_cast<unsigned char>(GetParam().option)] = 1;
    testing::internal::CaptureStdout();
    pass3();
    std::string printed = testing::internal::GetCapturedStdout();

    std::string gone = "*** File " + paths[1] + " disappeared\n";
    std::string heading;
    if (GetParam().option == 'd') {
        heading = paths[0] + ": line 1-1\n" + paths[1] + ": line 1-1\n";
    } else {
        // Both headings are longer than a column: nothing is padded.
        heading = paths[0] + ": line 1-1|" + paths[1] + ": line 1-1[3]\n";
    }
    std::string body = GetParam().body;
    if (GetParam().option == 'n')
        EXPECT_EQ(printed, heading + "\n");
    else
        EXPECT_EQ(printed, heading + gone + body + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Layout, Pass3FileGone,
    testing::Values(GoneLayout{0, "a b c" + std::string(33, ' ') + " |\n", false},
                    GoneLayout{'d', "<a b c\n---\n>\n", false},
                    GoneLayout{'n', "", false},
                    GoneLayout{0, "a b c" + std::string(33, ' ') + " |\n", true},
                    GoneLayout{'d', "<a b c\n---\n>\n", true}),
    [](const auto& info) {
        return std::string(info.param.option == 'd'   ? "diff"
                           : info.param.option == 'n' ? "headings"
                                                      : "side_by_side") +
               (info.param.directory ? "_directory" : "");
    });

// A file that can no longer be positioned at its chunk's first line, here
// a named pipe put in its place, has disappeared like a missing one: its
// lines come out empty, and nothing is printed from another place (the
// pipe holds a line that would show).
TEST(Pass3, FileThatCannotBePositionedHasDisappeared) {
    read_and_match({"a b c\n", "x\na b c\n"}, false);
    EXPECT_EQ(run_pass2(), "");
    std::remove(paths[1].c_str());
    ASSERT_EQ(mkfifo(paths[1].c_str(), 0600), 0);
    // Open for reading and writing, so that opening it again for reading
    // does not wait for a writer.
    int pipe_fd = open(paths[1].c_str(), O_RDWR);
    ASSERT_GE(pipe_fd, 0);
    ASSERT_EQ(write(pipe_fd, "wrong place\n", 12), 12);
    testing::internal::CaptureStdout();
    pass3();
    std::string printed = testing::internal::GetCapturedStdout();
    close(pipe_fd);
    EXPECT_EQ(printed, paths[0] + ": line 1-1|" + paths[1] + ": line 2-2[3]\n" +
                           "*** File " + paths[1] + " disappeared\n" + "a b c" +
                           std::string(33, ' ') + " |\n\n");
}

// A file rewritten at the same size within the clock tick that stamped it
// keeps its identity: here the old time is put back to the nanosecond, as
// a coarse clock would leave it.  The file was written just before pass 1
// read it, so its bytes were summed then; whether pass 3 holds it whole
// or (larger than what it holds) reads it chunk by chunk, the sum tells.
class Pass3SameIdentity : public testing::TestWithParam<bool> {};

TEST_P(Pass3SameIdentity, RewriteAtTheSameSizeAndTimeIsModified) {
    const bool large = GetParam();
    // Blank lines, over a MiB of them: more than pass 3 holds.
    std::string filler;
    for (int k = 0; large && k < 1100; ++k)
        filler += std::string(999, ' ') + "\n";
    read_and_match({"a b c\n", "x\na b c\n" + filler}, false);
    EXPECT_EQ(run_pass2(), "");
    struct stat before;
    ASSERT_EQ(stat(paths[1].c_str(), &before), 0);
    int fd = open(paths[1].c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, "y\np q r\n", 8), 8);
    close(fd);
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, paths[1].c_str(), times, 0), 0);
    testing::internal::CaptureStdout();
    pass3();
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed, paths[0] + ": line 1-1|" + paths[1] + ": line 2-2[3]\n" +
                           "*** File " + paths[1] + " modified\n" + "a b c" +
                           std::string(33, ' ') + " |\n\n");
}

INSTANTIATE_TEST_SUITE_P(Held, Pass3SameIdentity, testing::Values(false, true),
                         [](const auto& info) {
                             return std::string(info.param ? "chunk_by_chunk" : "whole");
                         });

TEST(SortPositions, AscendingByTokenEqualOnesKeepTheirOrder) {
    // Token indices above 32767 are compared as unsigned numbers.
    const uint16_t tokens[] = {5, 2, 5, 0, 40000, 2, 7, 5};
    Position positions[8] = {};
    Position* list = nullptr;
    for (int k = 7; k >= 0; --k) {
        positions[k].ps_tk_cnt = tokens[k];
        positions[k].ps_next = list;
        list = &positions[k];
    }
    sort_positions(&list);
    std::vector<Position*> order;
    for (Position* p = list; p != nullptr; p = p->ps_next)
        order.push_back(p);
    std::vector<Position*> expected = {&positions[3], &positions[1], &positions[5],
                                       &positions[0], &positions[2], &positions[7],
                                       &positions[6], &positions[4]};
    EXPECT_EQ(order, expected);

    Position* empty = nullptr;
    sort_positions(&empty);
    EXPECT_EQ(empty, nullptr);
}

// Lists long enough to be distributed by token index, not merged: in
// ascending order, equal ones in their order, whatever the keys.
TEST(SortPositions, LongListsAsAStableSortOrdersThem) {
    for (int keys : {1, 3, 700, 60000}) {
        std::vector<Position> positions(5000);
        uint32_t seed = static_cast<uint32_t>(keys);
        for (Position& p : positions) {
            seed = seed * 1103515245u + 12345u;
            p.ps_tk_cnt = static_cast<uint16_t>((seed >> 8) % keys);
        }
        Position* list = nullptr;
        for (size_t k = positions.size(); k-- > 0;) {
            positions[k].ps_next = list;
            list = &positions[k];
        }
        std::vector<Position*> expected;
        for (Position& p : positions)
            expected.push_back(&p);
        std::stable_sort(expected.begin(), expected.end(),
                         [](const Position* a, const Position* b) { return a->ps_tk_cnt < b->ps_tk_cnt; });
        sort_positions(&list);
        std::vector<Position*> order;
        for (Position* p = list; p != nullptr; p = p->ps_next)
            order.push_back(p);
        EXPECT_EQ(order, expected) << keys << " keys";
    }
}

TEST(DigitCount, OneToFiveDigits) {
    const struct {
        uint16_t n;
        int digits;
    } cases[] = {{0, 1}, {9, 1}, {10, 2}, {99, 2}, {100, 3},
                 {9999, 4}, {10000, 5}, {65535, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(digit_count(c.n), c.digits) << c.n;
}

TEST(PrintHeader, NameAndLineRangeWithItsWidth) {
    static Text text = {"dir/x.txt", nullptr, 1, 1, 0, 0};
    Chunk chunk = {};
    chunk.ch_text = &text;
    chunk.ch_first.ps_nl_cnt = 9;
    chunk.ch_last.ps_nl_cnt = 101;
    testing::internal::CaptureStdout();
    int width = print_header(&chunk);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "dir/x.txt: line 9-100");
    EXPECT_EQ(width, 21);
}
