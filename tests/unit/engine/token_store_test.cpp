// The token array, the line table and the pass-1 token stream: growth
// steps, the limits of 59999 tokens and 65000 line ends, and giving up the
// line table when memory runs short or a line is too long.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/fatal.h"
#include "base/storage.h"
#include "lang/scan_input.h"
#include "tokens/line_table.h"
#include "tokens/pass1.h"
#include "tokens/stream.h"
#include "tokens/text_table.h"
#include "tokens/token_array.h"

namespace {

// Bytes of the line table's first request, and the step it grows by; the tests refuse a request by
// its exact size, so this must match what the table asks for.
constexpr size_t LINE_TABLE_BYTES = 1000 * sizeof(LineEntry);

// Storage requests seen, and one size that is refused a number of times.
std::vector<size_t> requests;
// A request is refused only when its size equals refused_size exactly and refusals are left, so a
// test can let one growth step fail and the others pass.
size_t refused_size;
int refusals_left;

// Returning true refuses the request. It is logged before the decision, so refused requests show
// up in the list too.
bool watch_storage(size_t bytes) {
    requests.push_back(bytes);
    if (bytes == refused_size && refusals_left > 0) {
        --refusals_left;
        return true;
    }
    return false;
}

// Starts a new log and installs the hook. Call it after a set-up whose requests should neither be
// logged nor refused; with the defaults it only logs.
void watch(size_t refuse = 0, int times = 0) {
    requests.clear();
    refused_size = refuse;
    refusals_left = times;
    storage_refuses = watch_storage;
}

bool refuse_all(size_t) { return true; }

// Every stored token differs from its neighbours and is never EOL.
Token token_at(unsigned index) { return static_cast<Token>(index % 251 + 1); }

// Starts at the next free index, so calls continue each other: after store_up_to(9999),
// store_up_to(10000) stores one token.
void store_up_to(unsigned last) {
    for (unsigned i = token_limit(); i <= last; ++i) {
        current_token = token_at(i);
        store_token();
    }
}

// Index 0 holds no stored token, so the limit is one past the last index and the check begins at
// 1.
void expect_tokens_kept(unsigned last) {
    ASSERT_EQ(token_limit(), last + 1);
    for (unsigned i = 1; i <= last; ++i)
        ASSERT_EQ(token_array[i], token_at(i)) << "index " << i;
}

// A line end of `tokens` tokens and `bytes` bytes after the previous one.
void line_end(unsigned tokens, int bytes) {
    // The sum wraps at 65536. The 65000 entries of the limit test add about 195000 tokens, so only
    // the difference from the previous line end can be relied on.
    tk_cnt = static_cast<uint16_t>(tk_cnt + tokens);
    fs_pos += bytes;
    // Both counters must have moved on before this call, which records their distance from the
    // previous line end.
    record_line();
}

// The previous values are reset along with the counters. With an old prev_fs_pos of 18, a first
// line of 4 bytes would come out as 4 - 18 = -14. Entries already recorded stay.
void start_file() {
    tk_cnt = 0;
    fs_pos = 0;
    prev_tk_cnt = 0;
    prev_fs_pos = 0;
}

// The pairs repeat only after 350 entries (7 times 50), so entries displaced by a growth step of
// 1000 would be noticed. Every seventh entry has no tokens, like a blank line.
LineEntry entry_for(unsigned i) {
    return {static_cast<uint16_t>(i % 7), static_cast<int16_t>(i % 50 + 1)};
}

// The pattern begins at entry 0 on each call, so expect_entries_kept fits a table filled by a
// single call.
void record_entries(unsigned count) {
    for (unsigned i = 0; i < count; ++i) {
        LineEntry e = entry_for(i);
        line_end(e.le_tk_delta, e.le_fs_delta);
    }
}

void expect_entries_kept(unsigned count) {
    ASSERT_NE(line_table, nullptr);
    ASSERT_EQ(line_count, count);
    for (unsigned i = 0; i < count; ++i) {
        ASSERT_EQ(line_table[i].le_tk_delta, entry_for(i).le_tk_delta) << "entry " << i;
        ASSERT_EQ(line_table[i].le_fs_delta, entry_for(i).le_fs_delta) << "entry " << i;
    }
}

// The storage hook is global, so it is cleared before and after each test; a refusal left behind
// would hit the next test's set-up. The program name is fixed because the fatal messages begin
// with it.
class TokenStore : public testing::Test {
protected:
    void SetUp() override {
        prog_name = "unit";
        storage_refuses = nullptr;
    }
    void TearDown() override { storage_refuses = nullptr; }
};

using TokenArray = TokenStore;
using LineTable = TokenStore;
using Pass1Stream = TokenStore;

}  // namespace

