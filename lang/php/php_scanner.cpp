// Scanner of PHP.  Text outside "<?php ... ?>" and "<?= ... ?>" (the
// page the code stands in) gives one string token for each line of it
// that holds more than blanks; "<?=" gives the token of echo, which it
// stands for.  Inside the tags comments ("//", "#", "/* */") vanish but
// keep their newlines, and a line comment ends at "?>" as PHP ends it;
// "#[" begins an attribute, one token up to its "]"; every string form
// is one token where it opens, over as many lines as it takes: single-
// and double-quoted strings, heredoc (<<<EOT, <<<"EOT") and nowdoc
// (<<<'EOT'), closed by their marker at the head of a line, indented or
// not; the "{$expr}" parts of double-quoted strings and heredoc are
// code.  A variable ($name) is "@" like every name and number that is no
// keyword, "$$x" a "$" and "@"; keywords are matched in any letter case;
// use and namespace lines give nothing.  Relies on the shared matcher
// (lang/scan_rules.h), the word table of lang/php/php_words.h and the
// option counters for -f and -F.
//
// A carriage return ends a line, alone or before a newline.  Bytes 128
// to 255 are name bytes, and belong to the string, comment or text they
// stand in.
#include <cstdint>
#include <cstring>
#include <iterator>

#include "base/options.h"
#include "base/text_copy.h"
#include "lang/front_end.h"
#include "lang/keywords.h"
#include "lang/php/php_words.h"
#include "lang/scan_rules.h"

