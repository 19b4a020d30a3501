// Scanner of C#.  Comments ("//", "/* */", "///") vanish but keep their
// newlines; every string form is one token where it opens: regular,
// verbatim (@"..." with doubled quotes, over several lines), raw
// ("""...""", three quotes or more), and the interpolated forms of each
// ($"...", $@"...", $"""...""" with as many dollars as a hole's braces),
// whose holes ({expr}) are scanned as code and whose format text after a
// hole's colon is string; a character literal is one token; numbers of
// every form and names that are no keyword become "@", a keyword written
// with "@" before it too; a preprocessor line gives one token for its
// directive, the rest of it scanned as code (the text of #region,
// #endregion, #error and #warning gives nothing); using directives give
// nothing, using statements keep their keyword.
// Relies on the shared matcher (lang/scan_rules.h), the word tables of
// lang/csharp/csharp_words.h and the option counters for -f and -F.
//
// A carriage return ends a line, alone or before a newline.  Bytes 128
// to 255 are name bytes, and belong to the string or comment they stand
// in.
#include <cstdint>
#include <iterator>

#include "base/options.h"
#include "lang/csharp/csharp_words.h"
#include "lang/front_end.h"
#include "lang/keywords.h"
#include "lang/scan_rules.h"

namespace {

// ---------------------------------------------------------------------
// Rules.

constexpr CharClass ident_start = class_of("A-Za-z_\\\x80-\xff");
constexpr CharClass ident_tail = class_of("A-Za-z0-9_\\\x80-\xff");
// What a number holds after its first digit: digits, letters (hex digits,
// x, b, suffixes, exponent letters) and separators; a point only before a
// digit, so that the range 0..n keeps its points.
constexpr CharClass number_tail = class_of("A-Za-z0-9_");
constexpr CharClass digits = class_of("0-9");
constexpr CharClass decimal_digits = class_of("0-9_");
constexpr CharClass point = class_of(".");
constexpr CharClass exponent = class_of("eE");
constexpr CharClass sign = class_of("+-");
constexpr CharClass letters = class_of("A-Za-z");
constexpr CharClass blank = class_of("\t\v\f\r ");
constexpr CharClass newline = class_of("\n");
constexpr CharClass not_newline = class_except("\n");
constexpr CharClass comment_line = class_except("\r\n");
constexpr CharClass open_paren = class_of("(");
constexpr CharClass semicolon = class_of(";");
constexpr CharClass quote = class_of("\"");
constexpr CharClass dollar = class_of("$");
constexpr CharClass open_brace = class_of("{");
constexpr CharClass close_brace = class_of("}");
// What follows "yield" when it is the keyword: "return" or "break".
constexpr CharClass yielded = class_of("rb");
// The bytes of a using directive after its keyword: a namespace, a type
// (generic arguments included), an alias and its "=", "static", "::".
// A parenthesis makes it a using statement.
constexpr CharClass directive_body = class_of("A-Za-z0-9_.<>,=:\\ \t\x80-\xff");
// Inside strings and character literals.
constexpr CharClass string_plain = class_except("\"\\\n");
constexpr CharClass char_plain = class_except("'\\\n");
constexpr CharClass verbatim_plain = class_except("\"\n");
constexpr CharClass interp_plain = class_except("\"\\{}\n");
constexpr CharClass interp_verbatim_plain = class_except("\"{}\n");
constexpr CharClass raw_plain = class_except("\"\n");
constexpr CharClass raw_interp_plain = class_except("\"{}\n");
constexpr CharClass format_plain = class_except("}\n");
constexpr CharClass comment_plain = class_except("*\n");

// The rule numbers, and 0 for the end of the input: scan_token()'s switch
// names every one (-Wswitch-enum).
enum CSharpRule : int {
    RULE_END = 0,
    RULE_COMMENT,
    RULE_STRING,
    RULE_VERBATIM,
    RULE_INTERP,
    RULE_INTERP_VERBATIM,
    RULE_RAW,
    RULE_RAW_INTERP,
    RULE_CHARACTER,
    RULE_USING,
    RULE_DIRECTIVE,
    RULE_NUMBER,
    RULE_RANGE,
    RULE_AT_NAME,
    RULE_YIELD,
    RULE_CALL,
    RULE_IDENT,
    RULE_SEMICOLON,
    RULE_NEWLINE,
    RULE_OTHER,
    RULE_CLOSE,
    RULE_HOLE,
    RULE_LINE_END_CLOSE,
    RULE_QUOTES,
    RULE_BRACES,
    RULE_FORMAT_END,
};

constexpr PatternElem comment_open_pattern[] = {pat_text("/*"), pat_end()};
constexpr PatternElem line_comment_pattern[] = {
    pat_text("//"), pat_star(comment_line), pat_end()};
constexpr PatternElem string_pattern[] = {
    pat_text("\""), pat_items(string_plain, '\\', not_newline, 0, false),
    pat_text("\""), pat_end()};
// A string left open takes the rest of its line and is a string still:
// the closed form, one byte longer, wins wherever there is a quote.
constexpr PatternElem open_string_pattern[] = {
    pat_text("\""), pat_items(string_plain, '\\', not_newline, 0, false),
    pat_end()};
constexpr PatternElem verbatim_pattern[] = {pat_text("@\""), pat_end()};
constexpr PatternElem interp_pattern[] = {pat_text("$\""), pat_end()};
constexpr PatternElem interp_verbatim_pattern[] = {pat_text("$@\""), pat_end()};
constexpr PatternElem verbatim_interp_pattern[] = {pat_text("@$\""), pat_end()};
// Three quotes or more open a raw string, which the same number closes;
// dollars before them make it interpolated, a hole opening at as many
// braces as there are dollars.
constexpr PatternElem raw_pattern[] = {pat_text("\"\"\""), pat_star(quote), pat_end()};
constexpr PatternElem raw_interp_pattern[] = {
    pat_plus(dollar), pat_text("\"\"\""), pat_star(quote), pat_end()};
constexpr PatternElem char_pattern[] = {
    pat_text("'"), pat_items(char_plain, '\\', not_newline, 0, false),
    pat_text("'"), pat_end()};
// A using directive gives nothing, as an import line does in Java: the
// lists of namespaces of unrelated files are alike, and a copy reorders
// or trims them freely.
constexpr PatternElem using_pattern[] = {
    pat_text("using"), pat_plus(blank), pat_star(directive_body), pat_text(";"), pat_end()};
constexpr PatternElem global_using_pattern[] = {
    pat_text("global"), pat_plus(blank), pat_text("using"), pat_plus(blank),
    pat_star(directive_body), pat_text(";"), pat_end()};
// "#", blanks and the directive word; the rest of the line is code.  The
// text of a region's name or a message is no code: those four take the
// rest of their line.
constexpr PatternElem directive_pattern[] = {
    pat_text("#"), pat_star(blank), pat_star(letters), pat_end()};
constexpr PatternElem region_pattern[] = {
    pat_text("#"), pat_star(blank), pat_text("region"), pat_star(comment_line), pat_end()};
constexpr PatternElem endregion_pattern[] = {
    pat_text("#"), pat_star(blank), pat_text("endregion"), pat_star(comment_line),
    pat_end()};
constexpr PatternElem error_pattern[] = {
    pat_text("#"), pat_star(blank), pat_text("error"), pat_star(comment_line), pat_end()};
constexpr PatternElem warning_pattern[] = {
    pat_text("#"), pat_star(blank), pat_text("warning"), pat_star(comment_line), pat_end()};
// Numbers: 1_000, 0x1F, 0b1010, 10UL, 1.5f, 2.5m, .5, 1e10; with a
// signed exponent, 1.5e-3 and .5E+2, where the sign would otherwise end
// the number.
constexpr PatternElem number_pattern[] = {pat_one(digits), pat_star(number_tail),
                                          pat_end()};
constexpr PatternElem real_pattern[] = {
    pat_one(digits), pat_star(decimal_digits), pat_one(point), pat_one(digits),
    pat_star(number_tail), pat_end()};
// Two points are two tokens, also before a digit, where the second and
// the digit would otherwise make a number (0..5 as 0..n).
constexpr PatternElem range_pattern[] = {pat_text(".."), pat_end()};
constexpr PatternElem point_number_pattern[] = {
    pat_text("."), pat_one(digits), pat_star(number_tail), pat_end()};
constexpr PatternElem exponent_pattern[] = {
    pat_one(digits), pat_star(decimal_digits), pat_opt(point), pat_star(decimal_digits),
    pat_one(exponent), pat_opt(sign), pat_one(digits), pat_star(number_tail),
    pat_end()};
constexpr PatternElem point_exponent_pattern[] = {
    pat_text("."), pat_one(digits), pat_star(decimal_digits), pat_one(exponent), pat_opt(sign),
    pat_one(digits), pat_star(number_tail), pat_end()};
// "@class" is a name spelt like a keyword.
constexpr PatternElem at_name_pattern[] = {
    pat_text("@"), pat_one(ident_start), pat_star(ident_tail), pat_end()};
constexpr PatternElem yield_pattern[] = {
    pat_text("yield"), pat_plus(blank), pat_context(), pat_one(yielded), pat_end()};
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
// characters too ("==" is two "="), as in the other front ends.
constexpr PatternElem other_pattern[] = {pat_one(not_newline), pat_end()};

constexpr PatternElem comment_close_pattern[] = {pat_text("*/"), pat_end()};
constexpr PatternElem comment_text_pattern[] = {pat_plus(comment_plain), pat_end()};

constexpr PatternElem quote_pattern[] = {pat_text("\""), pat_end()};
constexpr PatternElem doubled_quote_pattern[] = {pat_text("\"\""), pat_end()};
constexpr PatternElem escape_pattern[] = {pat_text("\\"), pat_one(not_newline), pat_end()};
constexpr PatternElem doubled_open_pattern[] = {pat_text("{{"), pat_end()};
constexpr PatternElem doubled_close_pattern[] = {pat_text("}}"), pat_end()};
constexpr PatternElem hole_pattern[] = {pat_text("{"), pat_end()};
constexpr PatternElem quotes_pattern[] = {pat_plus(quote), pat_end()};
constexpr PatternElem braces_pattern[] = {pat_plus(open_brace), pat_end()};
constexpr PatternElem closing_braces_pattern[] = {pat_plus(close_brace), pat_end()};
constexpr PatternElem format_end_pattern[] = {pat_text("}"), pat_end()};
constexpr PatternElem verbatim_text_pattern[] = {pat_plus(verbatim_plain), pat_end()};
constexpr PatternElem interp_text_pattern[] = {pat_plus(interp_plain), pat_end()};
constexpr PatternElem interp_verbatim_text_pattern[] = {pat_plus(interp_verbatim_plain),
                                                        pat_end()};
constexpr PatternElem raw_text_pattern[] = {pat_plus(raw_plain), pat_end()};
constexpr PatternElem raw_interp_text_pattern[] = {pat_plus(raw_interp_plain), pat_end()};
constexpr PatternElem format_text_pattern[] = {pat_plus(format_plain), pat_end()};

constexpr Rule code_rules[] = {
    {RULE_COMMENT, comment_open_pattern},
    {SILENT_RULE, line_comment_pattern},
    {RULE_STRING, string_pattern},
    {RULE_STRING, open_string_pattern},
    {RULE_VERBATIM, verbatim_pattern},
    {RULE_INTERP, interp_pattern},
    {RULE_INTERP_VERBATIM, interp_verbatim_pattern},
    {RULE_INTERP_VERBATIM, verbatim_interp_pattern},
    {RULE_RAW, raw_pattern},
    {RULE_RAW_INTERP, raw_interp_pattern},
    {RULE_CHARACTER, char_pattern},
    {RULE_USING, using_pattern},
    {RULE_USING, global_using_pattern},
    {RULE_DIRECTIVE, directive_pattern},
    {RULE_DIRECTIVE, region_pattern},
    {RULE_DIRECTIVE, endregion_pattern},
    {RULE_DIRECTIVE, error_pattern},
    {RULE_DIRECTIVE, warning_pattern},
    {RULE_NUMBER, exponent_pattern},
    {RULE_NUMBER, point_exponent_pattern},
    {RULE_NUMBER, real_pattern},
    {RULE_NUMBER, number_pattern},
    {RULE_NUMBER, point_number_pattern},
    {RULE_RANGE, range_pattern},
    {RULE_AT_NAME, at_name_pattern},
    {RULE_YIELD, yield_pattern},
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

// The strings gave their token where they opened; their text gives
// nothing, their lines only their line ends.
constexpr Rule verbatim_rules[] = {
    {SILENT_RULE, doubled_quote_pattern},
    {RULE_CLOSE, quote_pattern},
    {RULE_NEWLINE, newline_pattern},
    {SILENT_RULE, verbatim_text_pattern},
    {SILENT_RULE, other_pattern},
};

// $"...": escapes as in a regular string, "{{" and "}}" are braces of the
// text; a line end ends a string left open, as it does a regular one.
constexpr Rule interp_rules[] = {
    {SILENT_RULE, escape_pattern},
    {SILENT_RULE, doubled_open_pattern},
    {SILENT_RULE, doubled_close_pattern},
    {RULE_HOLE, hole_pattern},
    {RULE_CLOSE, quote_pattern},
    {RULE_LINE_END_CLOSE, newline_pattern},
    {SILENT_RULE, interp_text_pattern},
    {SILENT_RULE, other_pattern},
};

constexpr Rule interp_verbatim_rules[] = {
    {SILENT_RULE, doubled_quote_pattern},
    {SILENT_RULE, doubled_open_pattern},
    {SILENT_RULE, doubled_close_pattern},
    {RULE_HOLE, hole_pattern},
    {RULE_CLOSE, quote_pattern},
    {RULE_NEWLINE, newline_pattern},
    {SILENT_RULE, interp_verbatim_text_pattern},
    {SILENT_RULE, other_pattern},
};

// A run of quotes closes a raw string when it is as long as the opener's.
constexpr Rule raw_rules[] = {
    {RULE_QUOTES, quotes_pattern},
    {RULE_NEWLINE, newline_pattern},
    {SILENT_RULE, raw_text_pattern},
    {SILENT_RULE, other_pattern},
};

// A run of braces opens a hole when it holds as many as the opener had
// dollars; the braces before those are text, and so are closing ones.
constexpr Rule raw_interp_rules[] = {
    {RULE_QUOTES, quotes_pattern},
    {RULE_BRACES, braces_pattern},
    {SILENT_RULE, closing_braces_pattern},
    {RULE_NEWLINE, newline_pattern},
    {SILENT_RULE, raw_interp_text_pattern},
    {SILENT_RULE, other_pattern},
};

// The format text of a hole, after its colon, up to its closing brace.
constexpr Rule format_rules[] = {
    {RULE_FORMAT_END, format_end_pattern},
    {RULE_NEWLINE, newline_pattern},
    {SILENT_RULE, format_text_pattern},
    {SILENT_RULE, other_pattern},
};

constexpr ScanState code_state = scan_state(code_rules);
constexpr ScanState comment_state = scan_state(comment_rules);
constexpr ScanState verbatim_state = scan_state(verbatim_rules);
constexpr ScanState interp_state = scan_state(interp_rules);
constexpr ScanState interp_verbatim_state = scan_state(interp_verbatim_rules);
constexpr ScanState raw_state = scan_state(raw_rules);
constexpr ScanState raw_interp_state = scan_state(raw_interp_rules);
constexpr ScanState format_state = scan_state(format_rules);

const ScanState* state = &code_state;
bool pending_point = false;  // the second point of ".." is still to come

// The string being read: its state, the quotes that close it (raw) and
// the braces that open a hole (raw and interpolated).
struct StringShape {
    const ScanState* sh_state;
    int32_t sh_quotes;
    int32_t sh_braces;
};
StringShape current{&code_state, 0, 0};

// The holes open, innermost last: the string each lies in, to go back
// to, and the brackets open in the hole, so that only its own closing
// brace ends it.  Holes deeper than the stack holds stay text.
struct Hole {
    StringShape ho_string;
    int32_t ho_depth;
};
constexpr int MAX_HOLES = 64;
Hole holes[MAX_HOLES];
int hole_count = 0;

void open_string(const ScanState* next, int32_t quotes, int32_t braces) {
    current = StringShape{next, quotes, braces};
    state = next;
}

void open_hole() {
    if (hole_count == MAX_HOLES)
        return;
    holes[hole_count++] = Hole{current, 0};
    state = &code_state;
}

void close_hole() {
    current = holes[--hole_count].ho_string;
    state = current.sh_state;
}

int count_bytes(char c) {
    int n = 0;
    for (int i = 0; i < match_len; ++i)
        n += match_text[i] == c;
    return n;
}

// The token of the name just matched: its keyword token, else its hash
// when hashing (letter case kept, as C# keeps it), else "@".
[[gnu::always_inline]] inline Token classify_identifier(bool hashing) {
    Token t = find_keyword(csharp_keywords, match_text, match_len, IDENTIFIER);
    if (t != IDENTIFIER || !hashing)
        return t;
    return idf_hash(match_text, match_len);
}

// The directive word follows the "#" and its blanks.
Token directive_token() {
    int skip = 1;
    while (skip < match_len && blank.cc_has[static_cast<unsigned char>(match_text[skip])])
        ++skip;
    int end = skip;
    while (end < match_len && letters.cc_has[static_cast<unsigned char>(match_text[end])])
        ++end;
    return find_keyword(csharp_directives, match_text + skip, end - skip, DIRECTIVE_DEFAULT);
}

// A byte of code while a hole is open: brackets are counted, the hole's
// own closing brace ends it and a colon outside brackets begins its
// format text.  True when the byte is the hole's and gives no token.
bool hole_byte(char c) {
    int32_t& depth = holes[hole_count - 1].ho_depth;
    switch (c) {
    case '{':
    case '(':
    case '[':
        ++depth;
        return false;
    case '}':
        if (depth == 0) {
            close_hole();
            return true;
        }
        --depth;
        return false;
    case ')':
    case ']':
        if (depth > 0)
            --depth;
        return false;
    case ':':
        if (depth != 0)
            return false;
        state = &format_state;
        return true;
    default:
        return false;
    }
}

}  // namespace

// A lone carriage return ends a line, as the compiler reads it, and a
// file with more lines than the counters hold is refused.
FrontEndLines front_end_lines = {true, true};

void scan_start() {
    state = &code_state;
    pending_point = false;
    current = StringShape{&code_state, 0, 0};
    hole_count = 0;
}

int scan_token() {
    if (pending_point) {
        pending_point = false;
        return scan_emit('.');
    }
    for (;;) {
        int rule = scan_match(state);
        switch (static_cast<CSharpRule>(rule)) {
        case RULE_END:
            return 0;
        case RULE_COMMENT:
            state = &comment_state;
            break;
        case RULE_CLOSE:
            state = &code_state;
            break;
        case RULE_STRING:
            return scan_emit(STRING);
        case RULE_VERBATIM:
            open_string(&verbatim_state, 0, 0);
            return scan_emit(STRING);
        case RULE_INTERP:
            open_string(&interp_state, 0, 1);
            return scan_emit(STRING);
        case RULE_INTERP_VERBATIM:
            open_string(&interp_verbatim_state, 0, 1);
            return scan_emit(STRING);
        case RULE_RAW:
            open_string(&raw_state, match_len, 0);
            return scan_emit(STRING);
        case RULE_RAW_INTERP:
            open_string(&raw_interp_state, count_bytes('"'), count_bytes('$'));
            return scan_emit(STRING);
        case RULE_CHARACTER:
            return scan_emit(CHARACTER);
        case RULE_USING:
            break;
        case RULE_DIRECTIVE:
            return scan_emit(directive_token());
        case RULE_RANGE:
            pending_point = true;
            return scan_emit('.');
        case RULE_NUMBER:
        case RULE_AT_NAME:
            return scan_emit(IDENTIFIER);
        case RULE_YIELD:
            return scan_emit(YIELD);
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
            if (hole_count > 0 && hole_byte(match_text[0]))
                break;
            // Bytes 128 to 255 are taken by the name rules first; were
            // one to come here it would be dropped.
            if (static_cast<unsigned char>(match_text[0]) < 128)
                return scan_emit(static_cast<Token>(match_text[0]));
            break;
        case RULE_HOLE:
            open_hole();
            break;
        case RULE_LINE_END_CLOSE:
            state = &code_state;
            return scan_newline();
        case RULE_QUOTES:
            if (match_len >= current.sh_quotes)
                state = &code_state;
            break;
        case RULE_BRACES:
            if (match_len >= current.sh_braces)
                open_hole();
            break;
        case RULE_FORMAT_END:
            close_hole();
            break;
        default:
            scan_no_action(rule);
        }
    }
}
