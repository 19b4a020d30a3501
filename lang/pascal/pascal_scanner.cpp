// Scanner of Pascal with C-style "#" preprocessor lines.  Comments ("{ }"
// and "(* *)", not nesting, either closer ending either opener) vanish but
// keep their newlines; a string is one token; numbers and identifiers that
// are no keyword become "@"; keywords keep their token in any letter case.
// An include line yields nothing, every other "#" directive one token.
// Relies on the shared matcher (lang/scan_rules.h), the word tables
// (lang/keywords.h) and the option counters for -f and -F.
#include <cstdint>
#include <iterator>

#include "base/options.h"
#include "base/text_copy.h"
#include "lang/front_end.h"
#include "lang/keywords.h"
#include "lang/pascal/pascal_words.h"
#include "lang/scan_rules.h"

namespace {

// ---------------------------------------------------------------------
// Rules.

constexpr CharClass letters = class_of("A-Za-z");
constexpr CharClass word_tail = class_of("A-Za-z0-9_");
constexpr CharClass digits = class_of("0-9");
constexpr CharClass blank = class_of("\t ");
constexpr CharClass newline = class_of("\n");
constexpr CharClass not_newline = class_except("\n");
constexpr CharClass open_paren = class_of("(");
constexpr CharClass semicolon = class_of(";");
constexpr CharClass close_brace = class_of("}");
// Inside a string: anything but the quote, the escape and a newline;
// bytes 128 to 255 belong to the string.
constexpr CharClass string_plain = class_except("'\\\n");
// Comment text that cannot begin a closer or a line end.
constexpr CharClass comment_plain = class_except("*}\n");

// The rule numbers, and 0 for the end of the input: scan_token()'s switch
// names every one (-Wswitch-enum).
enum PascalRule : int {
    RULE_END = 0,
    RULE_COMMENT,
    RULE_STRING,
    RULE_INCLUDE,
    RULE_DIRECTIVE,
    RULE_NUMBER,
    RULE_CALL,
    RULE_IDENT,
    RULE_SEMICOLON,
    RULE_NEWLINE,
    RULE_OTHER,
    RULE_CLOSE,
};

constexpr PatternElem paren_star_pattern[] = {pat_text("(*"), pat_end()};
constexpr PatternElem brace_pattern[] = {pat_text("{"), pat_end()};
constexpr PatternElem string_pattern[] = {
    pat_text("'"), pat_items(string_plain, '\\', not_newline, 0, false),
    pat_text("'"), pat_end()};
// Matches at least as far as a directive and stands before it, so that
// "#includefile" is an include line too.
constexpr PatternElem include_pattern[] = {
    pat_text("#"), pat_star(blank), pat_text("include"),
    pat_star(not_newline), pat_end()};
constexpr PatternElem directive_pattern[] = {
    pat_text("#"), pat_star(blank), pat_one(letters), pat_star(word_tail),
    pat_end()};
constexpr PatternElem number_pattern[] = {pat_plus(digits), pat_end()};
constexpr PatternElem call_pattern[] = {pat_one(letters), pat_star(word_tail),
                                        pat_context(), pat_one(open_paren),
                                        pat_end()};
constexpr PatternElem ident_pattern[] = {pat_one(letters), pat_star(word_tail),
                                         pat_end()};
constexpr PatternElem semicolon_pattern[] = {pat_one(semicolon), pat_end()};
// A stretch of blanks produces nothing, just as one blank at a time would:
// no other rule begins with a blank.
constexpr PatternElem blank_pattern[] = {pat_plus(blank), pat_end()};
constexpr PatternElem newline_pattern[] = {pat_one(newline), pat_end()};
constexpr PatternElem other_pattern[] = {pat_one(not_newline), pat_end()};

constexpr PatternElem star_paren_pattern[] = {pat_text("*)"), pat_end()};
constexpr PatternElem close_brace_pattern[] = {pat_one(close_brace),
                                               pat_end()};
constexpr PatternElem comment_text_pattern[] = {pat_plus(comment_plain),
                                                pat_end()};

constexpr Rule code_rules[] = {
    {RULE_COMMENT, paren_star_pattern},
    {RULE_COMMENT, brace_pattern},
    {RULE_STRING, string_pattern},
    {RULE_INCLUDE, include_pattern},
    {RULE_DIRECTIVE, directive_pattern},
    {RULE_NUMBER, number_pattern},
    {RULE_CALL, call_pattern},
    {RULE_IDENT, ident_pattern},
    {RULE_SEMICOLON, semicolon_pattern},
    {SILENT_RULE, blank_pattern},
    {RULE_NEWLINE, newline_pattern},
    {RULE_OTHER, other_pattern},
};

// Either closer ends the comment, whichever opener began it; an opener
// inside is plain text.  Comment text is skipped a stretch at a time: it
// produces nothing, byte by byte or all at once.
constexpr Rule comment_rules[] = {
    {RULE_CLOSE, star_paren_pattern},
    {RULE_CLOSE, close_brace_pattern},
    {RULE_NEWLINE, newline_pattern},
    {SILENT_RULE, comment_text_pattern},
    {SILENT_RULE, other_pattern},
};

constexpr ScanState code_state = scan_state(code_rules);
constexpr ScanState comment_state = scan_state(comment_rules);

bool in_comment;

// The keyword token of a word of letters, digits and underscores, or
// "@".  Inlined in both identifier cases of scan_token().
[[gnu::always_inline]] inline Token keyword_token(const char* word, int len) {
    return find_keyword(pascal_keywords, word, len, IDENTIFIER);
}

// The lower-cased name for its hash; kept across calls so that it rarely
// grows.
TextCopy hashed_name;

// The hash of the lower-cased name, for option -F.
Token hash_lowered(const char* word, int len) {
    copy_text(&hashed_name, word, static_cast<size_t>(len));
    for (int k = 0; k < len; ++k)
        hashed_name.tc_text[k] = fold_letter(hashed_name.tc_text[k]);
    return idf_hash(hashed_name.tc_text, len);
}

// The token of the identifier just matched: its keyword token (0 drops
// it), else its hash when hashing, else "@".  Letter case never matters.
[[gnu::always_inline]] inline Token classify_identifier(bool hashing) {
    Token t = keyword_token(match_text, match_len);
    if (t != IDENTIFIER || !hashing)
        return t;
    return hash_lowered(match_text, match_len);
}

// The directive word follows the "#" and its blanks and tabs.
Token directive_token() {
    int skip = 1;
    while (match_text[skip] == ' ' || match_text[skip] == '\t')
        ++skip;
    return find_keyword(pascal_directives, match_text + skip,
                        match_len - skip, DIRECTIVE_DEFAULT);
}

}  // namespace