namespace {

// ---------------------------------------------------------------------
// Rules.

// The backslashes of a qualified name (App\Models\User, \strlen) are
// tokens of their own.  Taken as part of the name instead, in classes of
// 40 real files and 8 disguised copies (bench/real_class.py --lang php,
// seeds 1 to 6) the highest pair that is no copy rose in one class from
// 0.797 to 0.910 and by 0.001 in another, with the same pairs sharing a
// run and the copies alike.
constexpr CharClass ident_start = class_of("A-Za-z_\x80-\xff");
constexpr CharClass ident_tail = class_of("A-Za-z0-9_\x80-\xff");
constexpr CharClass var_start = class_of("A-Za-z_\x80-\xff");
constexpr CharClass var_tail = class_of("A-Za-z0-9_\x80-\xff");
constexpr CharClass number_tail = class_of("A-Za-z0-9_");
constexpr CharClass digits = class_of("0-9");
constexpr CharClass decimal_digits = class_of("0-9_");
constexpr CharClass point = class_of(".");
constexpr CharClass exponent = class_of("eE");
constexpr CharClass sign = class_of("+-");
constexpr CharClass blank = class_of("\t\v\f\r ");
constexpr CharClass blank_or_newline = class_of("\t\v\f\r \n");
constexpr CharClass newline = class_of("\n");
constexpr CharClass not_newline = class_except("\n");
constexpr CharClass open_paren = class_of("(");
constexpr CharClass semicolon = class_of(";");
constexpr CharClass letter_p = class_of("pP");
constexpr CharClass letter_h = class_of("hH");
constexpr CharClass letter_u = class_of("uU");
constexpr CharClass letter_s = class_of("sS");
constexpr CharClass letter_e = class_of("eE");
constexpr CharClass letter_n = class_of("nN");
constexpr CharClass letter_a = class_of("aA");
constexpr CharClass letter_m = class_of("mM");
constexpr CharClass letter_c = class_of("cC");
// A use line: names, their aliases (as), groups in braces, "function"
// and "const"; a parenthesis makes it a closure's use.
constexpr CharClass use_body = class_of("A-Za-z0-9_\\\\,{} \t\x80-\xff");
constexpr CharClass namespace_body = class_of("A-Za-z0-9_\\\\ \t\x80-\xff");
// A line comment's text up to "?>", which ends it and the code.
constexpr CharClass comment_line = class_except("\r\n?");
constexpr CharClass after_question = class_except(">\r\n");
constexpr CharClass hash_second = class_except("[\r\n?");
constexpr CharClass slash_comment_plain = class_except("*\n");
// Outside the tags.
constexpr CharClass page_text = class_except("<\t\v\f\r \n");
// Inside strings.
constexpr CharClass single_plain = class_except("'\\\n");
constexpr CharClass double_plain = class_except("\"\\{\n");
constexpr CharClass heredoc_plain = class_except("A-Za-z_\\{\n\x80-\xff");
constexpr CharClass nowdoc_plain = class_except("A-Za-z_\n\x80-\xff");
constexpr CharClass attribute_plain = class_except("[]\n");
constexpr CharClass square_bracket = class_of("[]");

// The rule numbers, and 0 for the end of the input: scan_token()'s switch
// names every one (-Wswitch-enum).
enum PhpRule : int {
    RULE_END = 0,
    RULE_OPEN_TAG,
    RULE_OPEN_ECHO,
    RULE_PAGE_TEXT,
    RULE_NEWLINE,
    RULE_CLOSE_TAG,
    RULE_COMMENT,
    RULE_ATTRIBUTE,
    RULE_SINGLE,
    RULE_DOUBLE,
    RULE_HEREDOC,
    RULE_NOWDOC,
    RULE_HEADER,
    RULE_VARIABLE,
    RULE_NUMBER,
    RULE_CALL,
    RULE_IDENT,
    RULE_SEMICOLON,
    RULE_OTHER,
    RULE_CLOSE,
    RULE_HOLE,
    RULE_MARKER_WORD,
    RULE_DOC_TEXT,
    RULE_DOC_NEWLINE,
    RULE_BRACKET,
};

// "<?php" in any case and a blank or line end; "<?" alone so too (the
// short tag); "<?=".
constexpr PatternElem open_tag_pattern[] = {
    pat_text("<?"), pat_one(letter_p), pat_one(letter_h), pat_one(letter_p), pat_context(),
    pat_one(blank_or_newline), pat_end()};
constexpr PatternElem short_tag_pattern[] = {
    pat_text("<?"), pat_context(), pat_one(blank_or_newline), pat_end()};
constexpr PatternElem open_echo_pattern[] = {pat_text("<?="), pat_end()};
constexpr PatternElem page_text_pattern[] = {pat_plus(page_text), pat_end()};
constexpr PatternElem blank_pattern[] = {pat_plus(blank), pat_end()};
constexpr PatternElem newline_pattern[] = {pat_one(newline), pat_end()};
constexpr PatternElem other_pattern[] = {pat_one(not_newline), pat_end()};

constexpr PatternElem close_tag_pattern[] = {pat_text("?>"), pat_end()};
constexpr PatternElem comment_open_pattern[] = {pat_text("/*"), pat_end()};
constexpr PatternElem slash_comment_pattern[] = {
    pat_text("//"), pat_items(comment_line, '?', after_question, 0, false), pat_end()};
constexpr PatternElem hash_alone_pattern[] = {pat_text("#"), pat_end()};
constexpr PatternElem hash_comment_pattern[] = {
    pat_text("#"), pat_one(hash_second), pat_items(comment_line, '?', after_question, 0, false),
    pat_end()};
constexpr PatternElem attribute_pattern[] = {pat_text("#["), pat_end()};
constexpr PatternElem single_pattern[] = {pat_text("'"), pat_end()};
constexpr PatternElem double_pattern[] = {pat_text("\""), pat_end()};
constexpr PatternElem heredoc_pattern[] = {
    pat_text("<<<"), pat_star(blank), pat_one(var_start), pat_star(var_tail), pat_end()};
constexpr PatternElem quoted_heredoc_pattern[] = {
    pat_text("<<<"), pat_star(blank), pat_text("\""), pat_one(var_start), pat_star(var_tail),
    pat_text("\""), pat_end()};
constexpr PatternElem nowdoc_pattern[] = {
    pat_text("<<<"), pat_star(blank), pat_text("'"), pat_one(var_start), pat_star(var_tail),
    pat_text("'"), pat_end()};
// A use or namespace line gives nothing, as an import line does in Java:
// the lists of names brought in by unrelated files are alike, and a copy
// reorders or trims them freely.
constexpr PatternElem use_pattern[] = {
    pat_one(letter_u), pat_one(letter_s), pat_one(letter_e), pat_plus(blank),
    pat_star(use_body), pat_text(";"), pat_end()};
constexpr PatternElem namespace_pattern[] = {
    pat_one(letter_n), pat_one(letter_a), pat_one(letter_m), pat_one(letter_e),
    pat_one(letter_s), pat_one(letter_p), pat_one(letter_a), pat_one(letter_c),
    pat_one(letter_e), pat_plus(blank), pat_star(namespace_body), pat_text(";"), pat_end()};
constexpr PatternElem variable_pattern[] = {
    pat_text("$"), pat_one(var_start), pat_star(var_tail), pat_end()};
// Numbers: 1_000, 0x1F, 0b1010, 0o17, 1.5, .5, 1e10; with a signed
// exponent, 1.5e-3, where the sign would otherwise end the number.
constexpr PatternElem number_pattern[] = {pat_one(digits), pat_star(number_tail),
                                          pat_end()};
constexpr PatternElem real_pattern[] = {
    pat_one(digits), pat_star(decimal_digits), pat_one(point), pat_star(number_tail),
    pat_end()};
constexpr PatternElem point_number_pattern[] = {
    pat_text("."), pat_one(digits), pat_star(number_tail), pat_end()};
constexpr PatternElem exponent_pattern[] = {
    pat_one(digits), pat_star(decimal_digits), pat_opt(point), pat_star(decimal_digits),
    pat_one(exponent), pat_opt(sign), pat_one(digits), pat_star(number_tail),
    pat_end()};
constexpr PatternElem point_exponent_pattern[] = {
    pat_text("."), pat_one(digits), pat_star(decimal_digits), pat_one(exponent), pat_opt(sign),
    pat_one(digits), pat_star(number_tail), pat_end()};
constexpr PatternElem call_pattern[] = {pat_one(ident_start), pat_star(ident_tail),
                                        pat_context(), pat_one(open_paren),
                                        pat_end()};
constexpr PatternElem ident_pattern[] = {pat_one(ident_start),
                                         pat_star(ident_tail), pat_end()};
constexpr PatternElem semicolon_pattern[] = {pat_one(semicolon), pat_end()};

constexpr PatternElem comment_close_pattern[] = {pat_text("*/"), pat_end()};
constexpr PatternElem comment_text_pattern[] = {pat_plus(slash_comment_plain), pat_end()};

constexpr PatternElem escape_pattern[] = {pat_text("\\"), pat_one(not_newline), pat_end()};
constexpr PatternElem quote_pattern[] = {pat_text("'"), pat_end()};
constexpr PatternElem double_quote_pattern[] = {pat_text("\""), pat_end()};
// "{" before "$": the variable that begins the part is code.
constexpr PatternElem hole_pattern[] = {pat_text("{"), pat_context(), pat_text("$"), pat_end()};
constexpr PatternElem single_text_pattern[] = {pat_plus(single_plain), pat_end()};
constexpr PatternElem double_text_pattern[] = {pat_plus(double_plain), pat_end()};
constexpr PatternElem marker_word_pattern[] = {
    pat_star(blank), pat_one(var_start), pat_star(var_tail), pat_end()};
constexpr PatternElem heredoc_text_pattern[] = {pat_plus(heredoc_plain), pat_end()};
constexpr PatternElem nowdoc_text_pattern[] = {pat_plus(nowdoc_plain), pat_end()};
constexpr PatternElem bracket_pattern[] = {pat_one(square_bracket), pat_end()};
constexpr PatternElem attribute_text_pattern[] = {pat_plus(attribute_plain), pat_end()};

// The page around the code.
constexpr Rule page_rules[] = {
    {RULE_OPEN_TAG, open_tag_pattern},
    {RULE_OPEN_TAG, short_tag_pattern},
    {RULE_OPEN_ECHO, open_echo_pattern},
    {RULE_PAGE_TEXT, page_text_pattern},
    {SILENT_RULE, blank_pattern},
    {RULE_NEWLINE, newline_pattern},
    {RULE_PAGE_TEXT, other_pattern},
};

constexpr Rule code_rules[] = {
    {RULE_CLOSE_TAG, close_tag_pattern},
    {RULE_COMMENT, comment_open_pattern},
    {SILENT_RULE, slash_comment_pattern},
    {SILENT_RULE, hash_alone_pattern},
    {SILENT_RULE, hash_comment_pattern},
    {RULE_ATTRIBUTE, attribute_pattern},
    {RULE_SINGLE, single_pattern},
    {RULE_DOUBLE, double_pattern},
    {RULE_HEREDOC, heredoc_pattern},
    {RULE_HEREDOC, quoted_heredoc_pattern},
    {RULE_NOWDOC, nowdoc_pattern},
    {RULE_HEADER, use_pattern},
    {RULE_HEADER, namespace_pattern},
    {RULE_VARIABLE, variable_pattern},
    {RULE_NUMBER, exponent_pattern},
    {RULE_NUMBER, point_exponent_pattern},
    {RULE_NUMBER, real_pattern},
    {RULE_NUMBER, number_pattern},
    {RULE_NUMBER, point_number_pattern},
    {RULE_CALL, call_pattern},
    {RULE_IDENT, ident_pattern},
    {RULE_SEMICOLON, semicolon_pattern},
    {SILENT_RULE, blank_pattern},
    {RULE_NEWLINE, newline_pattern},
    {RULE_OTHER, other_pattern},
};

constexpr Rule comment_rules[] = {
    {RULE_CLOSE, comment_close_pattern},
    {RULE_NEWLINE, newline_pattern},
    {SILENT_RULE, comment_text_pattern},
    {SILENT_RULE, other_pattern},
};

// The strings gave their token where they opened; their text gives
// nothing, their lines only their line ends.
constexpr Rule single_rules[] = {
    {SILENT_RULE, escape_pattern},
    {RULE_CLOSE, quote_pattern},
    {RULE_NEWLINE, newline_pattern},
    {SILENT_RULE, single_text_pattern},
    {SILENT_RULE, other_pattern},
};

constexpr Rule double_rules[] = {
    {SILENT_RULE, escape_pattern},
    {RULE_HOLE, hole_pattern},
    {RULE_CLOSE, double_quote_pattern},
    {RULE_NEWLINE, newline_pattern},
    {SILENT_RULE, double_text_pattern},
    {SILENT_RULE, other_pattern},
};

// Heredoc and nowdoc watch the head of each line for their marker: no
// rule of theirs is silent, so that every match tells whether the line
// has begun.
constexpr Rule heredoc_rules[] = {
    {RULE_DOC_TEXT, escape_pattern},
    {RULE_HOLE, hole_pattern},
    {RULE_MARKER_WORD, marker_word_pattern},
    {RULE_DOC_NEWLINE, newline_pattern},
    {RULE_DOC_TEXT, heredoc_text_pattern},
    {RULE_DOC_TEXT, other_pattern},
};

constexpr Rule nowdoc_rules[] = {
    {RULE_MARKER_WORD, marker_word_pattern},
    {RULE_DOC_NEWLINE, newline_pattern},
    {RULE_DOC_TEXT, nowdoc_text_pattern},
    {RULE_DOC_TEXT, other_pattern},
};

// An attribute is one token up to the "]" that balances its "#[".
constexpr Rule attribute_rules[] = {
    {RULE_BRACKET, bracket_pattern},
    {RULE_NEWLINE, newline_pattern},
    {SILENT_RULE, attribute_text_pattern},
    {SILENT_RULE, other_pattern},
};

constexpr ScanState page_state = scan_state(page_rules);
constexpr ScanState code_state = scan_state(code_rules);
constexpr ScanState comment_state = scan_state(comment_rules);
constexpr ScanState single_state = scan_state(single_rules);
constexpr ScanState double_state = scan_state(double_rules);
constexpr ScanState heredoc_state = scan_state(heredoc_rules);
constexpr ScanState nowdoc_state = scan_state(nowdoc_rules);
constexpr ScanState attribute_state = scan_state(attribute_rules);

const ScanState* state = &page_state;
bool page_line_given = false;  // this line of the page gave its token
int32_t attribute_depth = 0;

// The heredoc or nowdoc being read: its marker, and whether nothing but
// the marker's own match has been read on the line yet.
TextCopy doc_marker;
const ScanState* doc_state = &heredoc_state;
bool doc_line_start = false;

// The "{$" parts open, innermost last: the string each lies in, to go
// back to, and the braces open in it, so that only its own closing brace
// ends it.  Parts deeper than the stack holds stay text.
struct Hole {
    const ScanState* ho_string;
    int32_t ho_depth;
};
constexpr int MAX_HOLES = 64;
Hole holes[MAX_HOLES];
int hole_count = 0;

// The lower-cased name for its hash; kept across calls so that it rarely
// grows.
TextCopy hashed_name;

// The token of the name just matched: its keyword token, else its hash
// when hashing (of the name in lower case: PHP's function names are
// alike in any letter case), else "@".
Token classify_identifier(bool hashing) {
    Token t = find_keyword(php_keywords, match_text, match_len, IDENTIFIER);
    if (t != IDENTIFIER || !hashing)
        return t;
    copy_text(&hashed_name, match_text, static_cast<size_t>(match_len));
    for (int k = 0; k < match_len; ++k)
        hashed_name.tc_text[k] = fold_letter(hashed_name.tc_text[k]);
    return idf_hash(hashed_name.tc_text, match_len);
}

// The opener matched "<<<", blanks, the marker in quotes or not.
void open_doc(const ScanState* next) {
    int k = 3;
    while (blank.cc_has[static_cast<unsigned char>(match_text[k])])
        ++k;
    int end = match_len;
    if (match_text[k] == '"' || match_text[k] == '\'') {
        ++k;
        --end;
    }
    copy_text(&doc_marker, match_text + k, static_cast<size_t>(end - k));
    doc_state = next;
    state = next;
    doc_line_start = false;  // the opener's own line holds no marker
}

// The match is blanks and a word at the head of a line of a heredoc or
// nowdoc: the marker closes it.
bool closes_doc() {
    int k = 0;
    while (blank.cc_has[static_cast<unsigned char>(match_text[k])])
        ++k;
    return doc_line_start && static_cast<size_t>(match_len - k) == doc_marker.tc_len &&
           std::memcmp(match_text + k, doc_marker.tc_text, doc_marker.tc_len) == 0;
}

void open_hole() {
    if (hole_count == MAX_HOLES)
        return;
    holes[hole_count++] = Hole{state, 0};
    state = &code_state;
}

// A brace of code while a "{$" part is open: the part's own closing brace
// ends it.  True when the byte is the part's and gives no token.
bool hole_byte(char c) {
    int32_t& depth = holes[hole_count - 1].ho_depth;
    if (c == '{') {
        ++depth;
    } else if (c == '}') {
        if (depth == 0) {
            state = holes[--hole_count].ho_string;
            return true;
        }
        --depth;
    }
    return false;
}

}  // namespace

