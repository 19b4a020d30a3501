// Word tables and the identifier hash.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/token.h"
#include "lang/keywords.h"
#include "lang/scan_input.h"

namespace {

// Sorted in ascending byte order, a prefix before its extensions.
const KeywordRow table[] = {
    {"BEGIN", 11}, {"BY", 12}, {"DO", 13}, {"DOWNTO", 14}, {"ELSE", 0},
    {"END", 16},   {"IF", 17}, {"OR", 18}, {"WHILE", 19},
};
constexpr int rows = sizeof table / sizeof table[0];

Token look(const char* word, const KeywordRow* t = table, int n = rows) {
    return lookup_word(word, static_cast<int>(std::strlen(word)), t, n, 64);
}

Token hash(const std::string& word) {
    return idf_hash(word.data(), static_cast<int>(word.size()));
}

}  // namespace

TEST(LookupWord, EveryRowIsFound) {
    for (int i = 0; i < rows; ++i)
        EXPECT_EQ(look(table[i].kw_word), table[i].kw_token) << table[i].kw_word;
}

TEST(LookupWord, EveryRowIsFoundInEveryPrefixOfTheTable) {
    // Tables of 1 to 9 rows, odd and even, end on different candidates.
    for (int n = 1; n <= rows; ++n)
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(look(table[i].kw_word, table, n), table[i].kw_token)
                << n << " rows, " << table[i].kw_word;
}

TEST(LookupWord, WordsNotInTheTableGiveTheDefault) {
    const char* absent[] = {
        "A",       // before the first row
        "",        // before everything
        "BEGINS",  // after the first row, before the second
        "D",       // a prefix of rows
        "DOW",     // between a row and its extension
        "DOWNTOX", // an extension of a row
        "ENDS", "IFF", "OR ",
        "WHILEX",  // after the last row
        "Z",       // after the last row
        "\xc3\xa9",  // bytes from 128 sort after every ASCII row
        "begin",   // case matters
        "Begin",
    };
    for (const char* word : absent)
        EXPECT_EQ(look(word), 64) << word;
}

TEST(LookupWord, RowWithTokenZeroGivesZero) {
    EXPECT_EQ(look("ELSE"), 0);
}

TEST(LookupWord, OnlyTheGivenLengthOfTheWordCounts) {
    EXPECT_EQ(lookup_word("DOING", 2, table, rows, 64), 13);
    EXPECT_EQ(lookup_word("ENDLESS", 3, table, rows, 64), 16);
    EXPECT_EQ(lookup_word("ENDLESS", 4, table, rows, 64), 64);
}

TEST(LookupWord, DefaultIsTheCallersChoice) {
    EXPECT_EQ(lookup_word("NONE", 4, table, rows, 7), 7);
    EXPECT_EQ(lookup_word("IF", 2, table, rows, 7), 17);
}

TEST(LookupWord, OneRowTable) {
    const KeywordRow one[] = {{"MOD", 33}};
    EXPECT_EQ(look("MOD", one, 1), 33);
    EXPECT_EQ(look("AND", one, 1), 64);
    EXPECT_EQ(look("OR", one, 1), 64);
    EXPECT_EQ(look("MO", one, 1), 64);
}

TEST(LookupWord, BytesAreComparedUnsigned) {
    // In unsigned byte order "\xc3..." comes after "x".
    const KeywordRow high[] = {{"abc", 1}, {"x", 2}, {"\xc3\xa9t\xc3\xa9", 3}, {"\xff", 4}};
    EXPECT_EQ(look("abc", high, 4), 1);
    EXPECT_EQ(look("x", high, 4), 2);
    EXPECT_EQ(look("\xc3\xa9t\xc3\xa9", high, 4), 3);
    EXPECT_EQ(look("\xff", high, 4), 4);
    EXPECT_EQ(look("\xc3", high, 4), 64);
}

TEST(IdfHash, WorkedValues) {
    EXPECT_EQ(idf_hash("a", 1), 98);
    EXPECT_EQ(idf_hash("ab", 2), 40);
    EXPECT_EQ(idf_hash("abc", 3), 178);
    EXPECT_EQ(idf_hash("x", 1), 121);
}

TEST(IdfHash, OnlyTheGivenLengthCounts) {
    EXPECT_EQ(idf_hash("abc", 2), 40);
}

TEST(IdfHash, BytesFrom128AreReadUnsigned) {
    EXPECT_EQ(hash("\xff"), 3);        // 255 mod 253 + 1
    EXPECT_EQ(hash("\xc3\xa9"), 54);   // (2 * 195 + 169) mod 253 + 1
    EXPECT_EQ(hash("\xfc"), 253);      // the largest value
    EXPECT_EQ(hash("\xfd"), 1);        // the smallest value
}

TEST(IdfHash, EveryValueFrom1To253AndNoOther) {
    bool seen[256] = {};
    for (int a = 1; a < 256; ++a)
        for (int b = 1; b < 256; ++b) {
            std::string word{static_cast<char>(a), static_cast<char>(b)};
            Token t = hash(word);
            ASSERT_GE(t, 1);
            ASSERT_LE(t, 253);
            seen[t] = true;
        }
    for (int t = 1; t <= 253; ++t)
        EXPECT_TRUE(seen[t]) << t;
}

TEST(IdfHash, LongWordStaysInRange) {
    std::string word(1 << 20, '\xff');
    Token t = hash(word);
    EXPECT_GE(t, 1);
    EXPECT_LE(t, 253);
    // The value follows the recurrence h = (2h + c) mod 253 over the bytes.
    unsigned h = 0;
    for (unsigned char c : word)
        h = (2 * h + c) % 253;
    EXPECT_EQ(t, h + 1);
}

// The hash by its definition, a byte at a time.
static Token reference_hash(const std::string& word) {
    unsigned h = 0;
    for (unsigned char c : word)
        h = (2 * h + c) % 253;
    return static_cast<Token>(h + 1);
}

// Words of 1 to 70 bytes (values 33 to 255), as the text scanner matches
// them in its buffer, where the hash may read past a word, and as copies
// elsewhere: the same hash, the one of the definition.  The last word
// ends the file, next to the end of the buffer's data.
TEST(IdfHash, WordsInTheScannersBufferAndElsewhere) {
    std::vector<std::string> words;
    uint32_t seed = 4242;
    for (int len = 1; len <= 70; ++len)
        for (int copy = 0; copy < 3; ++copy) {
            std::string word;
            for (int k = 0; k < len; ++k) {
                seed = seed * 1103515245u + 12345u;
                word += static_cast<char>(33 + (seed >> 16) % 223);
            }
            words.push_back(word);
        }
    std::string path = testing::TempDir() + "/idf_words.txt";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    for (size_t k = 0; k < words.size(); ++k)
        std::fprintf(file, "%s%s", words[k].c_str(), k + 1 < words.size() ? (k % 9 ? " " : "\n") : "");
    std::fclose(file);

    ASSERT_EQ(open_input(path.c_str()), 1);
    size_t k = 0;
    while (read_token() == 1) {
        if (current_token == EOL)
            continue;
        ASSERT_LT(k, words.size());
        EXPECT_EQ(current_token, reference_hash(words[k])) << "in the buffer: " << words[k];
        EXPECT_EQ(hash(words[k]), reference_hash(words[k])) << "a copy: " << words[k];
        ++k;
    }
    close_input();
    EXPECT_EQ(k, words.size());
    std::remove(path.c_str());
}
