// Scanner of Java.  Comments ("//", "/* */", "/** */") vanish but keep
// their newlines; a string, a text block ("""...""", over several lines)
// and a character literal are one token each; numbers of every form and
// identifiers that are no keyword become "@"; an annotation is one token,
// whatever its name; import and package declarations give nothing.
// Relies on the shared matcher (lang/scan_rules.h), the word table of
// lang/java/java_words.h and the option counters for -f and -F.
//
// Unicode escapes ("\u0041", "\uuu002b") are translated before the rules
// read a line, as the compiler translates them before anything else:
// "\u0070ublic" is the keyword, "4 \u002b 5" an addition.  An escape of
// a line end ("\u000a", "\u000d") ends a "//" comment, as it does for
// the compiler, but no line: the lines of the report stay the lines an
// editor shows.  Bytes 128 to 255 are identifier bytes, and belong to the
// string or comment they stand in; an escape of a character beyond ASCII
// gives its UTF-8 bytes.
#include <cstdint>
#include <cstring>
#include <iterator>

#include "base/options.h"
#include "lang/front_end.h"
#include "lang/java/java_words.h"
#include "lang/keywords.h"
#include "lang/scan_rules.h"

namespace {

// ---------------------------------------------------------------------
// Rules.

// What an escaped line end becomes: a byte that Java source holds nowhere
// else outside strings and comments (it is no character of the language
// there).  Code takes it as a blank, a "//" comment and a string or
// character literal end at it, a block comment and a text block hold it.
constexpr unsigned char ESCAPED_LINE_END = 0x1c;

constexpr CharClass ident_start = class_of("A-Za-z_$\\\x80-\xff");
constexpr CharClass ident_tail = class_of("A-Za-z0-9_$\\\x80-\xff");
// What a number holds after its first digit: digits, letters (hex
// digits, x, b, suffixes, exponent letters), separators and the point.
constexpr CharClass number_tail = class_of("A-Za-z0-9_.");
constexpr CharClass digits = class_of("0-9");
constexpr CharClass decimal_digits = class_of("0-9_");
constexpr CharClass hex_digits = class_of("0-9A-Fa-f_");
constexpr CharClass point = class_of(".");
constexpr CharClass exponent = class_of("eE");
constexpr CharClass binary_exponent = class_of("pP");
constexpr CharClass sign = class_of("+-");
constexpr CharClass hex_x = class_of("xX");
// Java's white space: blank, tab, form feed, and a carriage return that
// is no part of a line end.
constexpr CharClass blank = class_of("\t\f\r\x1c ");
constexpr CharClass newline = class_of("\n");
constexpr CharClass not_newline = class_except("\n");
constexpr CharClass open_paren = class_of("(");
constexpr CharClass semicolon = class_of(";");
constexpr CharClass declaration_end = class_except(";\n");
constexpr CharClass generic_or_paren = class_of("(<");
// What may follow "yield" when it yields a value: after blanks a name, a
// literal, an opening parenthesis or "!" and "~"; written close to it, a
// quote, "!" or "~".  "yield =", "yield." and "yield - 1" are a variable,
// and "yield(" is a call, as in Thread.yield().
constexpr CharClass yielded = class_of("A-Za-z0-9_$\\\x80-\xff\"'(!~");
constexpr CharClass yielded_close = class_of("\"'!~");
// Inside a string or a character literal: anything but its quote, the
// escape and a newline; bytes 128 to 255 belong to it.
constexpr CharClass string_plain = class_except("\"\\\n\x1c");
constexpr CharClass char_plain = class_except("'\\\n\x1c");
constexpr CharClass line_comment_plain = class_except("\n\x1c");
constexpr CharClass text_block_plain = class_except("\"\\\n");
constexpr CharClass comment_plain = class_except("*\n");
constexpr CharClass annotation_name = class_of("A-Za-z0-9_$.\\\x80-\xff");

// The rule numbers, and 0 for the end of the input: scan_token()'s switch
// names every one (-Wswitch-enum).
enum JavaRule : int {
    RULE_END = 0,
    RULE_COMMENT,
    RULE_TEXT_BLOCK,
    RULE_STRING,
    RULE_CHARACTER,
    RULE_DECLARATION,
    RULE_ANNOTATION,
    RULE_NUMBER,
    RULE_RECORD,
    RULE_SEALED,
    RULE_PERMITS,
    RULE_YIELD,
    RULE_CALL,
    RULE_IDENT,
    RULE_SEMICOLON,
    RULE_NEWLINE,
    RULE_OTHER,
    RULE_CLOSE,
};

constexpr PatternElem comment_open_pattern[] = {pat_text("/*"), pat_end()};
constexpr PatternElem line_comment_pattern[] = {
    pat_text("//"), pat_star(line_comment_plain), pat_end()};
constexpr PatternElem text_block_pattern[] = {pat_text("\"\"\""), pat_end()};
constexpr PatternElem string_pattern[] = {
    pat_text("\""), pat_items(string_plain, '\\', not_newline, 0, false),
    pat_text("\""), pat_end()};
// A string left open takes the rest of its line and is a string still:
// the closed form, one byte longer, wins wherever there is a quote.
constexpr PatternElem open_string_pattern[] = {
    pat_text("\""), pat_items(string_plain, '\\', not_newline, 0, false),
    pat_end()};
constexpr PatternElem char_pattern[] = {
    pat_text("'"), pat_items(char_plain, '\\', not_newline, 0, false),
    pat_text("'"), pat_end()};
// An import or package declaration on one line gives nothing, as an
// include line does elsewhere: the lists of imports of unrelated files
// are alike, and a copy reorders or trims them freely.  In classes of 40
// real files and 8 disguised copies (bench/real_class.py, seeds 1 to 6)
// 16 to 34 of the 1120 pairs that are no copy share a run; read as code,
// these lines make it 326 to 540, the copies scoring 1.000 either way.
constexpr PatternElem import_pattern[] = {
    pat_text("import"), pat_one(blank), pat_star(declaration_end),
    pat_text(";"), pat_end()};
constexpr PatternElem package_pattern[] = {
    pat_text("package"), pat_one(blank), pat_star(declaration_end),
    pat_text(";"), pat_end()};
// "@", blanks, and a name that may be qualified; its arguments follow as
// code.  Annotations that gave no token at all changed little in the
// classes above: 145 pairs that are no copy shared a run over the six
// seeds against 141, with the same highest unrelated pair.
constexpr PatternElem annotation_pattern[] = {
    pat_text("@"), pat_star(blank), pat_star(annotation_name), pat_end()};
// Numbers: 12_000L, 0x1F, 0b1010, 1.5f, 1., .5, 1e10d; with a signed
// exponent, 1.5e-3, .5E+2 and the hexadecimal 0x1.8p-3, where the sign
// would otherwise end the number.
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
// The contextual keywords, by what follows them: "record Point(" or
// "record Pair<", "sealed" and "permits" before a name, "yield" before a
// value.  Elsewhere they are names.
constexpr PatternElem record_pattern[] = {
    pat_text("record"), pat_plus(blank), pat_context(), pat_one(ident_start),
    pat_star(ident_tail), pat_star(blank), pat_one(generic_or_paren),
    pat_end()};
constexpr PatternElem sealed_pattern[] = {
    pat_text("sealed"), pat_plus(blank), pat_context(), pat_one(ident_start),
    pat_end()};
constexpr PatternElem permits_pattern[] = {
    pat_text("permits"), pat_plus(blank), pat_context(), pat_one(ident_start),
    pat_end()};
constexpr PatternElem yield_pattern[] = {
    pat_text("yield"), pat_plus(blank), pat_context(), pat_one(yielded),
    pat_end()};
constexpr PatternElem yield_close_pattern[] = {
    pat_text("yield"), pat_context(), pat_one(yielded_close), pat_end()};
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
// characters too ("==" is two "=").  Fourteen of them (==, &&, ++, +=,
// ->, ::, ...) as one token each took the pairs that are no copy but
// share a run in the classes above from 141 to 130 over the six seeds,
// and left the copies' scores and the highest unrelated pair as they
// were: no better separation, so the characters stay tokens as in the
// other front ends.
constexpr PatternElem other_pattern[] = {pat_one(not_newline), pat_end()};

constexpr PatternElem comment_close_pattern[] = {pat_text("*/"), pat_end()};
constexpr PatternElem comment_text_pattern[] = {pat_plus(comment_plain),
                                                pat_end()};

constexpr PatternElem text_block_close_pattern[] = {pat_text("\"\"\""), pat_end()};
// An escape is taken whole, so that \" and \\ never close the block.
constexpr PatternElem text_block_escape_pattern[] = {
    pat_text("\\"), pat_one(not_newline), pat_end()};
constexpr PatternElem text_block_text_pattern[] = {pat_plus(text_block_plain),
                                                   pat_end()};

constexpr Rule code_rules[] = {
    {RULE_COMMENT, comment_open_pattern},
    {SILENT_RULE, line_comment_pattern},
    {RULE_TEXT_BLOCK, text_block_pattern},
    {RULE_STRING, string_pattern},
    {RULE_STRING, open_string_pattern},
    {RULE_CHARACTER, char_pattern},
    {RULE_DECLARATION, import_pattern},
    {RULE_DECLARATION, package_pattern},
    {RULE_ANNOTATION, annotation_pattern},
    {RULE_NUMBER, exponent_pattern},
    {RULE_NUMBER, point_exponent_pattern},
    {RULE_NUMBER, hex_exponent_pattern},
    {RULE_NUMBER, number_pattern},
    {RULE_NUMBER, point_number_pattern},
    {RULE_RECORD, record_pattern},
    {RULE_SEALED, sealed_pattern},
    {RULE_PERMITS, permits_pattern},
    {RULE_YIELD, yield_pattern},
    {RULE_YIELD, yield_close_pattern},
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

// The text block gave its token where it opened; its lines give only
// their line ends.  A quote or two inside it is text.
constexpr Rule text_block_rules[] = {
    {RULE_CLOSE, text_block_close_pattern},
    {SILENT_RULE, text_block_escape_pattern},
    {RULE_NEWLINE, newline_pattern},
    {SILENT_RULE, text_block_text_pattern},
    {SILENT_RULE, other_pattern},
};

constexpr ScanState code_state = scan_state(code_rules);
constexpr ScanState comment_state = scan_state(comment_rules);
constexpr ScanState text_block_state = scan_state(text_block_rules);

const ScanState* state = &code_state;
static_assert(ESCAPED_LINE_END == '\x1c', "the classes above name the byte");

// A line begins that has not been translated yet: after the start of
// the file and after every line end.
bool line_begins;

int hex_digit(unsigned char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Writes the character of an escape at out; returns the bytes written,
// never more than 3, fewer than the 6 of the escape.
size_t put_escaped(unsigned char* out, unsigned code) {
    if (code == '\n' || code == '\r') {
        out[0] = ESCAPED_LINE_END;
        return 1;
    }
    if (code < 0x80) {
        out[0] = static_cast<unsigned char>(code);
        return 1;
    }
    if (code < 0x800) {
        out[0] = static_cast<unsigned char>(0xc0 | code >> 6);
        out[1] = static_cast<unsigned char>(0x80 | (code & 0x3f));
        return 2;
    }
    out[0] = static_cast<unsigned char>(0xe0 | code >> 12);
    out[1] = static_cast<unsigned char>(0x80 | (code >> 6 & 0x3f));
    out[2] = static_cast<unsigned char>(0x80 | (code & 0x3f));
    return 3;
}

// Translates the Unicode escapes of the line that begins, in place; the
// bytes the translation saves become blanks at the end of the line.  A backslash begins an escape only after an even
// number of backslashes (in "\\u0041" the first escapes the second), and
// a backslash that an escape gave begins none; an escape needs its four
// hexadecimal digits, and "\u0000", which would end the input, stays as
// it is written.
void translate_line() {
    size_t n = input_line_left();
    unsigned char* text = scan_in.si_src.sf_data + scan_in.si_src.sf_pos;
    if (std::memchr(text, '\\', n) == nullptr)
        return;
    size_t in = 0, out = 0, backslashes = 0;
    bool translated = false;
    while (in < n) {
        unsigned char c = text[in];
        if (c == '\\' && backslashes % 2 == 0 && in + 1 < n && text[in + 1] == 'u') {
            size_t at = in + 1;
            while (at < n && text[at] == 'u')
                ++at;
            unsigned code = 0;
            bool hex = at + 4 <= n;
            for (size_t k = at; hex && k < at + 4; ++k) {
                int d = hex_digit(text[k]);
                hex = d >= 0;
                code = code * 16 + static_cast<unsigned>(d);
            }
            if (hex && code != 0) {
                out += put_escaped(text + out, code);
                in = at + 4;
                backslashes = 0;
                translated = true;
                input_note_shift(out, in - out);
                continue;
            }
        }
        backslashes = c == '\\' ? backslashes + 1 : 0;
        text[out++] = c;
        ++in;
    }
    if (translated)
        input_shorten_line(out);
}

// The token of the name just matched: its keyword token, else its hash
// when hashing (letter case kept, as Java keeps it), else "@".
[[gnu::always_inline]] inline Token classify_identifier(bool hashing) {
    Token t = find_keyword(java_keywords, match_text, match_len, IDENTIFIER);
    if (t != IDENTIFIER || !hashing)
        return t;
    return idf_hash(match_text, match_len);
}

// "@interface" declares an annotation type; every other annotation is
// one token, its name dropped: @Override and @Test mark code, they are
// not the code.
Token annotation_token() {
    int skip = 1;
    while (skip < match_len && (match_text[skip] == ' ' || match_text[skip] == '\t' ||
                                match_text[skip] == '\f' || match_text[skip] == '\r'))
        ++skip;
    constexpr char word[] = "interface";
    constexpr int word_len = static_cast<int>(std::size(word)) - 1;
    if (match_len - skip != word_len)
        return ANNOTATION;
    for (int i = 0; i < word_len; ++i)
        if (match_text[skip + i] != word[i])
            return ANNOTATION;
    return ANNOTATION_TYPE;
}

}  // namespace

// A lone carriage return ends a line, as the compiler reads it, and a
// file with more lines than the counters hold is refused.
FrontEndLines front_end_lines = {true, true};

void scan_start() {
    state = &code_state;
    line_begins = true;
}

int scan_token() {
    for (;;) {
        if (line_begins) {
            line_begins = false;
            translate_line();
        }
        int rule = scan_match(state);
        switch (static_cast<JavaRule>(rule)) {
        case RULE_END:
            return 0;
        case RULE_COMMENT:
            state = &comment_state;
            break;
        case RULE_CLOSE:
            state = &code_state;
            break;
        case RULE_TEXT_BLOCK:
            state = &text_block_state;
            return scan_emit(STRING);
        case RULE_STRING:
            return scan_emit(STRING);
        case RULE_CHARACTER:
            return scan_emit(CHARACTER);
        case RULE_DECLARATION:
            break;
        case RULE_ANNOTATION:
            return scan_emit(annotation_token());
        case RULE_NUMBER:
            return scan_emit(IDENTIFIER);
        case RULE_RECORD:
            return scan_emit(RECORD);
        case RULE_SEALED:
            return scan_emit(SEALED);
        case RULE_PERMITS:
            return scan_emit(PERMITS);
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
            line_begins = true;
            return scan_newline();
        case RULE_OTHER:
            // Bytes 128 to 255 are taken by the identifier rules first;
            // were one to come here it would be dropped.
            if (static_cast<unsigned char>(match_text[0]) < 128)
                return scan_emit(static_cast<Token>(match_text[0]));
            break;
        default:
            scan_no_action(rule);
        }
    }
}
