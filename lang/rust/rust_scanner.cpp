// Scanner of Rust.  Comments ("//", "///", "//!", "/* */" nested to any
// depth, "/** */") vanish but keep their line ends; every string form
// ("...", b"...", c"...", raw strings r#"..."# with any number of "#" and
// their b and c forms, all of them over several lines) is one token, a
// character or byte character ('a', b'\n') another; a lifetime or loop
// label ('a, 'static) is a token of its own; numbers of every form, with
// their type suffixes (1u8, 2.0f64, 0xFF_u32), and names that are no
// keyword become "@", raw names (r#match) too; an attribute, #[...] or
// #![...], is one token whatever it holds; use declarations give
// nothing.  A macro call "name!" is a name and "!".  A lone carriage
// return, CR LF and LF each end a line.  Relies on the shared matcher
// (lang/scan_rules.h), the word table of lang/rust/rust_words.h and the
// option counters for -f and -F.
//
// Bytes 128 to 255 are name bytes (Rust allows names in UTF-8), and
// belong to the string, character or comment they stand in.
#include <cstdint>

#include "base/options.h"
#include "lang/front_end.h"
#include "lang/keywords.h"
#include "lang/rust/rust_words.h"
#include "lang/scan_rules.h"

namespace {

// ---------------------------------------------------------------------
// Rules.

constexpr CharClass ident_start = class_of("A-Za-z_\x80-\xff");
constexpr CharClass ident_tail = class_of("A-Za-z0-9_\x80-\xff");
// What a number holds after its first digit, a point aside: digits,
// letters (hex digits, x, o, b, the exponent, the type suffix) and
// separators.  A point belongs to a number only before a digit, so that
// the range 0..n is a number, two points and a name.
constexpr CharClass number_tail = class_of("A-Za-z0-9_");
constexpr CharClass digits = class_of("0-9");
constexpr CharClass decimal_digits = class_of("0-9_");
constexpr CharClass point = class_of(".");
constexpr CharClass exponent = class_of("eE");
constexpr CharClass sign = class_of("+-");
// White space within a line.  No carriage return reaches the rules: the
// input makes a lone one, as the one of CR LF, the newline the rules see
// (front_end_lines below), so the classes below leave out the newline
// alone, and those of few stops are skipped sixteen bytes at a time
// (bench_scanner_go 159 against 200 MiB/s, rust 166 against 194).
constexpr CharClass blank = class_of("\t\v\f ");
constexpr CharClass newline = class_of("\n");
constexpr CharClass not_line_end = class_except("\n");
constexpr CharClass open_paren = class_of("(");
constexpr CharClass semicolon = class_of(";");
constexpr CharClass string_prefix = class_of("bc");
constexpr CharClass hash = class_of("#");
// A character literal holds one character: an ASCII byte, the bytes of
// one UTF-8 sequence, or an escape (\n, \', \x41, \u{1F600}).
constexpr CharClass char_ascii = class_except("'\\\n\x80-\xff");
constexpr CharClass utf8_lead = class_of("\xc0-\xff");
constexpr CharClass utf8_tail = class_of("\x80-\xbf");
constexpr CharClass escape_tail = class_of("0-9A-Fa-f{}");
constexpr CharClass string_plain = class_except("\"\\\n");
constexpr CharClass raw_plain = class_except("\"\n");
constexpr CharClass comment_plain = class_except("*/\n");
constexpr CharClass use_plain = class_except(";/\n");
constexpr CharClass attribute_plain = class_except("[]\"\n");
constexpr CharClass one_line_string = class_except("\"\\\n");

// The rule numbers, and 0 for the end of the input: scan_token()'s switch
// names every one (-Wswitch-enum).
enum RustRule : int {
    RULE_END = 0,
    RULE_COMMENT,
    RULE_STRING,
    RULE_RAW_STRING,
    RULE_CHARACTER,
    RULE_LIFETIME,
    RULE_ATTRIBUTE,
    RULE_INNER_ATTRIBUTE,
    RULE_USE,
    RULE_NUMBER,
    RULE_CALL,
    RULE_IDENT,
    RULE_SEMICOLON,
    RULE_NEWLINE,
    RULE_OTHER,
    RULE_CLOSE,
    RULE_RAW_QUOTE,
    RULE_OPEN_BRACKET,
    RULE_CLOSE_BRACKET,
};

constexpr PatternElem comment_open_pattern[] = {pat_text("/*"), pat_end()};
constexpr PatternElem line_comment_pattern[] = {
    pat_text("//"), pat_star(not_line_end), pat_end()};
constexpr PatternElem string_pattern[] = {pat_text("\""), pat_end()};
constexpr PatternElem byte_string_pattern[] = {pat_text("b\""), pat_end()};
constexpr PatternElem c_string_pattern[] = {pat_text("c\""), pat_end()};
// r"...", r#"..."#, br##"..."##, cr"...": the number of "#" closes it.
constexpr PatternElem raw_string_pattern[] = {
    pat_opt(string_prefix), pat_text("r"), pat_star(hash), pat_text("\""), pat_end()};
constexpr PatternElem char_pattern[] = {
    pat_text("'"), pat_one(char_ascii), pat_text("'"), pat_end()};
constexpr PatternElem utf8_char_pattern[] = {
    pat_text("'"), pat_one(utf8_lead), pat_star(utf8_tail), pat_text("'"), pat_end()};
constexpr PatternElem escape_char_pattern[] = {
    pat_text("'\\"), pat_one(not_line_end), pat_star(escape_tail), pat_text("'"),
    pat_end()};
constexpr PatternElem byte_char_pattern[] = {
    pat_text("b'"), pat_one(char_ascii), pat_text("'"), pat_end()};
constexpr PatternElem byte_escape_pattern[] = {
    pat_text("b'\\"), pat_one(not_line_end), pat_star(escape_tail), pat_text("'"),
    pat_end()};
// 'a without a closing quote after one character: a lifetime or a label.
// 'a' is longer, and so a character.
constexpr PatternElem lifetime_pattern[] = {
    pat_text("'"), pat_one(ident_start), pat_star(ident_tail), pat_end()};
// An attribute, one token whatever its name and arguments: #[derive(...)]
// and #[cfg(test)] mark code, they are not the code.  In classes of 40
// real files and 8 disguised copies (bench/real_class.py --lang rust,
// seeds 1 to 6: 6,768 pairs that are no copy), attributes read as code
// took the pairs that are no copy but share a passage from 223 to 970 and
// the least margin of the lowest copy over the highest other pair from
// 0.224 to 0.107 (the library's #[stable(...)] lines are alike
// everywhere).
constexpr PatternElem attribute_pattern[] = {
    pat_text("#"), pat_star(blank), pat_text("["), pat_end()};
constexpr PatternElem inner_attribute_pattern[] = {
    pat_text("#!"), pat_star(blank), pat_text("["), pat_end()};
// A use declaration gives nothing, up to its semicolon and over its
// lines, as an include line does elsewhere: unrelated files use the same
// paths, and a copy reorders and regroups them freely.  Read as code in
// the classes above, they took the pairs that are no copy but share a
// passage from 223 to 419, with the least margin 0.225 against 0.224.
constexpr PatternElem use_pattern[] = {pat_text("use"), pat_plus(blank), pat_end()};
constexpr PatternElem raw_ident_pattern[] = {
    pat_text("r#"), pat_one(ident_start), pat_star(ident_tail), pat_end()};
// Numbers: 1_000, 0xFF, 0o17, 0b1010, 7u8, 1.5, 2.0f64, 1e10, 1.5e-3f32,
// where the sign of the exponent would otherwise end the number.
constexpr PatternElem number_pattern[] = {pat_one(digits), pat_star(number_tail),
                                          pat_end()};
constexpr PatternElem fraction_pattern[] = {
    pat_one(digits), pat_star(decimal_digits), pat_one(point), pat_one(digits),
    pat_star(number_tail), pat_end()};
constexpr PatternElem exponent_pattern[] = {
    pat_one(digits), pat_star(decimal_digits), pat_opt(point), pat_star(decimal_digits),
    pat_one(exponent), pat_opt(sign), pat_one(digits), pat_star(number_tail),
    pat_end()};
constexpr PatternElem call_pattern[] = {pat_one(ident_start), pat_star(ident_tail),
                                        pat_context(), pat_one(open_paren),
                                        pat_end()};
constexpr PatternElem ident_pattern[] = {pat_one(ident_start),
                                         pat_star(ident_tail), pat_end()};
constexpr PatternElem semicolon_pattern[] = {pat_one(semicolon), pat_end()};
// A stretch of blanks produces nothing, just as one blank at a time would:
// no other rule begins with a blank.
constexpr PatternElem blank_pattern[] = {pat_plus(blank), pat_end()};
constexpr PatternElem newline_pattern[] = {pat_one(newline), pat_end()};
// Every other character is a token of its own, operators of several
// characters too ("::" is two ":", "->" is "-" and ">").
constexpr PatternElem other_pattern[] = {pat_one(not_line_end), pat_end()};

constexpr PatternElem comment_close_pattern[] = {pat_text("*/"), pat_end()};
constexpr PatternElem comment_text_pattern[] = {pat_plus(comment_plain), pat_end()};
constexpr PatternElem quote_pattern[] = {pat_text("\""), pat_end()};
constexpr PatternElem escape_pattern[] = {pat_text("\\"), pat_one(not_line_end), pat_end()};
constexpr PatternElem string_text_pattern[] = {pat_plus(string_plain), pat_end()};
constexpr PatternElem raw_text_pattern[] = {pat_plus(raw_plain), pat_end()};
constexpr PatternElem use_close_pattern[] = {pat_text(";"), pat_end()};
constexpr PatternElem use_text_pattern[] = {pat_plus(use_plain), pat_end()};
constexpr PatternElem bracket_open_pattern[] = {pat_text("["), pat_end()};
constexpr PatternElem bracket_close_pattern[] = {pat_text("]"), pat_end()};
constexpr PatternElem attribute_text_pattern[] = {pat_plus(attribute_plain), pat_end()};
// A string inside an attribute, on its line: a "]" in it closes nothing.
constexpr PatternElem attribute_string_pattern[] = {
    pat_text("\""), pat_items(one_line_string, '\\', not_line_end, 0, false),
    pat_text("\""), pat_end()};

constexpr Rule code_rules[] = {
    {RULE_COMMENT, comment_open_pattern},
    {SILENT_RULE, line_comment_pattern},
    {RULE_STRING, string_pattern},
    {RULE_STRING, byte_string_pattern},
    {RULE_STRING, c_string_pattern},
    {RULE_RAW_STRING, raw_string_pattern},
    {RULE_CHARACTER, char_pattern},
    {RULE_CHARACTER, utf8_char_pattern},
    {RULE_CHARACTER, escape_char_pattern},
    {RULE_CHARACTER, byte_char_pattern},
    {RULE_CHARACTER, byte_escape_pattern},
    {RULE_LIFETIME, lifetime_pattern},
    {RULE_ATTRIBUTE, attribute_pattern},
    {RULE_INNER_ATTRIBUTE, inner_attribute_pattern},
    {RULE_USE, use_pattern},
    {RULE_IDENT, raw_ident_pattern},
    {RULE_NUMBER, exponent_pattern},
    {RULE_NUMBER, fraction_pattern},
    {RULE_NUMBER, number_pattern},
    {RULE_CALL, call_pattern},
    {RULE_IDENT, ident_pattern},
    {RULE_SEMICOLON, semicolon_pattern},
    {SILENT_RULE, blank_pattern},
    {RULE_NEWLINE, newline_pattern},
    {RULE_OTHER, other_pattern},
};

// Block comments nest: "/*" inside one opens another, which its own
// "*/" closes.
constexpr Rule comment_rules[] = {
    {RULE_COMMENT, comment_open_pattern},
    {RULE_CLOSE, comment_close_pattern},
    {RULE_NEWLINE, newline_pattern},
    {SILENT_RULE, comment_text_pattern},
    {SILENT_RULE, other_pattern},
};

// A string gave its token where it opened; its lines give only their
// line ends.  An escape is taken whole, so that \" never closes it.
constexpr Rule string_rules[] = {
    {RULE_CLOSE, quote_pattern},
    {SILENT_RULE, escape_pattern},
    {RULE_NEWLINE, newline_pattern},
    {SILENT_RULE, string_text_pattern},
    {SILENT_RULE, other_pattern},
};

// A raw string holds no escapes; a quote closes it when as many "#"
// follow as opened it (see scan_token()).
constexpr Rule raw_rules[] = {
    {RULE_RAW_QUOTE, quote_pattern},
    {RULE_NEWLINE, newline_pattern},
    {SILENT_RULE, raw_text_pattern},
    {SILENT_RULE, other_pattern},
};

// A use declaration, up to its semicolon.
constexpr Rule use_rules[] = {
    {RULE_CLOSE, use_close_pattern},
    {SILENT_RULE, line_comment_pattern},
    {RULE_COMMENT, comment_open_pattern},
    {RULE_NEWLINE, newline_pattern},
    {SILENT_RULE, use_text_pattern},
    {SILENT_RULE, other_pattern},
};

// An attribute gave its token where it opened; it closes at the "]"
// that balances its "[".
constexpr Rule attribute_rules[] = {
    {RULE_OPEN_BRACKET, bracket_open_pattern},
    {RULE_CLOSE_BRACKET, bracket_close_pattern},
    {SILENT_RULE, attribute_string_pattern},
    {RULE_NEWLINE, newline_pattern},
    {SILENT_RULE, attribute_text_pattern},
    {SILENT_RULE, other_pattern},
};

constexpr ScanState code_state = scan_state(code_rules);
constexpr ScanState comment_state = scan_state(comment_rules);
constexpr ScanState string_state = scan_state(string_rules);
constexpr ScanState raw_state = scan_state(raw_rules);
constexpr ScanState use_state = scan_state(use_rules);
constexpr ScanState attribute_state = scan_state(attribute_rules);

const ScanState* state = &code_state;
// Where a block comment goes back to: code, or a use declaration.
const ScanState* after_comment = &code_state;
// Open block comments, open brackets of an attribute, and the "#" of the
// raw string being read.
int32_t comment_depth;
int32_t bracket_depth;
int32_t raw_hashes;

// The token of the name just matched: its keyword token, else its hash
// when hashing (letter case kept, as Rust keeps it), else "@".
[[gnu::always_inline]] inline Token classify_identifier(bool hashing) {
    Token t = find_keyword(rust_keywords, match_text, match_len, IDENTIFIER);
    if (t != IDENTIFIER || !hashing)
        return t;
    return idf_hash(match_text, match_len);
}

// After a quote in a raw string: whether the "#" that opened the string
// follow it, and if so past them.  They lie on the quote's line, which
// the input holds whole and ends with a line end or the 0 after the
// input, neither of them a "#".
bool closes_raw_string() {
    const unsigned char* p = input_line();
    int32_t k = 0;
    while (k < raw_hashes && p[k] == '#')
        ++k;
    if (k < raw_hashes)
        return false;
    input_advance(static_cast<size_t>(k));
    return true;
}

}  // namespace