// Only a newline ends a line, and line numbers wrap in 16 bits.
FrontEndLines front_end_lines = {false, false};

void scan_start() { in_comment = false; }

int scan_token() {
    for (;;) {
        int rule = scan_match(in_comment ? &comment_state : &code_state);
        switch (static_cast<PascalRule>(rule)) {
        case RULE_END:
            return 0;
        case RULE_COMMENT:
            in_comment = true;
            break;
        case RULE_CLOSE:
            in_comment = false;
            break;
        case RULE_STRING:
            return scan_emit(STRING);
        case RULE_DIRECTIVE:
            return scan_emit(directive_token());
        case RULE_NUMBER:
            return scan_emit(IDENTIFIER);
        case RULE_CALL:
            if (Token t = classify_identifier(option_given('F')))
                return scan_emit(t);
            break;
        case RULE_IDENT:
            if (Token t = classify_identifier(false))
                return scan_emit(t);
            break;
        case RULE_SEMICOLON:
            if (option_given('f'))
                return scan_emit(SEMICOLON);
            break;
        case RULE_NEWLINE:
            return scan_newline();
        case RULE_OTHER:
            // Bytes 128 to 255 never make a token of their own.
            if (static_cast<unsigned char>(match_text[0]) < 128)
                return scan_emit(static_cast<Token>(match_text[0]));
            break;
        case RULE_INCLUDE:
            break;
        default:
            scan_no_action(rule);
        }
    }
}