TEST_F(TokenArray, StartsWithIndex1) {
    init_token_array();
    EXPECT_EQ(token_limit(), 1);
}

TEST_F(TokenArray, NoStorageAtSetUpIsFatal) {
    storage_refuses = refuse_all;
    // The statement runs in a child process, which inherits the hook; the exit does not end the
    // test itself. The anchors require the message to be all that is written to stderr.
    EXPECT_EXIT(init_token_array(), testing::ExitedWithCode(1),
                "^unit: out of memory\n$");
}

TEST_F(TokenArray, GrowsWhenThe10000thTokenArrives) {
    watch();
    init_token_array();
    store_up_to(9999);
    // Indices 1 to 9999 and the unused index 0 fill the 10000 places exactly, so no growth is due
    // yet.
    EXPECT_EQ(requests, std::vector<size_t>({10000}));
    store_up_to(10000);
    EXPECT_EQ(requests, std::vector<size_t>({10000, 20000}));
    expect_tokens_kept(10000);
}

TEST_F(TokenArray, Holds59999TokensAndRefusesThe60000th) {
    watch();
    init_token_array();
    store_up_to(59999);
    EXPECT_EQ(requests,
              std::vector<size_t>({10000, 20000, 30000, 40000, 50000, 60000}));
    expect_tokens_kept(59999);
    current_token = 1;
    EXPECT_EXIT(store_token(), testing::ExitedWithCode(1),
                "^unit: TK_INCR causes overflow\n$");
}

TEST_F(TokenArray, FailedGrowthGivesUpTheLineTableAndKeepsTheTokens) {
    init_token_array();
    init_line_table();
    start_file();
    record_entries(5);
    // Only the first try at 20000 is refused. The line table is then given up and the second try
    // succeeds.
    watch(20000, 1);
    store_up_to(10000);
    EXPECT_EQ(line_table, nullptr);
    expect_tokens_kept(10000);
    // Later growth goes on as usual, and the table stays absent.
    store_up_to(20001);
    expect_tokens_kept(20001);
    record_line();
    EXPECT_EQ(line_table, nullptr);
}

TEST_F(TokenArray, GrowthFailingTwiceIsFatal) {
    init_token_array();
    init_line_table();
    store_up_to(9999);
    // Giving up the line table allows one retry; the second refusal leaves nothing more to give
    // up.
    watch(20000, 2);
    current_token = 1;
    EXPECT_EXIT(store_token(), testing::ExitedWithCode(1), "^unit: out of memory\n$");
}

TEST_F(LineTable, NoStorageAtSetUpLeavesItAbsent) {
    watch(LINE_TABLE_BYTES, 1);
    init_line_table();
    EXPECT_EQ(line_table, nullptr);
    start_file();
    record_entries(3);  // nothing to record into, and no message
    EXPECT_EQ(line_table, nullptr);
    EXPECT_EQ(line_count, 0);
}

TEST_F(LineTable, EntriesHoldWhatEachLineAdded) {
    init_line_table();
    start_file();
    line_end(3, 10);
    line_end(0, 1);  // a blank line
    line_end(2, 7);
    start_file();    // the next file starts from 0 again
    line_end(1, 4);
    ASSERT_EQ(line_count, 4);
    const LineEntry expected[] = {{3, 10}, {0, 1}, {2, 7}, {1, 4}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(line_table[i].le_tk_delta, expected[i].le_tk_delta) << i;
        EXPECT_EQ(line_table[i].le_fs_delta, expected[i].le_fs_delta) << i;
    }
}

