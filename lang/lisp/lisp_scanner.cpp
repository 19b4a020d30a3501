// Scanner of Lisp: parentheses, square brackets, the apostrophe and the
// dot keep their own tokens, seventeen common function and form names keep
// one token each, every other atom (symbol or number) becomes "@", every
// string the double quote, and comments vanish.  Relies on the matching
// engine (lang/scan_rules.h) and on the word table of lang/lisp/lisp_words.h.
//
// Bytes 128 to 255 are atom characters, so a UTF-8 symbol is one atom;
// they belong to strings, comments and vertical-bar atoms as well.
#include <iterator>

#include "lang/front_end.h"
#include "lang/keywords.h"
#include "lang/lisp/lisp_words.h"
#include "lang/scan_rules.h"

namespace {

// Everything not listed is an atom character: letters, digits, the
// semicolon, number sign, comma, backquote, at sign, colon, the braces,
// the control characters other than tab and newline, and bytes 128 to 255.
constexpr CharClass atom_chars = class_except("\t\n \"'().[\\]|");
constexpr CharClass blank = class_of("\t ");
constexpr CharClass newline = class_of("\n");
constexpr CharClass not_newline = class_except("\n");
constexpr CharClass string_chars = class_except("\n\"\\");
constexpr CharClass bar_chars = class_except("\n|");

// The rule numbers, and 0 for the end of the input: scan_token()'s switch
// names every one (-Wswitch-enum).
enum LispRule : int {
    RULE_END = 0,
    RULE_COMMENT,
    RULE_STRING,
    RULE_ATOM,
    RULE_BAR_ATOM,
    RULE_BLANK,
    RULE_NEWLINE,
    RULE_OTHER,
};

// The newline after a comment is context: it is scanned next as a line
// end.  On a last line without one the comment rule cannot match, and the
// semicolon begins an atom.
constexpr PatternElem comment_pattern[] = {
    pat_text(";"), pat_star(not_newline), pat_context(), pat_one(newline),
    pat_end()};
constexpr PatternElem string_pattern[] = {
    pat_text("\""), pat_items(string_chars, '\\', not_newline, 0, false),
    pat_text("\""), pat_end()};
// A backslash escapes the next byte; one before a line end or the end of
// the input is the atom's last byte.
constexpr PatternElem atom_pattern[] = {
    pat_items(atom_chars, '\\', not_newline, 1, true), pat_end()};
constexpr PatternElem bar_atom_pattern[] = {
    pat_text("|"), pat_star(bar_chars), pat_text("|"), pat_end()};
// A run of blanks and tabs is one match.  That is the same as a match per
// blank, since a blank produces nothing and no other rule can win at one,
// and it takes a third of the matches out of indented source: 152
// against 135 MiB/s on the Lisp scanner benchmark.
constexpr PatternElem blank_pattern[] = {pat_plus(blank), pat_end()};
constexpr PatternElem newline_pattern[] = {pat_one(newline), pat_end()};
constexpr PatternElem other_pattern[] = {pat_one(not_newline), pat_end()};

constexpr Rule code_rules[] = {
    {RULE_COMMENT, comment_pattern},
    {RULE_STRING, string_pattern},
    {RULE_ATOM, atom_pattern},
    {RULE_BAR_ATOM, bar_atom_pattern},
    {RULE_BLANK, blank_pattern},
    {RULE_NEWLINE, newline_pattern},
    {RULE_OTHER, other_pattern},
};

constexpr ScanState code_state = scan_state(code_rules);

// The bytes RULE_OTHER hands over as their own tokens: below 128, and
// begun by no other rule.  Each is a rule token of lisp_sources, where
// token_sources() keeps every word's token off it.
constexpr bool punctuation_listed() {
    for (unsigned c = 1; c < 128; ++c)
        if (!atom_chars.cc_has[c] && !blank.cc_has[c] && c != '\n' &&
            c != '\\' && !rule_emits(lisp_sources, static_cast<Token>(c)))
            return false;
    return true;
}
static_assert(punctuation_listed(),
              "every punctuation token of Lisp is in lisp_rule_tokens");

Token atom_token() {
    return find_keyword(lisp_keywords, match_text, match_len, ATOM);
}

}  // namespace

// One scanner state, and nothing kept from one token to the next.
// Only a newline ends a line, and line numbers wrap in 16 bits.
FrontEndLines front_end_lines = {false, false};

void scan_start() {}

int scan_token() {
    for (;;) {
        int rule = scan_match(&code_state);
        switch (static_cast<LispRule>(rule)) {
        case RULE_END:
            return 0;
        case RULE_STRING:
            return scan_emit(STRING);
        case RULE_ATOM:
        case RULE_BAR_ATOM:
            return scan_emit(atom_token());
        case RULE_COMMENT:
        case RULE_BLANK:
            break;
        case RULE_NEWLINE:
            return scan_newline();
        case RULE_OTHER:
            // The punctuation, and an unfinished string or bar atom.
            // Bytes 128 to 255 are taken by the atom rule first; were
            // one to come here it would be dropped.
            if (static_cast<unsigned char>(match_text[0]) < 128)
                return scan_emit(static_cast<Token>(match_text[0]));
            break;
        default:
            scan_no_action(rule);
        }
    }
}
