// Scanner of Modula-2.  Comments vanish (they nest; their newlines stay
// EOL), every string is one token '"', every number and every ordinary
// identifier is "@", reserved words and standard identifiers keep their
// own tokens (lang/m2/m2_words.h), and the module heading with its import
// lists gives nothing until the first reserved word with a token.  Case
// matters throughout.  Bytes from 128 up belong to a string or comment
// that holds them; anywhere else they end the word before them and are
// dropped.
#include <cstdint>

#include "base/options.h"
#include "lang/front_end.h"
#include "lang/m2/m2_words.h"
#include "lang/scan_rules.h"

namespace {

constexpr CharClass letter = class_of("A-Za-z");
constexpr CharClass word_tail = class_of("A-Za-z0-9_");
constexpr CharClass hex_digit = class_of("0-9A-Fa-f");
constexpr CharClass suffix_h = class_of("H");
constexpr CharClass blank = class_of("\t ");
constexpr CharClass newline = class_of("\n");
constexpr CharClass semicolon = class_of(";");
constexpr CharClass comment_plain = class_except("\n(*");
constexpr CharClass comment_mark = class_of("(*");
constexpr CharClass not_newline = class_except("\n");
constexpr CharClass double_plain = class_except("\"\\\n");
constexpr CharClass single_plain = class_except("'\\\n");

// Rule numbers; the code rules stand in priority order.
// The rule numbers, and 0 for the end of the input: scan_token()'s switch
// names every one (-Wswitch-enum).
enum M2Rule : int {
    RULE_END = 0,
    RULE_COMMENT,  // "(*"
    RULE_DOUBLE_STRING,
    RULE_SINGLE_STRING,
    RULE_NUMBER,       // hexadecimal digits, optionally a final H
    RULE_END_NAME,     // END and the name after it
    RULE_CALL,         // an identifier directly before "("
    RULE_IDENT,
    RULE_NOT_EQUAL,    // "<>"
    RULE_SEMICOLON,
    RULE_BLANK,
    RULE_NEWLINE,
    RULE_OTHER,        // any other byte but newline
    RULE_NEST,         // comment state: "(*"
    RULE_CLOSE,        // comment state: "*)"
    RULE_COMMENT_NEWLINE,
    RULE_COMMENT_TEXT,
};

constexpr PatternElem open_pattern[] = {pat_text("(*"), pat_end()};
constexpr PatternElem close_pattern[] = {pat_text("*)"), pat_end()};
constexpr PatternElem double_string_pattern[] = {
    pat_text("\""), pat_items(double_plain, '\\', not_newline, 0, false),
    pat_text("\""), pat_end()};
constexpr PatternElem single_string_pattern[] = {
    pat_text("'"), pat_items(single_plain, '\\', not_newline, 0, false),
    pat_text("'"), pat_end()};
constexpr PatternElem number_pattern[] = {pat_plus(hex_digit), pat_opt(suffix_h),
                                          pat_end()};
constexpr PatternElem end_name_pattern[] = {pat_text("END"), pat_star(blank),
                                            pat_one(letter), pat_star(word_tail),
                                            pat_end()};
constexpr PatternElem call_pattern[] = {pat_one(letter), pat_star(word_tail),
                                        pat_context(), pat_text("("), pat_end()};
constexpr PatternElem ident_pattern[] = {pat_one(letter), pat_star(word_tail),
                                         pat_end()};
constexpr PatternElem not_equal_pattern[] = {pat_text("<>"), pat_end()};
constexpr PatternElem semicolon_pattern[] = {pat_one(semicolon), pat_end()};
constexpr PatternElem blank_pattern[] = {pat_plus(blank), pat_end()};
constexpr PatternElem newline_pattern[] = {pat_one(newline), pat_end()};
constexpr PatternElem other_pattern[] = {pat_one(not_newline), pat_end()};
constexpr PatternElem comment_text_pattern[] = {pat_plus(comment_plain), pat_end()};
constexpr PatternElem comment_mark_pattern[] = {pat_one(comment_mark), pat_end()};

// Blanks and tabs, and in a comment the text between its marks, are
// matched as runs: their action is nothing, so a run gives what one match
// per byte would give, in one match.
constexpr Rule code_rules[] = {
    {RULE_COMMENT, open_pattern},
    {RULE_DOUBLE_STRING, double_string_pattern},
    {RULE_SINGLE_STRING, single_string_pattern},
    {RULE_NUMBER, number_pattern},
    {RULE_END_NAME, end_name_pattern},
    {RULE_CALL, call_pattern},
    {RULE_IDENT, ident_pattern},
    {RULE_NOT_EQUAL, not_equal_pattern},
    {RULE_SEMICOLON, semicolon_pattern},
    {RULE_BLANK, blank_pattern},
    {RULE_NEWLINE, newline_pattern},
    {RULE_OTHER, other_pattern},
};

// The opener and the closer are two bytes long, so wherever one begins
// it wins over its first byte alone.
constexpr Rule comment_rules[] = {
    {RULE_NEST, open_pattern},
    {RULE_CLOSE, close_pattern},
    {RULE_COMMENT_NEWLINE, newline_pattern},
    {RULE_COMMENT_TEXT, comment_text_pattern},
    {RULE_COMMENT_TEXT, comment_mark_pattern},
};

constexpr ScanState code_state = scan_state(code_rules);
constexpr ScanState comment_state = scan_state(comment_rules);

const ScanState* state = &code_state;
int16_t comment_depth;  // openers not yet closed; 0 exactly in the code state

// An identifier's token, or nothing (0): the heading before the first
// keyword and the reserved words of token 0 give none.
int identifier(bool hashing) {
    Token t = classify_identifier(hashing);
    return t != 0 ? scan_emit(t) : 0;
}

// A byte that no other rule takes: its own value as token, once the
// heading is over and if it is below 128.
int single_byte() {
    unsigned char c = static_cast<unsigned char>(match_text[0]);
    if (c >= 128 || before_first_keyword)
        return 0;
    return scan_emit(c);
}

}  // namespace

// Only a newline ends a line, and line numbers wrap in 16 bits.
FrontEndLines front_end_lines = {false, false};

void scan_start() {
    state = &code_state;
    comment_depth = 0;
    before_first_keyword = true;
}

int scan_token() {
    for (;;) {
        int rule = scan_match(state);
        switch (static_cast<M2Rule>(rule)) {
        case RULE_END:
            return 0;
        case RULE_COMMENT:
            comment_depth = 1;
            state = &comment_state;
            break;
        case RULE_DOUBLE_STRING:
        case RULE_SINGLE_STRING:
            return scan_emit(STRING);
        case RULE_NUMBER:
            return scan_emit(IDENTIFIER);
        case RULE_END_NAME:
            return scan_emit(END);
        case RULE_CALL:
            if (identifier(option_given('F')))
                return 1;
            break;
        case RULE_IDENT:
            if (identifier(false))
                return 1;
            break;
        case RULE_NOT_EQUAL:
            return scan_emit(NOT_EQUAL);
        case RULE_SEMICOLON:
            if (option_given('f'))
                return scan_emit(SEMICOLON);
            break;
        case RULE_BLANK:
        case RULE_COMMENT_TEXT:
            break;
        case RULE_NEWLINE:
        case RULE_COMMENT_NEWLINE:
            return scan_newline();
        case RULE_OTHER:
            if (single_byte())
                return 1;
            break;
        case RULE_NEST:
            ++comment_depth;
            break;
        case RULE_CLOSE:
            if (--comment_depth == 0)
                state = &code_state;
            break;
        default:
            scan_no_action(rule);
        }
    }
}