TEST_F(LineTable, GrowsAtThe1001stEntry) {
    watch();
    init_line_table();
    start_file();
    record_entries(1000);
    // Entries start at index 0, so 1000 of them fit without growth, whereas the token array
    // already grows at its 10000th token.
    EXPECT_EQ(requests, std::vector<size_t>({LINE_TABLE_BYTES}));
    line_end(1, 1);  // the 1001st
    EXPECT_EQ(requests, std::vector<size_t>({LINE_TABLE_BYTES, 2 * LINE_TABLE_BYTES}));
}

TEST_F(LineTable, GrowthKeepsEveryEntry) {
    init_line_table();
    start_file();
    // More than 2000 entries, so the table has to survive more than one growth.
    record_entries(2500);
    expect_entries_kept(2500);
}

TEST_F(LineTable, FailedGrowthGivesItUpSilently) {
    init_line_table();
    start_file();
    record_entries(1000);
    // One refusal is enough here: unlike the token array, the line table is not tried again.
    watch(2 * LINE_TABLE_BYTES, 1);
    line_end(1, 2);
    EXPECT_EQ(line_table, nullptr);
    record_entries(100);
    EXPECT_EQ(line_table, nullptr);
}

TEST_F(LineTable, LineOf32767BytesIsRecorded) {
    init_line_table();
    start_file();
    line_end(1, 32767);
    // The offset reaches 65534 here, but only the length of each line has to fit the signed 16-bit
    // delta.
    line_end(0, 32767);
    ASSERT_NE(line_table, nullptr);
    ASSERT_EQ(line_count, 2);
    EXPECT_EQ(line_table[0].le_fs_delta, 32767);
    EXPECT_EQ(line_table[1].le_fs_delta, 32767);
}

TEST_F(LineTable, LineOf32768BytesGivesItUp) {
    init_line_table();
    start_file();
    line_end(1, 5);
    // One byte more than the delta can hold. The whole table goes, including the entry already
    // recorded for the 5-byte line.
    line_end(1, 32768);
    EXPECT_EQ(line_table, nullptr);
}

TEST_F(LineTable, Holds65000EntriesAndRefusesThe65001st) {
    init_line_table();
    start_file();
    record_entries(65000);
    expect_entries_kept(65000);
    EXPECT_EXIT(line_end(0, 1), testing::ExitedWithCode(1),
                "^unit: NL_INCR causes unsigned integer overflow\n$");
}

TEST_F(LineTable, LineEndsAreNotCountedOnceItIsGone) {
    init_line_table();
    start_file();
    record_entries(10);
    drop_line_table();
    // Far more than the 65000 line ends that are fatal while the table exists; without it they
    // must pass without a message.
    record_entries(70000);
    EXPECT_EQ(line_table, nullptr);
}

// The stream of pass 1 over real files: one entry per line end, and one
// for a last line that holds tokens but has no newline.
namespace {

// Owns a file for the length of a test. The content is written by its size, so NUL bytes reach the
// file, and path() is valid only while the object lives.
class TempFile {
public:
    explicit TempFile(const std::string& content) {
        char name[] = "/tmp/tokalike-unit-XXXXXX";
        int fd = mkstemp(name);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(write(fd, content.data(), content.size()),
                  static_cast<ssize_t>(content.size()));
        close(fd);
        path_ = name;
    }
    ~TempFile() { std::remove(path_.c_str()); }
    const char* path() const { return path_.c_str(); }

private:
    std::string path_;
};

struct Delivered {
    std::vector<Token> tokens;     // every token and EOL, in order
    std::vector<LineEntry> lines;  // the entries recorded for the file
    Text text;
    int opened;
};

// Reads one file as pass 1 does, into fresh tables.
Delivered pass1_of(const char* path) {
    init_token_array();
    init_line_table();
    Delivered d{{}, {}, Text{path, nullptr, 0, 0, 0, 0}, 0};
    d.opened = stream_open(1, &d.text);
    // Runs even if the open failed; the stream must then deliver nothing.
    while (stream_next(1) == 1)
        d.tokens.push_back(current_token);
    stream_close(1, &d.text);
    // The file's entries are the half-open range from tx_nl_start to tx_nl_limit; with equal
    // bounds the table is not touched.
    for (uint16_t i = d.text.tx_nl_start; i < d.text.tx_nl_limit; ++i)
        d.lines.push_back(line_table[i]);
    return d;
}

std::vector<unsigned> tk_deltas(const Delivered& d) {
    std::vector<unsigned> out;
    for (const LineEntry& e : d.lines)
        out.push_back(e.le_tk_delta);
    return out;
}

}  // namespace

