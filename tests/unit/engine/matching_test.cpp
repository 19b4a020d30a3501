// Window hashes and samples, the search without forward references when
// their tables cannot be had, the search under -e with and without its
// list of the positions that reach a partner, and the run store: its
// order and the Positions it registers.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "base/options.h"
#include "base/storage.h"
#include "match/forward_refs.h"
#include "match/run_search.h"
#include "match/run_store.h"
#include "tokens/line_table.h"
#include "tokens/pass1.h"
#include "tokens/token_array.h"

namespace {

// Appends the tokens to token_array; returns the index of the first.
uint16_t store(const std::vector<int>& tokens) {
    uint16_t first = token_limit();
    for (int t : tokens) {
        current_token = static_cast<Token>(t);
        store_token();
    }
    return first;
}

std::vector<::Run*> all_runs() {
    std::vector<::Run*> runs;
    RunCursor cursor;
    ::Run* run = nullptr;
    start_runs(&cursor);
    while (next_run(&cursor, &run))
        runs.push_back(run);
    end_runs(&cursor);
    return runs;
}

}  // namespace

TEST(HashWindow, WorkedValues) {
    init_token_array();
    std::vector<int> ones(24, 1), twohundreds(24, 200), ascending;
    for (int t = 1; t <= 24; ++t)
        ascending.push_back(t);
    uint16_t at_ones = store(ones);
    uint16_t at_twohundreds = store(twohundreds);
    uint16_t at_ascending = store(ascending);
    uint16_t at_short = store({65, 66, 67});

    min_run_size = 24;
    EXPECT_EQ(hash_window(at_ones), 444);
    EXPECT_EQ(hash_window(at_twohundreds), 8646);
    EXPECT_EQ(hash_window(at_ascending), 864);
    min_run_size = 3;
    EXPECT_EQ(hash_window(at_short), 459);
}

// The side-by-side hashing against the reference, on every window of
// generated inputs, for run sizes from 1 to more than the input holds.
TEST(HashWindows, EveryWindowAsTheReferenceHashesIt) {
    init_token_array();
    std::vector<int> tokens;
    uint32_t seed = 2026;
    for (int k = 0; k < 1500; ++k) {  // any byte value, 0 and 255 too
        seed = seed * 1103515245u + 12345u;
        tokens.push_back(static_cast<int>(seed >> 16) & 0xFF);
    }
    for (int k = 0; k < 700; ++k)  // accumulators near their largest
        tokens.push_back(k % 3 == 0 ? 255 : 254);
    for (int k = 0; k < 300; ++k)
        tokens.push_back(1 + k % 24);
    uint16_t first = store(tokens);
    const int stored = static_cast<int>(tokens.size());
    for (int size : {1, 2, 3, 5, 15, 16, 17, 24, 31, 33, 64, 100, 1000, 2499, 2500, 2501, 4000}) {
        min_run_size = static_cast<uint16_t>(size);
        int count = std::max(0, stored - size + 1);
        std::vector<uint16_t> fast(static_cast<size_t>(count) + 1, 0xFFFF);
        hash_windows(first, count, fast.data());
        for (int k = 0; k < count; ++k)
            ASSERT_EQ(fast[k], hash_window(static_cast<uint16_t>(first + k)))
                << "run size " << size << ", window " << k;
        EXPECT_EQ(fast[count], 0xFFFF) << "written past the count";
    }
}

TEST(HashWindows, WorkedValues) {
    init_token_array();
    std::vector<int> ones(24, 1), twohundreds(24, 200), ascending;
    for (int t = 1; t <= 24; ++t)
        ascending.push_back(t);
    uint16_t at_ones = store(ones);
    store(twohundreds);
    store(ascending);
    uint16_t at_short = store({65, 66, 67});
    uint16_t hashes[3];
    min_run_size = 24;
    for (int k = 0; k < 3; ++k)
        hash_windows(static_cast<uint16_t>(at_ones + 24 * k), 1, &hashes[k]);
    EXPECT_EQ(hashes[0], 444);
    EXPECT_EQ(hashes[1], 8646);
    EXPECT_EQ(hashes[2], 864);
    min_run_size = 3;
    hash_windows(at_short, 1, hashes);
    EXPECT_EQ(hashes[0], 459);
}

