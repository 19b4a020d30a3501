// Bracket balance under -f.
#include <gtest/gtest.h>

#include <cstring>

#include "driver/options.h"
#include "lang/run_bounds.h"

static uint16_t balanced(const char* tokens) {
    return balanced_prefix(reinterpret_cast<const Token*>(tokens),
                           static_cast<uint16_t>(std::strlen(tokens)));
}

TEST(BalancedPrefix, PairsAreCountedSeparately) {
    init_token_sets();
    EXPECT_EQ(balanced("([)]"), 4);
    EXPECT_EQ(balanced("(()"), 0);
}
