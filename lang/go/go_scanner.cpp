// Scanner of Go.  Comments ("//", "/* */") vanish but keep their line
// ends; an interpreted string, a raw string (back-quoted, over several
// lines) and a rune are one token each; numbers of every form (hex,
// octal, binary, separators, hexadecimal floats, imaginary) and names that
// are no keyword become "@"; the package clause and import declarations,
// a line or a parenthesised block, give nothing.  The semicolons Go puts
// in at line ends are no token: only a written ";" is, under -f.  A lone
// carriage return, CR LF and LF each end a line.  Relies on the shared
// matcher (lang/scan_rules.h), the word table of lang/go/go_words.h and
// the option counters for -f and -F.
//
// Bytes 128 to 255 are name bytes (Go allows names in UTF-8), and belong
// to the string, rune or comment they stand in.
#include <cstdint>

#include "base/options.h"
#include "lang/front_end.h"
#include "lang/go/go_words.h"
#include "lang/keywords.h"
#include "lang/scan_rules.h"

namespace {

// ---------------------------------------------------------------------
// Rules.

constexpr CharClass ident_start = class_of("A-Za-z_\x80-\xff");
constexpr CharClass ident_tail = class_of("A-Za-z0-9_\x80-\xff");
// What a number holds after its first digit: digits, letters (hex
// digits, x, o, b, the exponent letters, the imaginary i), separators
// and the point.
constexpr CharClass number_tail = class_of("A-Za-z0-9_.");
constexpr CharClass digits = class_of("0-9");
constexpr CharClass decimal_digits = class_of("0-9_");
constexpr CharClass hex_digits = class_of("0-9A-Fa-f_");
constexpr CharClass point = class_of(".");
constexpr CharClass exponent = class_of("eE");
constexpr CharClass binary_exponent = class_of("pP");
constexpr CharClass sign = class_of("+-");
constexpr CharClass hex_x = class_of("xX");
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
// What an import's package name may hold: a name, "." or "_".
constexpr CharClass import_name = class_of("A-Za-z0-9_.\x80-\xff");
// Inside a string or a rune: anything but its quote, the escape and a
// line end; bytes 128 to 255 belong to it.
constexpr CharClass string_plain = class_except("\"\\\n");
constexpr CharClass rune_plain = class_except("'\\\n");
constexpr CharClass raw_plain = class_except("`\n");
constexpr CharClass comment_plain = class_except("*\n");
constexpr CharClass import_plain = class_except(")\"`/\n");

// The rule numbers, and 0 for the end of the input: scan_token()'s switch
// names every one (-Wswitch-enum).
enum GoRule : int {
    RULE_END = 0,
    RULE_COMMENT,
    RULE_RAW_STRING,
    RULE_STRING,
    RULE_RUNE,
    RULE_DECLARATION,
    RULE_IMPORT_BLOCK,
    RULE_NUMBER,
    RULE_CALL,
    RULE_IDENT,
    RULE_SEMICOLON,
    RULE_NEWLINE,
    RULE_OTHER,
    RULE_CLOSE,
};

constexpr PatternElem comment_open_pattern[] = {pat_text("/*"), pat_end()};
constexpr PatternElem line_comment_pattern[] = {
    pat_text("//"), pat_star(not_line_end), pat_end()};
constexpr PatternElem raw_open_pattern[] = {pat_text("`"), pat_end()};
constexpr PatternElem string_pattern[] = {
    pat_text("\""), pat_items(string_plain, '\\', not_line_end, 0, false),
    pat_text("\""), pat_end()};
// A string left open takes the rest of its line and is a string still:
// the closed form, one byte longer, wins wherever there is a quote.
constexpr PatternElem open_string_pattern[] = {
    pat_text("\""), pat_items(string_plain, '\\', not_line_end, 0, false),
    pat_end()};
// A raw string on one line, as an import path is written.
constexpr PatternElem raw_line_pattern[] = {
    pat_text("`"), pat_star(raw_plain), pat_text("`"), pat_end()};
constexpr PatternElem rune_pattern[] = {
    pat_text("'"), pat_items(rune_plain, '\\', not_line_end, 0, false),
    pat_text("'"), pat_end()};
// The package clause and an import of one package give nothing, as an
// include line does elsewhere: every file of a package begins with the
// same clause, unrelated files import the same packages, and a copy
// reorders imports freely.  In classes of 40 real files and 8 disguised
// copies (bench/real_class.py --lang go, seeds 1 to 6: 6,768 pairs that
// are no copy), read as code they took the pairs that are no copy but
// share a passage from 265 to 271, with the highest of them within 0.002
// and the copies' scores (0.997 and above) as they were.
constexpr PatternElem import_pattern[] = {
    pat_text("import"), pat_plus(blank), pat_star(import_name), pat_star(blank),
    pat_text("\""), pat_items(string_plain, '\\', not_line_end, 0, false),
    pat_text("\""), pat_end()};
constexpr PatternElem import_raw_pattern[] = {
    pat_text("import"), pat_plus(blank), pat_star(import_name), pat_star(blank),
    pat_text("`"), pat_star(raw_plain), pat_text("`"), pat_end()};
// "import (" opens a block of imports over its lines, up to ")".
constexpr PatternElem import_block_pattern[] = {
    pat_text("import"), pat_star(blank), pat_text("("), pat_end()};
constexpr PatternElem package_pattern[] = {
    pat_text("package"), pat_plus(blank), pat_one(ident_start),
    pat_star(ident_tail), pat_end()};
// Numbers: 1_000, 0x1F, 0o17, 0b1010, 017, 1.5, 1., .5, 1e10, 2i; with a
// signed exponent, 1.5e-3, .5E+2 and the hexadecimal 0x1.8p-3 (and
// 0x1p+2i), where the sign would otherwise end the number.
constexpr PatternElem number_pattern[] = {pat_one(digits), pat_star(number_tail),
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
constexpr PatternElem hex_exponent_pattern[] = {
    pat_text("0"), pat_one(hex_x), pat_star(hex_digits), pat_opt(point),
    pat_star(hex_digits), pat_one(binary_exponent), pat_opt(sign),
    pat_one(digits), pat_star(number_tail), pat_end()};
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
// characters too (":=" is ":" and "=", "<-" is "<" and "-"), as in the
// other front ends.
constexpr PatternElem other_pattern[] = {pat_one(not_line_end), pat_end()};

constexpr PatternElem comment_close_pattern[] = {pat_text("*/"), pat_end()};
constexpr PatternElem comment_text_pattern[] = {pat_plus(comment_plain),
                                                pat_end()};
constexpr PatternElem raw_close_pattern[] = {pat_text("`"), pat_end()};
constexpr PatternElem raw_text_pattern[] = {pat_plus(raw_plain), pat_end()};
constexpr PatternElem import_close_pattern[] = {pat_text(")"), pat_end()};
constexpr PatternElem import_text_pattern[] = {pat_plus(import_plain), pat_end()};

constexpr Rule code_rules[] = {
    {RULE_COMMENT, comment_open_pattern},
    {SILENT_RULE, line_comment_pattern},
    {RULE_RAW_STRING, raw_open_pattern},
    {RULE_STRING, string_pattern},
    {RULE_STRING, open_string_pattern},
    {RULE_RUNE, rune_pattern},
    {RULE_DECLARATION, import_pattern},
    {RULE_DECLARATION, import_raw_pattern},
    {RULE_IMPORT_BLOCK, import_block_pattern},
    {RULE_DECLARATION, package_pattern},
    {RULE_NUMBER, exponent_pattern},
    {RULE_NUMBER, point_exponent_pattern},
    {RULE_NUMBER, hex_exponent_pattern},
    {RULE_NUMBER, number_pattern},
    {RULE_NUMBER, point_number_pattern},
    {RULE_CALL, call_pattern},
    {RULE_IDENT, ident_pattern},
    {RULE_SEMICOLON, semicolon_pattern},
    {SILENT_RULE, blank_pattern},
    {RULE_NEWLINE, newline_pattern},
    {RULE_OTHER, other_pattern},
};

// Comment text is skipped a stretch at a time: it produces nothing, byte
// by byte or all at once.
constexpr Rule comment_rules[] = {
    {RULE_CLOSE, comment_close_pattern},
    {RULE_NEWLINE, newline_pattern},
    {SILENT_RULE, comment_text_pattern},
    {SILENT_RULE, other_pattern},
};

// The raw string gave its token where it opened; its lines give only
// their line ends.
constexpr Rule raw_rules[] = {
    {RULE_CLOSE, raw_close_pattern},
    {RULE_NEWLINE, newline_pattern},
    {SILENT_RULE, raw_text_pattern},
    {SILENT_RULE, other_pattern},
};

// Inside "import ( ... )": the paths, names and comments give nothing; a
// ")" inside a path or a comment does not close the block.
constexpr Rule import_rules[] = {
    {RULE_CLOSE, import_close_pattern},
    {SILENT_RULE, string_pattern},
    {SILENT_RULE, open_string_pattern},
    {SILENT_RULE, raw_line_pattern},
    {SILENT_RULE, line_comment_pattern},
    {RULE_COMMENT, comment_open_pattern},
    {RULE_NEWLINE, newline_pattern},
    {SILENT_RULE, import_text_pattern},
    {SILENT_RULE, other_pattern},
};

constexpr ScanState code_state = scan_state(code_rules);
constexpr ScanState comment_state = scan_state(comment_rules);
constexpr ScanState raw_state = scan_state(raw_rules);
constexpr ScanState import_state = scan_state(import_rules);

const ScanState* state = &code_state;
// Where a block comment goes back to: code, or an import block.
const ScanState* after_comment = &code_state;

// The token of the name just matched: its keyword token, else its hash
// when hashing (letter case kept, as Go keeps it), else "@".
[[gnu::always_inline]] inline Token classify_identifier(bool hashing) {
    Token t = find_keyword(go_keywords, match_text, match_len, IDENTIFIER);
    if (t != IDENTIFIER || !hashing)
        return t;
    return idf_hash(match_text, match_len);
}

}  // namespace

// A lone carriage return ends a line, as CR LF and LF do (Go's and Rust's
// compilers read it so); a file of more than 65534 lines is refused
// rather than numbered past 65535.
FrontEndLines front_end_lines = {true, true};

void scan_start() {
    state = &code_state;
    after_comment = &code_state;
}

int scan_token() {
    for (;;) {
        int rule = scan_match(state);
        switch (static_cast<GoRule>(rule)) {
        case RULE_END:
            return 0;
        case RULE_COMMENT:
            after_comment = state;
            state = &comment_state;
            break;
        case RULE_CLOSE:
            state = state == &comment_state ? after_comment : &code_state;
            after_comment = &code_state;
            break;
        case RULE_RAW_STRING:
            state = &raw_state;
            return scan_emit(STRING);
        case RULE_STRING:
            return scan_emit(STRING);
        case RULE_RUNE:
            return scan_emit(RUNE);
        case RULE_DECLARATION:
            break;
        case RULE_IMPORT_BLOCK:
            state = &import_state;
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