TEST_F(Pass1Stream, RecordsOneEntryPerLineEnd) {
    TempFile file("a b\n\nc d e\n");
    Delivered d = pass1_of(file.path());
    EXPECT_EQ(d.opened, 1);
    // EOL is not counted as a token of its line, but the newline counts in its bytes: "a b" gives
    // 2 tokens and 4 bytes.
    EXPECT_EQ(tk_deltas(d), std::vector<unsigned>({2, 0, 3}));
    ASSERT_EQ(d.lines.size(), 3u);
    EXPECT_EQ(d.lines[0].le_fs_delta, 4);
    EXPECT_EQ(d.lines[1].le_fs_delta, 1);
    EXPECT_EQ(d.lines[2].le_fs_delta, 6);
}

TEST_F(Pass1Stream, LastLineWithTokensButNoNewlineGetsALineEnd) {
    TempFile file("a b\nc");
    Delivered d = pass1_of(file.path());
    EXPECT_EQ(tk_deltas(d), std::vector<unsigned>({2, 1}));
    // a, b, EOL, c and an EOL supplied for the unfinished line.
    EXPECT_EQ(d.tokens.size(), 5u);
    EXPECT_EQ(d.tokens.back(), EOL);
}

TEST_F(Pass1Stream, LastLineEndedByNulGetsALineEnd) {
    // The explicit length keeps the text after the NUL, which a plain literal would lose. Reading
    // stops at the NUL, so d adds no token and no line.
    TempFile file(std::string("a\nb c\0d\n", 8));
    Delivered d = pass1_of(file.path());
    EXPECT_EQ(tk_deltas(d), std::vector<unsigned>({1, 2}));
}

TEST_F(Pass1Stream, LastLineOfBlanksGetsNoLineEnd) {
    TempFile file("a\n \t ");
    Delivered d = pass1_of(file.path());
    EXPECT_EQ(tk_deltas(d), std::vector<unsigned>({1}));
}

TEST_F(Pass1Stream, EmptyFileRecordsNothing) {
    TempFile file("");
    Delivered d = pass1_of(file.path());
    // An empty file still counts as opened, which sets it apart from a missing one.
    EXPECT_EQ(d.opened, 1);
    EXPECT_TRUE(d.tokens.empty());
    EXPECT_EQ(d.text.tx_nl_start, d.text.tx_nl_limit);
}

TEST_F(Pass1Stream, MissingFileDeliversNothing) {
    Delivered d = pass1_of("/nonexistent/tokalike-unit");
    EXPECT_EQ(d.opened, 0);
    EXPECT_TRUE(d.tokens.empty());
    EXPECT_EQ(d.text.tx_nl_start, d.text.tx_nl_limit);
}

TEST_F(Pass1Stream, DirectoryCountsAsMissing) {
    Delivered d = pass1_of("/tmp");
    EXPECT_EQ(d.opened, 0);
    EXPECT_TRUE(d.tokens.empty());
    EXPECT_EQ(d.text.tx_nl_start, d.text.tx_nl_limit);
}

TEST_F(Pass1Stream, NoStorageForTheFileListIsFatal) {
    init_token_array();
    init_line_table();
    char one[] = "a.txt", two[] = "b.txt", three[] = "/";
    char* args[] = {one, two, three};
    // Refuses the request for three Text records, made for the three arguments; the tables are set
    // up beforehand so that their requests are not involved.
    watch(3 * sizeof(Text), 1);
    EXPECT_EXIT(pass1(args, 3), testing::ExitedWithCode(1), "^unit: out of memory\n$");
}
