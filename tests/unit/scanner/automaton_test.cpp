// The automaton of a scanner state against matching rule by rule: on
// random text from a small alphabet that every rule cares about, at every
// position, both pick the same rule with the same match and the same
// trailing context.  The rule lists hold every kind of element and the
// cases where greedy matching ends an element early: a run that stops at
// a byte the next element needs, an escape that ends a string, a bare
// escape, an escape given back to the element after it, texts that share
// their beginning, and ties between rules of equal length.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "lang/scan_automaton.h"
#include "lang/scan_rules.h"

namespace {

constexpr CharClass letters = class_of("A-Za-z");
constexpr CharClass word_tail = class_of("A-Za-z0-9_");
constexpr CharClass hex_digits = class_of("0-9A-Fa-f");
constexpr CharClass suffix_h = class_of("H");
constexpr CharClass blank = class_of("\t ");
constexpr CharClass newline = class_of("\n");
constexpr CharClass not_newline = class_except("\n");
constexpr CharClass quote_plain = class_except("\"\\\n");
constexpr CharClass comment_plain = class_except("\n(*");
constexpr CharClass comment_marks = class_of("(*");
constexpr CharClass atom_plain = class_of("-+<=>!?");
constexpr CharClass just_a = class_of("a");
constexpr CharClass just_b = class_of("b");
constexpr CharClass digits = class_of("0-9");
constexpr CharClass hash = class_of("#");

constexpr PatternElem open_comment[] = {pat_text("(*"), pat_end()};
constexpr PatternElem close_comment[] = {pat_text("*)"), pat_end()};
constexpr PatternElem quoted[] = {pat_text("\""), pat_items(quote_plain, '\\', not_newline, 0, false),
                                  pat_text("\""), pat_end()};
constexpr PatternElem number[] = {pat_plus(hex_digits), pat_opt(suffix_h), pat_end()};
constexpr PatternElem end_name[] = {pat_text("END"), pat_star(blank), pat_one(letters),
                                    pat_star(word_tail), pat_end()};
constexpr PatternElem call[] = {pat_one(letters), pat_star(word_tail), pat_context(),
                                pat_text("("), pat_end()};
constexpr PatternElem ident[] = {pat_one(letters), pat_star(word_tail), pat_end()};
constexpr PatternElem not_equal[] = {pat_text("<>"), pat_end()};
constexpr PatternElem blanks[] = {pat_plus(blank), pat_end()};
constexpr PatternElem one_newline[] = {pat_one(newline), pat_end()};
constexpr PatternElem any_byte[] = {pat_one(not_newline), pat_end()};
constexpr PatternElem comment_text[] = {pat_plus(comment_plain), pat_end()};
constexpr PatternElem comment_mark[] = {pat_one(comment_marks), pat_end()};
constexpr PatternElem atom[] = {pat_items(atom_plain, '\\', not_newline, 1, true), pat_end()};
constexpr PatternElem line_comment[] = {pat_text(";"), pat_star(not_newline), pat_context(),
                                        pat_one(newline), pat_end()};
constexpr PatternElem directive[] = {pat_text("#"), pat_star(blank), pat_plus(letters), pat_end()};
constexpr PatternElem hashes[] = {pat_plus(hash), pat_end()};
constexpr PatternElem shift[] = {pat_text("<<="), pat_end()};
constexpr PatternElem less_equal[] = {pat_text("<="), pat_end()};
// An escape that cannot take the next byte ends the items before it, and
// the text after them must then begin with the escape.
constexpr PatternElem given_back[] = {pat_items(just_a, '\\', just_b, 0, false), pat_text("\\c"),
                                      pat_end()};
constexpr PatternElem a_items[] = {pat_items(just_a, '\\', just_b, 1, false), pat_end()};
constexpr PatternElem a_then_digits[] = {pat_plus(just_a), pat_opt(digits), pat_context(),
                                         pat_star(digits), pat_end()};

constexpr Rule code_rules[] = {
    {1, open_comment}, {2, quoted},     {3, number},     {4, end_name},
    {5, call},         {6, ident},      {7, not_equal},  {8, blanks},
    {9, one_newline},  {10, any_byte},
};
constexpr Rule comment_rules[] = {
    {1, open_comment}, {2, close_comment}, {3, one_newline}, {4, comment_text}, {5, comment_mark},
};
constexpr Rule mixed_rules[] = {
    {1, atom},       {2, line_comment}, {3, directive}, {4, hashes},
    {5, shift},      {6, less_equal},   {7, given_back}, {8, a_then_digits},
    {9, ident},      {10, a_items},     {11, one_newline}, {12, any_byte},
};

constexpr ScanState code_state = scan_state(code_rules);
constexpr ScanState comment_state = scan_state(comment_rules);
constexpr ScanState mixed_state = scan_state(mixed_rules);

// Every byte some rule above looks at, a byte from 128 up and a CR.
const std::string alphabet = "aAbcEHNDx0179_ \t\n\"\\(*)<>=;#-!?\x80\r";

std::string random_text(std::mt19937& rng, size_t length) {
    std::string text;
    for (size_t i = 0; i < length; ++i)
        text += alphabet[rng() % alphabet.size()];
    return text;
}

void expect_same_matches(const ScanState& state, uint32_t seed) {
    const ScanAutomaton* automaton = automaton_for(&state);
    ASSERT_NE(automaton, nullptr);
    std::mt19937 rng(seed);
    for (int round = 0; round < 2000; ++round) {
        std::string text = random_text(rng, 1 + rng() % 24);
        const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text.c_str());
        for (size_t at = 0; at < text.size(); ++at) {
            int total = 0, context = 0, automaton_total = 0;
            int rule = match_by_rules(&state, bytes + at, &total, &context);
            int automaton_rule = automaton_match(automaton, bytes + at, &automaton_total);
            SCOPED_TRACE(testing::Message() << "text " << testing::PrintToString(text)
                                            << " at " << at);
            ASSERT_EQ(automaton_rule, rule);
            ASSERT_EQ(automaton_total, total);
            int known = automaton->sa_context[rule];
            if (known >= 0) {
                ASSERT_EQ(known, context);
            }
        }
    }
}

}  // namespace

