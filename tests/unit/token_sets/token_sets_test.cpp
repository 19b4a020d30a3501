// Run boundaries from the token strings of a language with BEGIN/END
// ({ and }), parentheses and square brackets: where a run may start, how
// its end is cut back, and the bracket balance of option -f.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/options.h"
#include "lang/token_sets.h"

namespace {

const Token* as_tokens(const char* tokens) {
    return reinterpret_cast<const Token*>(tokens);
}

uint16_t length(const char* tokens) {
    return static_cast<uint16_t>(std::strlen(tokens));
}

uint16_t balanced(const char* tokens) {
    return balanced_prefix(as_tokens(tokens), length(tokens));
}

uint16_t trimmed(const char* tokens) {
    return trim_run_end(as_tokens(tokens), length(tokens));
}

struct Example {
    const char* tokens;
    uint16_t kept;
};

class RunBounds : public testing::Test {
protected:
    void SetUp() override { init_token_sets(); }
};

using TrimRunEnd = RunBounds;
using BalancedPrefix = RunBounds;
using MayStartRun = RunBounds;

}  // namespace

TEST_F(TrimRunEnd, CutsOnlyTrailingTokensThatMayNotEnd) {
    // x, y, ) and ; may end a run; @ { ( [ v and the keyword tokens may not.
    const Example examples[] = {
        {"", 0},
        {"@", 0},
        {"@{([AcCEFilpPrR\x12sTvwW", 0},  // only tokens that may not end
        {"xy", 2},
        {"x@", 1},
        {"x@(v", 1},
        {"x@y", 3},       // a may-not-end token inside the run stays
        {"(x)", 3},
        {"x(y(", 3},
        {"x;", 2},
        {"}", 1},
    };
    for (const Example& e : examples)
        EXPECT_EQ(trimmed(e.tokens), e.kept) << e.tokens;
}

TEST_F(TrimRunEnd, LooksOnlyAtTheGivenLength) {
    EXPECT_EQ(trim_run_end(as_tokens("xy@z"), 3), 2);
    EXPECT_EQ(trim_run_end(as_tokens("x@"), 0), 0);
}

TEST_F(TrimRunEnd, UnderOptionFKeepsTheBalancedPrefix) {
    option_count[uint8_t('f')] = 1;
    const Example examples[] = {
        {"", 0},
        {"xy", 0},       // no closer
        {"x@", 0},
        {"(x)@", 3},     // the may-not-end table is not consulted
        {"()ab", 2},
        {"()a(b)c", 6},  // a later closer balances again: the longer prefix
        {")()", 0},
    };
    for (const Example& e : examples)
        EXPECT_EQ(trimmed(e.tokens), e.kept) << e.tokens;
}

TEST_F(BalancedPrefix, Examples) {
    const Example examples[] = {
        {"", 0},
        {"abc", 0},          // no closing token
        {"((", 0},
        {"()", 2},
        {"()ab", 2},
        {"()a(b)c", 6},
        {"(()", 0},          // the last closer leaves one open
        {"(())", 4},
        {")()", 0},          // a closer first ends the scan
        {"()]()", 2},        // a closer without its opener ends the scan
        {"(]", 0},
        {"([)]", 4},         // pairs are counted separately
        {"{(})", 4},
        {"{a}", 3},          // BEGIN and END are a pair
        {"{[(x)]}y", 7},
        {"[x]{", 3},
    };
    for (const Example& e : examples)
        EXPECT_EQ(balanced(e.tokens), e.kept) << e.tokens;
}

TEST_F(BalancedPrefix, CountersStartAtZeroOnEveryCall) {
    EXPECT_EQ(balanced("(((("), 0);
    EXPECT_EQ(balanced("()"), 2);
    EXPECT_EQ(balanced(")"), 0);
    EXPECT_EQ(balanced("[]"), 2);
}

TEST_F(BalancedPrefix, LooksOnlyAtTheGivenLength) {
    EXPECT_EQ(balanced_prefix(as_tokens("(x)()"), 4), 3);
    EXPECT_EQ(balanced_prefix(as_tokens("()"), 1), 0);
}

TEST_F(MayStartRun, NotOnAClosingTokenOrSemicolon) {
    for (unsigned t = 0; t < 256; ++t) {
        bool refused = t == '}' || t == ')' || t == ']' || t == ';';
        EXPECT_EQ(may_start_run(static_cast<Token>(t)), refused ? 0 : 1) << t;
    }
}

TEST_F(MayStartRun, IndependentOfOptionF) {
    option_count[uint8_t('f')] = 1;
    EXPECT_EQ(may_start_run(')'), 0);
    EXPECT_EQ(may_start_run(';'), 0);
    EXPECT_EQ(may_start_run('('), 1);
    EXPECT_EQ(may_start_run('@'), 1);
}

// The run search asks prepared run ends instead of trim_run_end(); they
// must answer exactly as it does, for every start and length, and the
// search relies on trim_run_end() giving the last place at or before the
// length where the run may end (so that it only grows with the length).
// Random strings of the tokens that matter, in both modes.
namespace {

std::string random_tokens(uint32_t* state, int length) {
    static const char alphabet[] = "@{([)]};xyE";
    std::string tokens;
    for (int k = 0; k < length; ++k) {
        *state = *state * 1103515245u + 12345u;
        tokens += alphabet[(*state >> 16) % (sizeof(alphabet) - 1)];
    }
    return tokens;
}

void check_run_ends(const std::string& text) {
    const Token* tokens = as_tokens(text.c_str());
    const int n = static_cast<int>(text.size());
    ASSERT_TRUE(prepare_run_ends(tokens, static_cast<uint16_t>(n)));
    for (int s = 0; s < n; ++s) {
        uint16_t next_end = 0;  // the first length from len on where a run may end
        for (int len = n - s; len >= 1; --len) {
            uint16_t trimmed = trim_run_end(tokens + s, static_cast<uint16_t>(len));
            if (trimmed == len)
                next_end = static_cast<uint16_t>(len);
            ASSERT_EQ(run_end_at_most(static_cast<uint16_t>(s), static_cast<uint16_t>(len)),
                      trimmed) << text << " from " << s << ", " << len;
            ASSERT_EQ(run_end_at_least(static_cast<uint16_t>(s), static_cast<uint16_t>(len)),
                      next_end) << text << " from " << s << ", " << len;
            for (int shorter = trimmed; shorter < len; ++shorter)
                ASSERT_EQ(trim_run_end(tokens + s, static_cast<uint16_t>(shorter)), trimmed)
                    << text << " from " << s << ", " << shorter;
        }
    }
}

}  // namespace

TEST_F(RunBounds, PreparedRunEndsAnswerAsTrimRunEnd) {
    uint32_t state = 7;
    for (int round = 0; round < 200; ++round)
        check_run_ends(random_tokens(&state, 1 + round % 90));
    check_run_ends("@@@@@@@@");
    check_run_ends("(x(x(x(x");
}

TEST_F(RunBounds, PreparedRunEndsUnderOptionFAnswerAsTrimRunEnd) {
    option_count[uint8_t('f')] = 1;
    uint32_t state = 11;
    for (int round = 0; round < 200; ++round)
        check_run_ends(random_tokens(&state, 1 + round % 90));
    check_run_ends("((()))()[{}]");
    check_run_ends(")(()");
    check_run_ends("(x(x(x(x");
}