// Every forward reference is the next entered position (a whole window
// within its file) with the same hash and sample, and first_on_chain()
// finds what a walk along them finds.
TEST(ForwardRefs, NextPositionWithTheSameHashAndSample) {
    std::string dir = testing::TempDir();
    std::vector<std::string> names;
    uint32_t seed = 77;
    for (int f = 0; f < 3; ++f) {
        names.push_back(dir + "/fr" + std::to_string(f) + ".txt");
        std::FILE* file = std::fopen(names.back().c_str(), "w");
        ASSERT_NE(file, nullptr);
        for (int k = 0; k < 400 + 250 * f; ++k) {
            seed = seed * 1103515245u + 12345u;
            std::fputs(k % 50 < 20 ? "so " : (seed >> 20) % 4 == 0 ? "a\n" : "b ", file);
        }
        std::fclose(file);
    }
    std::vector<char*> args;
    for (std::string& name : names)
        args.push_back(name.data());
    init_token_array();
    init_line_table();
    testing::internal::CaptureStdout();
    pass1(args.data(), static_cast<int>(args.size()));
    testing::internal::GetCapturedStdout();
    // Under -e the chains are also laid out as arrays for first_on_chain().
    for (int size : {1, 3, 8}) {
        for (int e_given = 0; e_given <= 1; ++e_given) {
            option_count[static_cast<unsigned char>('e')] = static_cast<uint32_t>(e_given);
            min_run_size = static_cast<uint16_t>(size);
            make_forward_refs();
            ASSERT_NE(forward_ref, nullptr);
            auto entered = [](int j) {
                for (int f = 0; f < n_files; ++f)
                    if (text_table[f].tx_start <= j && j + min_run_size <= text_table[f].tx_limit)
                        return true;
                return false;
            };
            for (int i = 0; i < token_limit(); ++i) {
                int expected = 0;
                if (entered(i))
                    for (int j = i + 1; j < token_limit(); ++j)
                        if (entered(j) && hash_window(static_cast<uint16_t>(j)) ==
                                              hash_window(static_cast<uint16_t>(i)) &&
                            window_sample(static_cast<uint16_t>(j)) ==
                                window_sample(static_cast<uint16_t>(i))) {
                            expected = j;
                            break;
                        }
                ASSERT_EQ(forward_ref[i], expected) << "run size " << size << ", position " << i;
                // chain_reach(): the walk's last position once the chains
                // are laid out (-e), an index past it otherwise.
                uint16_t last = 0;
                for (uint16_t e = forward_ref[i]; e != 0; e = forward_ref[e])
                    last = e;
                if (e_given || last == 0)
                    ASSERT_EQ(chain_reach(static_cast<uint16_t>(i)), last) << "position " << i;
                else
                    ASSERT_GE(chain_reach(static_cast<uint16_t>(i)), last) << "position " << i;
                for (int lo : {i + 1, i + 37, i + 400, int(token_limit())}) {
                    uint16_t walked = forward_ref[i];
                    while (walked != 0 && walked < lo)
                        walked = forward_ref[walked];
                    ASSERT_EQ(first_on_chain(static_cast<uint16_t>(i), static_cast<uint16_t>(std::min(lo, 65535))),
                              walked)
                        << "position " << i << ", from " << lo;
                }
            }
            free_forward_refs();
        }
    }
    for (const std::string& name : names)
        std::remove(name.c_str());
}

TEST(WindowSample, FirstTokenTimes256PlusLastToken) {
    init_token_array();
    uint16_t at = store({5, 9, 7, 3, 250, 1, 251});
    min_run_size = 3;
    EXPECT_EQ(window_sample(at), 5 * 256 + 7);
    EXPECT_EQ(window_sample(at + 1), 9 * 256 + 3);
    EXPECT_EQ(window_sample(at + 4), 250 * 256 + 251);
    min_run_size = 1;
    EXPECT_EQ(window_sample(at + 6), 251 * 256 + 251);
}

// A file of "a b c a b c" read by pass 1 with a run size of 3; the
// storage hook then refuses the allocation of `refused` bytes.
class ForwardRefsRefused : public testing::TestWithParam<const char*> {};

static size_t refused_bytes;

TEST_P(ForwardRefsRefused, NoticeAndTheSearchStillFindsTheRun) {
    char dir_template[] = "/tmp/tokalike-match-XXXXXX";
    ASSERT_NE(mkdtemp(dir_template), nullptr);
    std::string path = std::string(dir_template) + "/r.txt";
    std::FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs("a b c a b c\n", file);
    std::fclose(file);

    min_run_size = 3;
    init_token_array();
    init_line_table();
    char* args[] = {path.data()};
    testing::internal::CaptureStdout();
    pass1(args, 1);
    testing::internal::GetCapturedStdout();

    std::string table = GetParam();
    refused_bytes = table == "hash_table" ? HASH_SIZE * sizeof(uint16_t)
                                          : token_limit() * sizeof(uint16_t);
    storage_refuses = [](size_t bytes) { return bytes == refused_bytes; };
    testing::internal::CaptureStdout();
    make_forward_refs();
    std::string printed = testing::internal::GetCapturedStdout();
    storage_refuses = nullptr;

    EXPECT_EQ(printed,
              ">>> Not enough memory for the hash tables, "
              "this is going to take time!\n\n");
    EXPECT_EQ(forward_ref, nullptr);

    compare_all();
    std::vector<::Run*> runs = all_runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0]->rn_size, 3);
    EXPECT_EQ(runs[0]->rn_chunk[0].ch_first.ps_tk_cnt, 0);
    EXPECT_EQ(runs[0]->rn_chunk[1].ch_first.ps_tk_cnt, 3);
    std::remove(path.c_str());
    rmdir(dir_template);
}

