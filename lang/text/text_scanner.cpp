// Scanner of plain text: every word becomes its identifier hash, blanks
// and tabs separate words, and every newline is EOL.  A word is a maximal
// stretch of bytes other than blank, tab and newline, so punctuation stays
// inside its word and a UTF-8 word (bytes 128 to 255) is one word.
#include "lang/front_end.h"
#include "lang/keywords.h"
#include "lang/scan_rules.h"

namespace {

constexpr CharClass word_bytes = class_except("\t\n ");
constexpr CharClass blank = class_of("\t ");
constexpr CharClass newline = class_of("\n");
constexpr CharClass other = class_except("\n");

// The rule numbers, and 0 for the end of the input: scan_token()'s switch
// names every one (-Wswitch-enum).
enum TextRule : int { RULE_END = 0, RULE_WORD, RULE_BLANK, RULE_NEWLINE, RULE_OTHER };

constexpr PatternElem word_pattern[] = {pat_plus(word_bytes), pat_end()};
constexpr PatternElem blank_pattern[] = {pat_one(blank), pat_end()};
constexpr PatternElem newline_pattern[] = {pat_one(newline), pat_end()};
constexpr PatternElem other_pattern[] = {pat_one(other), pat_end()};

constexpr Rule code_rules[] = {
    {RULE_WORD, word_pattern},
    {RULE_BLANK, blank_pattern},
    {RULE_NEWLINE, newline_pattern},
    {RULE_OTHER, other_pattern},
};

constexpr ScanState code_state = scan_state(code_rules);

}  // namespace

// Only a newline ends a line, and line numbers wrap in 16 bits.
FrontEndLines front_end_lines = {false, false};

void scan_start() {}

int scan_token() {
    for (;;) {
        int rule = scan_match(&code_state);
        switch (static_cast<TextRule>(rule)) {
        case RULE_END:
            return 0;
        case RULE_WORD:
            return scan_emit(idf_hash(match_text, match_len));
        case RULE_BLANK:
        case RULE_OTHER:
            break;
        case RULE_NEWLINE:
            return scan_newline();
        default:
            scan_no_action(rule);
        }
    }
}