// A lone carriage return ends a line, as the compiler reads it, and a
// file with more lines than the counters hold is refused.
FrontEndLines front_end_lines = {true, true};

void scan_start() {
    state = &page_state;
    page_line_given = false;
    attribute_depth = 0;
    doc_line_start = false;
    hole_count = 0;
}

int scan_token() {
    for (;;) {
        int rule = scan_match(state);
        switch (static_cast<PhpRule>(rule)) {
        case RULE_END:
            return 0;
        case RULE_OPEN_TAG:
            state = &code_state;
            break;
        case RULE_OPEN_ECHO:
            state = &code_state;
            return scan_emit(ECHO);
        case RULE_PAGE_TEXT:
            if (page_line_given)
                break;
            page_line_given = true;
            return scan_emit(STRING);
        case RULE_NEWLINE:
            page_line_given = false;
            return scan_newline();
        case RULE_CLOSE_TAG:
            state = &page_state;
            page_line_given = false;
            hole_count = 0;
            break;
        case RULE_COMMENT:
            state = &comment_state;
            break;
        case RULE_CLOSE:
            state = &code_state;
            break;
        case RULE_ATTRIBUTE:
            state = &attribute_state;
            attribute_depth = 1;
            return scan_emit(ATTRIBUTE);
        case RULE_BRACKET:
            if (match_text[0] == '[')
                ++attribute_depth;
            else if (--attribute_depth == 0)
                state = &code_state;
            break;
        case RULE_SINGLE:
            state = &single_state;
            return scan_emit(STRING);
        case RULE_DOUBLE:
            state = &double_state;
            return scan_emit(STRING);
        case RULE_HEREDOC:
            open_doc(&heredoc_state);
            return scan_emit(STRING);
        case RULE_NOWDOC:
            open_doc(&nowdoc_state);
            return scan_emit(STRING);
        case RULE_MARKER_WORD:
            if (closes_doc())
                state = &code_state;
            doc_line_start = false;
            break;
        case RULE_DOC_NEWLINE:
            doc_line_start = true;
            return scan_newline();
        case RULE_DOC_TEXT:
            doc_line_start = false;
            break;
        case RULE_HOLE:
            doc_line_start = false;
            open_hole();
            break;
        case RULE_HEADER:
            break;
        case RULE_VARIABLE:
        case RULE_NUMBER:
            return scan_emit(IDENTIFIER);
        case RULE_CALL:
            return scan_emit(classify_identifier(option_given('F')));
        case RULE_IDENT:
            return scan_emit(classify_identifier(false));
        case RULE_SEMICOLON:
            if (option_given('f'))
                return scan_emit(SEMICOLON);
            break;
        case RULE_OTHER:
            if (hole_count > 0 && hole_byte(match_text[0]))
                break;
            // Bytes 128 to 255 are taken by the name rules first; were
            // one to come here it would be dropped.
            if (static_cast<unsigned char>(match_text[0]) < 128)
                return scan_emit(static_cast<Token>(match_text[0]));
            break;
        default:
            scan_no_action(rule);
        }
    }
}
