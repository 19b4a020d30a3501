// Identifier hash values.
#include <gtest/gtest.h>

#include "lang/keywords.h"

TEST(IdfHash, WorkedValues) {
    // Both one-byte cases are the byte value plus 1: 'a', 97, gives 98.
    EXPECT_EQ(idf_hash("a", 1), 98);
    EXPECT_EQ(idf_hash("ab", 2), 40);
    EXPECT_EQ(idf_hash("abc", 3), 178);
    EXPECT_EQ(idf_hash("x", 1), 121);
}