// A lone carriage return ends a line, as CR LF and LF do (Go's and Rust's
// compilers read it so); a file of more than 65534 lines is refused
// rather than numbered past 65535.
FrontEndLines front_end_lines = {true, true};

void scan_start() {
    state = &code_state;
    after_comment = &code_state;
    comment_depth = 0;
    bracket_depth = 0;
    raw_hashes = 0;
}

int scan_token() {
    for (;;) {
        int rule = scan_match(state);
        switch (static_cast<RustRule>(rule)) {
        case RULE_END:
            return 0;
        case RULE_COMMENT:
            if (state != &comment_state) {
                after_comment = state;
                state = &comment_state;
            }
            ++comment_depth;
            break;
        case RULE_CLOSE:
            if (state == &comment_state && --comment_depth > 0)
                break;
            state = state == &comment_state ? after_comment : &code_state;
            after_comment = &code_state;
            break;
        case RULE_STRING:
            state = &string_state;
            return scan_emit(STRING);
        case RULE_RAW_STRING:
            raw_hashes = 0;
            for (int k = 0; k < match_len; ++k)
                raw_hashes += match_text[k] == '#';
            state = &raw_state;
            return scan_emit(STRING);
        case RULE_RAW_QUOTE:
            if (closes_raw_string())
                state = &code_state;
            break;
        case RULE_CHARACTER:
            return scan_emit(CHARACTER);
        case RULE_LIFETIME:
            return scan_emit(LIFETIME);
        case RULE_ATTRIBUTE:
        case RULE_INNER_ATTRIBUTE:
            bracket_depth = 1;
            state = &attribute_state;
            return scan_emit(rule == RULE_ATTRIBUTE ? ATTRIBUTE : INNER_ATTRIBUTE);
        case RULE_OPEN_BRACKET:
            ++bracket_depth;
            break;
        case RULE_CLOSE_BRACKET:
            if (--bracket_depth == 0)
                state = &code_state;
            break;
        case RULE_USE:
            state = &use_state;
            break;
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
        case RULE_NEWLINE:
            return scan_newline();
        case RULE_OTHER:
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
