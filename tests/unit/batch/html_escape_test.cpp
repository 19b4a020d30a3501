// The HTML view's escaping: UTF-8 repair as a browser decodes, JSON
// strings that stay inert inside <script>, HTML text, and the line ends
// of the sources it shows.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

#include "batch/report/html/html_escape.h"
#include "batch/report/html/html_source.h"

namespace {

// U+FFFD in UTF-8. The number of copies a case expects is the number of separate repairs.
const std::string FFFD = "\xEF\xBF\xBD";

// `in` and `out` are std::string so that a case can hold a NUL byte, given an explicit length;
// `what` names the case when it fails.
struct Case {
    const char* what;
    std::string in;
    std::string out;
};

// A cut but so far valid prefix gives one replacement: E2 82 before "A" becomes a single U+FFFD.
// In E0 9F 80 the 9F cannot follow E0, so E0 stands alone, and 9F and 80 are then stray
// continuations: three replacements.
TEST(HtmlEscape, Utf8RepairReplacesEachMaximalSubpart) {
    // Literals such as "\xE2\x82" "A" are split because a hex escape takes in every hex digit
    // after it; unsplit, the A would become part of the escape.
    const Case cases[] = {
        {"empty", "", ""},
        {"ascii", "plain text\t1 < 2", "plain text\t1 < 2"},
        {"two-byte", "caf\xC3\xA9", "caf\xC3\xA9"},
        {"three-byte", "\xE2\x82\xAC", "\xE2\x82\xAC"},
        {"four-byte", "\xF0\x9D\x84\x9E", "\xF0\x9D\x84\x9E"},
        {"highest scalar", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
        {"replacement itself", FFFD, FFFD},
        {"lone continuation", "a\x80z", "a" + FFFD + "z"},
        {"two bad bytes", "\xFF\xFE", FFFD + FFFD},
        {"lead past F4", "\xF5\x80", FFFD + FFFD},
        {"overlong two-byte", "\xC0\x80", FFFD + FFFD},
        {"overlong three-byte", "\xE0\x9F\x80", FFFD + FFFD + FFFD},
        {"overlong four-byte", "\xF0\x8F\xBF\xBF", FFFD + FFFD + FFFD + FFFD},
        {"surrogate", "\xED\xA0\x80", FFFD + FFFD + FFFD},
        {"above U+10FFFF", "\xF4\x90\x80\x80", FFFD + FFFD + FFFD + FFFD},
        {"cut at the end", "x\xE2\x82", "x" + FFFD},
        {"cut four-byte", "\xF0\x9D\x84", FFFD},
        {"cut before ascii", "\xE2\x82" "A", FFFD + "A"},
        {"cut before a lead", "\xC3\xE2\x82\xAC", FFFD + "\xE2\x82\xAC"},
        {"bad second of two", "a\xC3(b", "a" + FFFD + "(b"},
        {"nul kept", std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf8_repair(c.in), c.out) << c.what;
}

TEST(HtmlEscape, JsonStringIsInertInsideScript) {
    const Case cases[] = {
        {"plain", "abc", "\"abc\""},
        {"quote and backslash", "a\"b\\c", "\"a\\\"b\\\\c\""},
        {"end tag", "</script>", "\"\\u003c/script\\u003e\""},
        {"comment opener", "<!--", "\"\\u003c!--\""},
        {"ampersand", "&amp;", "\"\\u0026amp;\""},
        {"line ends and tab", "\n\t\r", "\"\\n\\t\\r\""},
        {"control bytes", std::string("\0\x1f", 2), "\"\\u0000\\u001f\""},
        {"delete kept", "\x7f", "\"\x7f\""},
        {"line separators", "\xE2\x80\xA8\xE2\x80\xA9", "\"\\u2028\\u2029\""},
        {"non-ascii kept", "\xC3\xA9", "\"\xC3\xA9\""},
        {"invalid repaired", "a\xFF", "\"a" + FFFD + "\""},
    };
    for (const Case& c : cases) {
        std::string out;
        // The expected strings include the surrounding quotes, which the function adds itself.
        append_json_string(out, c.in);
        EXPECT_EQ(out, c.out) << c.what;
    }
}

// Both kinds of quote are escaped as well, which matters inside a quoted attribute value.
TEST(HtmlEscape, HtmlTextHasNoMarkup) {
    const Case cases[] = {
        {"plain", "a b", "a b"},
        {"tag", "<a href=\"x\">'&'</a>",
         "&lt;a href=&quot;x&quot;&gt;&#39;&amp;&#39;&lt;/a&gt;"},
        {"invalid repaired", "\xC3(", FFFD + "("},
    };
    for (const Case& c : cases) {
        std::string out;
        append_html_text(out, c.in);
        EXPECT_EQ(out, c.out) << c.what;
    }
}

// In "a\r\r\n" only the second return stands before the line feed, so the result still ends in
// \r\n; a second pass would change it again.
TEST(HtmlSource, OnlyTheReturnBeforeALineFeedIsDropped) {
    const Case cases[] = {
        {"crlf lines", "a\r\nb\r\n", "a\nb\n"},
        {"lone return kept", "a\rb\n", "a\rb\n"},
        {"return pair", "a\r\r\n", "a\r\n"},
        {"return at the end", "a\r", "a\r"},
        {"no line end", "abc", "abc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(drop_crlf_returns(c.in), c.out) << c.what;
}

TEST(HtmlSource, ReadsAFileAndNamesWhyNot) {
    // A writable array, since mkstemp puts the real name over the X's.
    char path[] = "/tmp/tokalike-html-source-XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    const char bytes[] = "one\r\ntwo\xFF\r\n";
    // The size less one leaves out the literal's closing NUL.
    ASSERT_EQ(write(fd, bytes, sizeof bytes - 1), static_cast<ssize_t>(sizeof bytes - 1));
    close(fd);
    std::string got, error;
    EXPECT_TRUE(read_source_bytes(path, &got, &error));
    EXPECT_EQ(drop_crlf_returns(got), "one\ntwo\xFF\n");  // repaired later, when escaped
    // Removing the file turns the same path into the missing-file case below.
    std::remove(path);

    EXPECT_FALSE(read_source_bytes(path, &got, &error));
    EXPECT_EQ(error, "No such file or directory");
    // On Linux a directory can be opened for reading and only the read fails, so checking the open
    // alone would not give this error.
    EXPECT_FALSE(read_source_bytes("/tmp", &got, &error));
    EXPECT_EQ(error, "Is a directory");
}

}  // namespace
