// The window index of tokalike-batch: the pairs it lists are exactly the
// pairs of files that share a window, checked against a search of every
// pair on small random token lists, whatever the number of threads.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "batch/plan/token_index.h"

namespace {

using Pairs = std::vector<std::pair<int, int>>;

bool any_pair(int, int, const void*) {
    return true;
}

// Files a and b both even or both odd: a rule with a context, as the
// batch's own rules for old files and submissions have.
bool same_parity(int a, int b, const void* context) {
    return (a % 2 == b % 2) == *static_cast<const bool*>(context);
}

FileTokens file_of(std::vector<DisplayToken> tokens) {
    return FileTokens{std::move(tokens), 1, true, false, {}};
}

// Every pair a < b whose lists hold an equal stretch of `window` tokens.
Pairs brute_force(const std::vector<FileTokens>& files, size_t window,
                  bool (*allowed)(int, int, const void*), const void* context) {
    std::vector<std::set<std::vector<DisplayToken>>> windows(files.size());
    for (size_t f = 0; f < files.size(); ++f) {
        const std::vector<DisplayToken>& t = files[f].ft_tokens;
        for (size_t i = 0; i + window <= t.size(); ++i)
            windows[f].insert(std::vector<DisplayToken>(t.begin() + i, t.begin() + i + window));
    }
    Pairs out;
    for (size_t a = 0; a < files.size(); ++a)
        for (size_t b = a + 1; b < files.size(); ++b) {
            bool shared = false;
            for (const auto& w : windows[a])
                if (windows[b].count(w)) {
                    shared = true;
                    break;
                }
            if (shared && allowed(int(a), int(b), context))
                out.emplace_back(int(a), int(b));
        }
    return out;
}

// Files over a small alphabet (so that short windows are shared by
// chance), some holding a passage of another, some shorter than a window.
std::vector<FileTokens> random_class(std::mt19937& rng, int count) {
    std::uniform_int_distribution<int> length(0, 120), letter(0, 5), pick(0, count - 1);
    std::vector<FileTokens> files;
    for (int f = 0; f < count; ++f) {
        std::vector<DisplayToken> t(length(rng));
        for (DisplayToken& x : t)
            x = static_cast<DisplayToken>(0x6161 + letter(rng));
        files.push_back(file_of(std::move(t)));
    }
    for (int k = 0; k < count / 3; ++k) {
        const std::vector<DisplayToken>& from = files[pick(rng)].ft_tokens;
        std::vector<DisplayToken>& to = files[pick(rng)].ft_tokens;
        if (from.size() < 30 || to.size() < 30)
            continue;
        std::copy(from.begin() + 5, from.begin() + 25, to.begin() + 3);
    }
    return files;
}

TEST(TokenIndex, ListsExactlyThePairsThatShareAWindow) {
    std::mt19937 rng(20261222);
    for (int round = 0; round < 40; ++round) {
        std::vector<FileTokens> files = random_class(rng, 2 + round % 17);
        for (uint16_t window : {1, 2, 4, 8, 20, 121}) {
            Pairs expected = brute_force(files, window, any_pair, nullptr);
            for (int jobs : {1, 3, 16})
                EXPECT_EQ(sharing_pairs(files, window, any_pair, nullptr, jobs), expected)
                    << "round " << round << ", window " << window << ", jobs " << jobs;
        }
        for (bool parity : {true, false})
            EXPECT_EQ(sharing_pairs(files, 6, same_parity, &parity, 4),
                      brute_force(files, 6, same_parity, &parity))
                << "round " << round;
    }
}

TEST(TokenIndex, ATemplateInEveryFileLinksEveryPairOnce) {
    std::vector<DisplayToken> shared(50);
    for (size_t i = 0; i < shared.size(); ++i)
        shared[i] = static_cast<DisplayToken>(0x4100 + i);
    std::vector<FileTokens> files;
    for (int f = 0; f < 30; ++f) {
        std::vector<DisplayToken> t = shared;
        t.push_back(static_cast<DisplayToken>(0x7000 + f));
        files.push_back(file_of(std::move(t)));
    }
    Pairs all;
    for (int a = 0; a < 30; ++a)
        for (int b = a + 1; b < 30; ++b)
            all.emplace_back(a, b);
    EXPECT_EQ(sharing_pairs(files, 10, any_pair, nullptr, 4), all);
    // One window longer than the template: each file's last token differs.
    EXPECT_TRUE(sharing_pairs(files, 51, any_pair, nullptr, 4).empty());
}

}  // namespace