INSTANTIATE_TEST_SUITE_P(Table, ForwardRefsRefused,
                         testing::Values("hash_table", "forward_ref"),
                         [](const auto& info) { return std::string(info.param); });

// Under -e -s the positions of a scanned file whose chain reaches the
// partner are listed, and the list shrinks as the partners move on: four
// files, each sharing a passage with some of the others, give the same
// runs with the list as when its storage is refused and every position
// is scanned.
class ReachingList : public testing::TestWithParam<bool> {};

TEST_P(ReachingList, EveryPairFindsItsRunWithOrWithoutTheList) {
    char dir_template[] = "/tmp/tokalike-match-XXXXXX";
    ASSERT_NE(mkdtemp(dir_template), nullptr);
    const char* texts[] = {"a b c d e f\n", "a b c x x x\n", "q d e f r r\n", "a b c d e f\n"};
    std::vector<std::string> names;
    for (int f = 0; f < 4; ++f) {
        names.push_back(std::string(dir_template) + "/l" + std::to_string(f) + ".txt");
        std::FILE* file = std::fopen(names.back().c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fputs(texts[f], file);
        std::fclose(file);
    }
    std::vector<char*> args;
    for (std::string& name : names)
        args.push_back(name.data());
    min_run_size = 3;
    option_count[static_cast<unsigned char>('e')] = 1;
    option_count[static_cast<unsigned char>('s')] = 1;
    init_token_array();
    init_line_table();
    testing::internal::CaptureStdout();
    pass1(args.data(), static_cast<int>(args.size()));
    testing::internal::GetCapturedStdout();
    make_forward_refs();
    ASSERT_NE(forward_ref, nullptr);
    // The list is the first storage the search asks for.
    static int requests;
    requests = 0;
    if (GetParam())
        storage_refuses = [](size_t) { return requests++ == 0; };
    compare_all();
    storage_refuses = nullptr;
    free_forward_refs();

    // (scanned file, partner, size, first token in each)
    std::vector<std::vector<int>> found;
    for (::Run* r : all_runs())
        found.push_back({static_cast<int>(r->rn_chunk[0].ch_text - text_table),
                         static_cast<int>(r->rn_chunk[1].ch_text - text_table), r->rn_size,
                         r->rn_chunk[0].ch_first.ps_tk_cnt, r->rn_chunk[1].ch_first.ps_tk_cnt});
    std::sort(found.begin(), found.end());
    std::vector<std::vector<int>> expected = {
        {0, 1, 3, 0, 0}, {0, 2, 3, 3, 1}, {0, 3, 6, 0, 0}, {1, 3, 3, 0, 0}, {2, 3, 3, 1, 3}};
    EXPECT_EQ(found, expected);
    for (const std::string& name : names)
        std::remove(name.c_str());
    rmdir(dir_template);
}

INSTANTIATE_TEST_SUITE_P(Storage, ReachingList, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "refused" : "listed"; });

TEST(RunStore, EmptyStoreHandsOutNothing) {
    RunCursor cursor;
    ::Run* untouched = reinterpret_cast<::Run*>(&cursor);
    start_runs(&cursor);
    EXPECT_FALSE(next_run(&cursor, &untouched));
    EXPECT_EQ(untouched, reinterpret_cast<::Run*>(&cursor));
}

// Run sizes in the order they are stored, with a name for the test.
struct StoringOrder {
    const char* name;
    std::vector<int> sizes;
};

static void PrintTo(const StoringOrder& order, std::ostream* out) { *out << order.name; }

// Sizes stored in the given order come out largest first, equal sizes in
// storing order.  The k-th run stored starts at relative index k.
class RunStoreOrder : public testing::TestWithParam<StoringOrder> {};