TEST(Automaton, AgreesWithRulesInACodeState) { expect_same_matches(code_state, 1); }

TEST(Automaton, AgreesWithRulesInACommentState) { expect_same_matches(comment_state, 2); }

TEST(Automaton, AgreesWithRulesOnEscapesContextsAndSharedTexts) {
    expect_same_matches(mixed_state, 3);
}

TEST(Automaton, AnEscapeGivenBackEndsTheMatchBeforeIt) {
    struct Example {
        const char* text;
        int rule;
        int total;
    };
    // "a\\b\\x": the items end before the second escape; "aa\\c": the text
    // after them takes the escape back.
    for (Example example : {Example{"a\\b\\x", 10, 3}, Example{"aa\\c", 7, 4}}) {
        int total = 0;
        int rule = automaton_match(automaton_for(&mixed_state),
                                   reinterpret_cast<const unsigned char*>(example.text), &total);
        EXPECT_EQ(mixed_rules[rule].rl_number, example.rule) << example.text;
        EXPECT_EQ(total, example.total) << example.text;
    }
}

// Rules that need more automaton states than a byte can number leave the
// state without an automaton; it is then matched rule by rule.
constexpr PatternElem long_texts[][2] = {
    {pat_text("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"), pat_end()},
    {pat_text("ZYXWVUTSRQPONMLKJIHGFEDCBAzyxwvutsrqponmlkjihgfedcba9876543210"), pat_end()},
    {pat_text("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"), pat_end()},
    {pat_text("9876543210ZYXWVUTSRQPONMLKJIHGFEDCBAzyxwvutsrqponmlkjihgfedcba"), pat_end()},
    {pat_text("aAbBcCdDeEfFgGhHiIjJkKlLmMnNoOpPqQrRsStTuUvVwWxXyYzZ0918273645"), pat_end()},
};
constexpr Rule many_rules[] = {
    {1, long_texts[0]}, {2, long_texts[1]}, {3, long_texts[2]},
    {4, long_texts[3]}, {5, long_texts[4]}, {6, one_newline}, {7, any_byte},
};
constexpr ScanState many_state = scan_state(many_rules);

TEST(Automaton, TooManyStatesLeaveTheStateWithoutOne) {
    EXPECT_EQ(automaton_for(&many_state), nullptr);
    const unsigned char* text = reinterpret_cast<const unsigned char*>(
        "9876543210ZYXWVUTSRQPONMLKJIHGFEDCBAzyxwvutsrqponmlkjihgfedcba!");
    int total = 0, context = 0;
    EXPECT_EQ(many_rules[match_by_rules(&many_state, text, &total, &context)].rl_number, 4);
    EXPECT_EQ(total, 62);
}
