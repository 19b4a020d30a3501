// The names every output of tokalike-batch shows (the table, the
// messages, the HTML view) and the check that decides whether the JSON
// carries a name's exact bytes beside it.
#include <gtest/gtest.h>

#include <string>

#include "batch/text_escape.h"

namespace {

const std::string FFFD = "\xEF\xBF\xBD";

struct Case {
    const char* what;
    std::string in;
    std::string out;
};

TEST(TextEscape, ShownNameCannotPassForAnother) {
    const Case cases[] = {
        {"plain", "class/a.pas", "class/a.pas"},
        {"non-ascii kept", "caf\xC3\xA9.txt", "caf\xC3\xA9.txt"},
        {"backslash doubled", "a\\u202e.txt", "a\\\\u202e.txt"},
        {"newline and tab", "a\nb\tc", "a\\nb\\tc"},
        {"escape byte", "a\x1b[31m", "a\\x1b[31m"},
        {"delete", "a\x7f", "a\\x7f"},
        {"right-to-left override", "a\xE2\x80\xAE" "cod.exe", "a\\u202ecod.exe"},
        {"first and last embedding controls", "\xE2\x80\xAA\xE2\x80\xAE", "\\u202a\\u202e"},
        {"isolates", "\xE2\x81\xA6\xE2\x81\xA9", "\\u2066\\u2069"},
        {"past the isolates", "\xE2\x81\xB0", "\xE2\x81\xB0"},
        {"narrow no-break space is seen", "\xE2\x80\xAF", "\xE2\x80\xAF"},
        {"zero width space", "a\xE2\x80\x8B" "b", "a\\u200bb"},
        {"byte order mark", "\xEF\xBB\xBF" "a", "\\ufeffa"},
        {"C1 control", "\xC2\x85", "\\u0085"},
        {"soft hyphen", "\xC2\xAD", "\\u00ad"},
        {"tag character", "\xF3\xA0\x81\x81", "\\U000e0041"},
        {"cut sequence: one replacement", "a\xE2\x82" "A.txt", "a" + FFFD + "A.txt"},
        {"overlong slash", "a\xC0\xAF" "b", "a" + FFFD + FFFD + "b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shown_name(c.in), c.out) << c.what;
}

TEST(TextEscape, ValidUtf8TellsAWrittenReplacementFromARepairedOne) {
    EXPECT_TRUE(valid_utf8(""));
    EXPECT_TRUE(valid_utf8("a\xC3\xA9" + FFFD));
    EXPECT_FALSE(valid_utf8("a\xE2\x82" "A"));
    // A three-byte maximal subpart is no U+FFFD written as such.
    EXPECT_FALSE(valid_utf8("\xF0\x90\x80" "a"));
    EXPECT_FALSE(valid_utf8("\xC0\xAF"));
}

}  // namespace