TEST_P(RunStoreOrder, LargestFirstEqualSizesInStoringOrder) {
    const std::vector<int>& sizes = GetParam().sizes;
    static Text text = {"t", nullptr, 1, 60000, 0, 0};
    std::vector<std::pair<int, int>> expected;  // (size, storing number)
    for (size_t k = 0; k < sizes.size(); ++k) {
        add_run(&text, static_cast<uint16_t>(1 + k), &text,
                static_cast<uint16_t>(30000 + k),
                static_cast<uint16_t>(sizes[k]));
        expected.push_back({sizes[k], static_cast<int>(k)});
    }
    std::stable_sort(expected.begin(), expected.end(),
                     [](const auto& x, const auto& y) { return x.first > y.first; });

    std::vector<std::pair<int, int>> actual;
    for (::Run* run : all_runs())
        actual.push_back({run->rn_size, run->rn_chunk[0].ch_first.ps_tk_cnt});
    EXPECT_EQ(actual, expected);
}

static std::vector<int> mixed_sizes() {
    // Many runs of few distinct sizes, so that the tree rotates often and
    // every size occurs many times.
    std::vector<int> sizes;
    unsigned state = 12345;
    for (int k = 0; k < 500; ++k) {
        state = state * 1103515245u + 12345u;
        sizes.push_back(3 + static_cast<int>((state >> 16) % 10));
    }
    return sizes;
}

static std::vector<int> ramp(int from, int to) {
    std::vector<int> sizes;
    int step = from <= to ? 1 : -1;
    for (int s = from; s != to + step; s += step)
        sizes.push_back(s);
    return sizes;
}

INSTANTIATE_TEST_SUITE_P(
    Orders, RunStoreOrder,
    testing::Values(StoringOrder{"ascending", ramp(1, 100)},
                    StoringOrder{"descending", ramp(100, 1)},
                    StoringOrder{"all_equal", std::vector<int>(60, 24)},
                    StoringOrder{"few_mixed", {5, 9, 5, 7, 9, 5, 12, 7}},
                    StoringOrder{"many_mixed", mixed_sizes()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RunStore, PositionsOfTwoChunksInTwoFiles) {
    static Text t0 = {"x", nullptr, 10, 50, 0, 0};
    static Text t1 = {"y", nullptr, 50, 90, 0, 0};
    add_run(&t0, 13, &t1, 60, 5);
    std::vector<::Run*> runs = all_runs();
    ASSERT_EQ(runs.size(), 1u);
    ::Run* run = runs[0];
    EXPECT_EQ(run->rn_size, 5);

    struct Expect {
        Chunk* chunk;
        Text* text;
        uint16_t first, last;
    } expects[] = {{&run->rn_chunk[0], &t0, 3, 7}, {&run->rn_chunk[1], &t1, 10, 14}};
    for (const Expect& e : expects) {
        EXPECT_EQ(e.chunk->ch_text, e.text);
        EXPECT_EQ(e.chunk->ch_first.ps_type, 0);
        EXPECT_EQ(e.chunk->ch_first.ps_tk_cnt, e.first);
        EXPECT_EQ(e.chunk->ch_last.ps_type, 1);
        EXPECT_EQ(e.chunk->ch_last.ps_tk_cnt, e.last);
        for (const Position* p : {&e.chunk->ch_first, &e.chunk->ch_last}) {
            EXPECT_EQ(p->ps_fs_pos, 0);
            EXPECT_EQ(p->ps_nl_cnt, 1);
        }
        // The start and then the end Position were pushed on the list.
        EXPECT_EQ(e.text->tx_pos, &e.chunk->ch_last);
        EXPECT_EQ(e.chunk->ch_last.ps_next, &e.chunk->ch_first);
        EXPECT_EQ(e.chunk->ch_first.ps_next, nullptr);
    }
}

TEST(RunStore, FourPositionsWhenBothChunksLieInOneFile) {
    static Text t = {"z", nullptr, 1, 100, 0, 0};
    add_run(&t, 2, &t, 20, 4);
    ::Run* run = all_runs().at(0);
    std::vector<const Position*> list;
    for (const Position* p = t.tx_pos; p != nullptr; p = p->ps_next)
        list.push_back(p);
    std::vector<const Position*> expected = {
        &run->rn_chunk[1].ch_last, &run->rn_chunk[1].ch_first,
        &run->rn_chunk[0].ch_last, &run->rn_chunk[0].ch_first};
    EXPECT_EQ(list, expected);
    EXPECT_EQ(run->rn_chunk[0].ch_first.ps_tk_cnt, 1);
    EXPECT_EQ(run->rn_chunk[0].ch_last.ps_tk_cnt, 4);
    EXPECT_EQ(run->rn_chunk[1].ch_first.ps_tk_cnt, 19);
    EXPECT_EQ(run->rn_chunk[1].ch_last.ps_tk_cnt, 22);
}
