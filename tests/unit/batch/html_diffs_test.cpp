// What differs inside a passage, from token places made by hand: the
// passage found where pg_at says or, when the tokens disagree there, on
// its first lines; nothing when they agree nowhere; places outside the
// bytes skipped; columns in UTF-16 code units of the repaired line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch/report/html/html_diffs.h"

namespace {

// Places for the words of bytes, one line, each word a name unless it
// begins with a digit; every token has the value 64, as names and
// numbers share one token in most front ends.
FilePlaces places_of(const std::string& bytes) {
    FilePlaces f{{}, true};
    uint32_t line = 1;
    for (size_t i = 0; i < bytes.size();) {
        if (bytes[i] == '\n') {
            ++line;
            ++i;
            continue;
        }
        if (bytes[i] == ' ') {
            ++i;
            continue;
        }
        size_t end = bytes.find_first_of(" \n", i);
        if (end == std::string::npos)
            end = bytes.size();
        char kind = bytes[i] >= '0' && bytes[i] <= '9' ? PLACE_LITERAL : PLACE_NAME;
        f.fp_tokens.push_back(TokenPlace{line, static_cast<int32_t>(i),
                                         static_cast<uint32_t>(end - i), 64, kind});
        i = end;
    }
    return f;
}

Passage passage(uint16_t first_a, uint16_t first_b, uint32_t tokens, uint32_t at_a, uint32_t at_b) {
    return Passage{{first_a, first_b}, {first_a, first_b}, tokens, false, false, tokens, {at_a, at_b}};
}

TEST(HtmlDiffs, RenamesOnceInOrderAndLiteralsMarked) {
    std::string a = "count x count 10\n", b = "total x total 12\n";
    FilePlaces pa = places_of(a), pb = places_of(b);
    PassageDiff d = passage_diff({&pa, &a}, {&pb, &b}, passage(1, 1, 4, 0, 0));
    ASSERT_TRUE(d.pd_aligned);
    ASSERT_EQ(d.pd_renames.size(), 1u);
    EXPECT_EQ(d.pd_renames[0].first, "count");
    EXPECT_EQ(d.pd_renames[0].second, "total");
    EXPECT_EQ(d.pd_literals, 1u);
    ASSERT_EQ(d.pd_marks[0].size(), 1u);
    EXPECT_EQ(d.pd_marks[0][0].tm_line, 1u);
    EXPECT_EQ(d.pd_marks[0][0].tm_column, 14u);
    EXPECT_EQ(d.pd_marks[1][0].tm_length, 2u);
}

// A name against a number is a changed literal, not a rename.
TEST(HtmlDiffs, NameAgainstNumberIsALiteral) {
    std::string a = "x y\n", b = "x 5\n";
    FilePlaces pa = places_of(a), pb = places_of(b);
    PassageDiff d = passage_diff({&pa, &a}, {&pb, &b}, passage(1, 1, 2, 0, 0));
    EXPECT_TRUE(d.pd_renames.empty());
    EXPECT_EQ(d.pd_literals, 1u);
}

// pg_at off by one on side b (the file gained a token before the run):
// the passage is found on its first lines instead.
TEST(HtmlDiffs, FoundOnTheFirstLinesWhenPgAtDisagrees) {
    std::string a = "p q r\n", b = "p q r\n";
    FilePlaces pa = places_of(a), pb = places_of(b);
    pb.fp_tokens[0].tp_token = 1;
    pb.fp_tokens[1].tp_token = 1;
    pa.fp_tokens[0].tp_token = 2;
    PassageDiff d = passage_diff({&pa, &a}, {&pb, &b}, passage(1, 1, 1, 0, 0));
    EXPECT_TRUE(d.pd_aligned);
    PassageDiff none = passage_diff({&pa, &a}, {&pb, &b}, passage(1, 1, 3, 0, 0));
    EXPECT_FALSE(none.pd_aligned);
    EXPECT_EQ(none.pd_literals, 0u);
}

// A place beyond the bytes (the file was cut since) marks nothing; a
// place without a span neither.
TEST(HtmlDiffs, PlacesOutsideTheBytesSkipped) {
    std::string a = "abc 1\n", b = "xyz 2\n";
    FilePlaces pa = places_of(a), pb = places_of(b);
    pa.fp_tokens[0].tp_length = 100;
    pb.fp_tokens[1].tp_offset = -1;
    pb.fp_tokens[1].tp_length = 0;
    PassageDiff d = passage_diff({&pa, &a}, {&pb, &b}, passage(1, 1, 2, 0, 0));
    EXPECT_TRUE(d.pd_aligned);
    EXPECT_TRUE(d.pd_renames.empty());
    EXPECT_EQ(d.pd_literals, 0u);
}

// Before the literal: an emoji (two code units), an ill-formed byte (one
// U+FFFD) and a second line; the column counts what the page holds.
TEST(HtmlDiffs, ColumnsInUtf16CodeUnitsOfTheRepairedLine) {
    std::string a = "first\n\xF0\x9F\x98\x80\xE2\x82 7\n", b = "first\n\xF0\x9F\x98\x80\xE2\x82 8\n";
    FilePlaces pa = places_of(a), pb = places_of(b);
    PassageDiff d = passage_diff({&pa, &a}, {&pb, &b}, passage(1, 1, 3, 0, 0));
    ASSERT_EQ(d.pd_marks[0].size(), 1u);
    EXPECT_EQ(d.pd_marks[0][0].tm_line, 2u);
    EXPECT_EQ(d.pd_marks[0][0].tm_column, 4u);
    EXPECT_EQ(d.pd_marks[0][0].tm_length, 1u);
}

TEST(HtmlDiffs, ListCappedWithTheRestCounted) {
    std::string a, b;
    for (int k = 0; k < 12; ++k) {
        a += "a" + std::to_string(k) + " ";
        b += "b" + std::to_string(k) + " ";
    }
    a += "\n";
    b += "\n";
    FilePlaces pa = places_of(a), pb = places_of(b);
    PassageDiff d = passage_diff({&pa, &a}, {&pb, &b}, passage(1, 1, 12, 0, 0));
    EXPECT_EQ(d.pd_renames.size(), HTML_RENAMES_SHOWN);
    EXPECT_EQ(d.pd_more_renames, 12 - HTML_RENAMES_SHOWN);
}

// A file the spans program could not read has no places.
TEST(HtmlDiffs, NothingWithoutPlaces) {
    std::string a = "x\n";
    FilePlaces pa = places_of(a), unread{{}, false};
    PassageDiff d = passage_diff({&pa, &a}, {&unread, &a}, passage(1, 1, 1, 0, 0));
    EXPECT_FALSE(d.pd_aligned);
}

}  // namespace
