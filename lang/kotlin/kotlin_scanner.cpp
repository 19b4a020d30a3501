// Scanner of Kotlin.  Comments ("//", "/* */" nested to any depth, "/**")
// vanish but keep their newlines; a string and a raw string ("""...""",
// over several lines) are one token where they open, and their templates
// are code: "$name" gives the name's "@", and the expression of "${...}"
// its own tokens; a character literal is one token; numbers of every form
// and names that are no keyword become "@", a name in backquotes too; an
// annotation is one token, whatever its name; import and package lines
// give nothing.  The hard keywords are keywords wherever they stand; a
// modifier (data, open, override, private, ...) is one before a
// declaration, that is before another modifier, an annotation or a word
// that declares (class, fun, val, var, object, interface, typealias,
// constructor), and the parameter modifiers (vararg, noinline,
// crossinline, reified) before any word; catch before "(", finally and
// init before "{" or the line end, constructor before "(" and by before a word are
// keywords too.  Elsewhere all of these are names, as they often are in
// real code (val data = load(), fun open(path: String)).
// Relies on the shared matcher (lang/scan_rules.h), the word tables of
// lang/kotlin/kotlin_words.h and the option counters for -f and -F.
//
// A carriage return ends a line, alone or before a newline.  Bytes 128
// to 255 are name bytes, and belong to the string or comment they stand
// in.
#include <cstdint>
#include <iterator>

#include "base/options.h"
#include "lang/front_end.h"
#include "lang/keywords.h"
#include "lang/kotlin/kotlin_words.h"
#include "lang/scan_rules.h"

namespace {

// ---------------------------------------------------------------------
// Rules.

constexpr CharClass ident_start = class_of("A-Za-z_\x80-\xff");
constexpr CharClass ident_tail = class_of("A-Za-z0-9_\x80-\xff");
constexpr CharClass word_after = class_of("A-Za-z_@\x80-\xff");
// What a number holds after its first digit: digits, letters (hex
// digits, x, b, suffixes u, L and f, exponent letters) and separators; a
// point only before a digit, so that the range 0..n keeps its points.
constexpr CharClass number_tail = class_of("A-Za-z0-9_");
constexpr CharClass digits = class_of("0-9");
constexpr CharClass decimal_digits = class_of("0-9_");
constexpr CharClass point = class_of(".");
constexpr CharClass exponent = class_of("eE");
constexpr CharClass sign = class_of("+-");
constexpr CharClass blank = class_of("\t\f\r ");
constexpr CharClass newline = class_of("\n");
constexpr CharClass not_newline = class_except("\n");
constexpr CharClass comment_line = class_except("\r\n");
constexpr CharClass open_paren = class_of("(");
// A block that follows its keyword on the same line or on the next.
constexpr CharClass brace_or_line_end = class_of("{\n");
constexpr CharClass semicolon = class_of(";");
constexpr CharClass quote = class_of("\"");
// The bytes of an import or package line after its keyword: a qualified
// name, "*", an alias after "as", names in backquotes.
constexpr CharClass header_body = class_of("A-Za-z0-9_.*` \t\x80-\xff");
constexpr CharClass annotation_name = class_of("A-Za-z0-9_.:\x80-\xff");
constexpr CharClass backquoted = class_except("`\n");
// Inside strings, character literals and comments.
constexpr CharClass string_plain = class_except("\"\\$\n");
constexpr CharClass raw_plain = class_except("\"$\n");
constexpr CharClass char_plain = class_except("'\\\n");
constexpr CharClass comment_plain = class_except("*/\n");

// The rule numbers, and 0 for the end of the input: scan_token()'s switch
// names every one (-Wswitch-enum).
enum KotlinRule : int {
    RULE_END = 0,
    RULE_COMMENT,
    RULE_STRING,
    RULE_RAW,
    RULE_CHARACTER,
    RULE_HEADER,
    RULE_ANNOTATION,
    RULE_NUMBER,
    RULE_RANGE,
    RULE_BACKQUOTED,
    RULE_SOFT,
    RULE_WORD_BEFORE_WORD,
    RULE_CALL,
    RULE_IDENT,
    RULE_SEMICOLON,
    RULE_NEWLINE,
    RULE_OTHER,
    RULE_COMMENT_CLOSE,
    RULE_TEMPLATE_NAME,
    RULE_HOLE,
    RULE_CLOSE,
    RULE_LINE_END_CLOSE,
    RULE_QUOTES,
};

constexpr PatternElem comment_open_pattern[] = {pat_text("/*"), pat_end()};
constexpr PatternElem line_comment_pattern[] = {
    pat_text("//"), pat_star(comment_line), pat_end()};
constexpr PatternElem string_pattern[] = {pat_text("\""), pat_end()};
constexpr PatternElem raw_pattern[] = {pat_text("\"\"\""), pat_end()};
constexpr PatternElem char_pattern[] = {
    pat_text("'"), pat_items(char_plain, '\\', not_newline, 0, false),
    pat_text("'"), pat_end()};
// An import or package line gives nothing, as it does in Java: the lists
// of imports of unrelated files are alike, and a copy reorders or trims
// them freely.
constexpr PatternElem import_pattern[] = {
    pat_text("import"), pat_plus(blank), pat_star(header_body), pat_end()};
constexpr PatternElem package_pattern[] = {
    pat_text("package"), pat_plus(blank), pat_star(header_body), pat_end()};
// "@" and a name that may be qualified or carry a use-site target
// (@file:JvmName); its arguments follow as code.  A label (loop@,
// return@forEach) gives the same token.
constexpr PatternElem annotation_pattern[] = {
    pat_text("@"), pat_star(annotation_name), pat_end()};
// Numbers: 1_000, 0x1F, 0b1010, 10L, 7u, 1.5f, .5, 1e10; with a signed
// exponent, 1.5e-3 and .5E+2, where the sign would otherwise end the
// number.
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
constexpr PatternElem backquoted_pattern[] = {
    pat_text("`"), pat_plus(backquoted), pat_text("`"), pat_end()};
// The soft keywords by the byte after them; finally and init before a
// line end too, for the brace on a line of its own.
constexpr PatternElem catch_pattern[] = {
    pat_text("catch"), pat_context(), pat_star(blank), pat_one(open_paren), pat_end()};
constexpr PatternElem constructor_pattern[] = {
    pat_text("constructor"), pat_context(), pat_star(blank), pat_one(open_paren), pat_end()};
constexpr PatternElem finally_pattern[] = {
    pat_text("finally"), pat_context(), pat_star(blank), pat_one(brace_or_line_end),
    pat_end()};
constexpr PatternElem init_pattern[] = {
    pat_text("init"), pat_context(), pat_star(blank), pat_one(brace_or_line_end),
    pat_end()};
// A word before blanks and the beginning of another word: a modifier is
// a keyword here if the word after it declares (see word_token()).
constexpr PatternElem word_before_word_pattern[] = {
    pat_one(ident_start), pat_star(ident_tail), pat_context(), pat_plus(blank),
    pat_one(word_after), pat_end()};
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

constexpr PatternElem template_name_pattern[] = {
    pat_text("$"), pat_one(ident_start), pat_star(ident_tail), pat_end()};
constexpr PatternElem hole_pattern[] = {pat_text("${"), pat_end()};
constexpr PatternElem escape_pattern[] = {pat_text("\\"), pat_one(not_newline), pat_end()};
constexpr PatternElem quote_pattern[] = {pat_text("\""), pat_end()};
constexpr PatternElem quotes_pattern[] = {pat_plus(quote), pat_end()};
constexpr PatternElem string_text_pattern[] = {pat_plus(string_plain), pat_end()};
constexpr PatternElem raw_text_pattern[] = {pat_plus(raw_plain), pat_end()};

constexpr Rule code_rules[] = {
    {RULE_COMMENT, comment_open_pattern},
    {SILENT_RULE, line_comment_pattern},
    {RULE_STRING, string_pattern},
    {RULE_RAW, raw_pattern},
    {RULE_CHARACTER, char_pattern},
    {RULE_HEADER, import_pattern},
    {RULE_HEADER, package_pattern},
    {RULE_ANNOTATION, annotation_pattern},
    {RULE_NUMBER, exponent_pattern},
    {RULE_NUMBER, point_exponent_pattern},
    {RULE_NUMBER, real_pattern},
    {RULE_NUMBER, number_pattern},
    {RULE_NUMBER, point_number_pattern},
    {RULE_RANGE, range_pattern},
    {RULE_BACKQUOTED, backquoted_pattern},
    {RULE_SOFT, catch_pattern},
    {RULE_SOFT, constructor_pattern},
    {RULE_SOFT, finally_pattern},
    {RULE_SOFT, init_pattern},
    {RULE_WORD_BEFORE_WORD, word_before_word_pattern},
    {RULE_CALL, call_pattern},
    {RULE_IDENT, ident_pattern},
    {RULE_SEMICOLON, semicolon_pattern},
    {SILENT_RULE, blank_pattern},
    {RULE_NEWLINE, newline_pattern},
    {RULE_OTHER, other_pattern},
};

// Comments nest: "/*" inside one opens another.
constexpr Rule comment_rules[] = {
    {RULE_COMMENT, comment_open_pattern},
    {RULE_COMMENT_CLOSE, comment_close_pattern},
    {RULE_NEWLINE, newline_pattern},
    {SILENT_RULE, comment_text_pattern},
    {SILENT_RULE, other_pattern},
};

// The strings gave their token where they opened; their text gives
// nothing, their templates give code.  A line end ends a string left
// open, as in the other front ends.
constexpr Rule string_rules[] = {
    {SILENT_RULE, escape_pattern},
    {RULE_TEMPLATE_NAME, template_name_pattern},
    {RULE_HOLE, hole_pattern},
    {RULE_CLOSE, quote_pattern},
    {RULE_LINE_END_CLOSE, newline_pattern},
    {SILENT_RULE, string_text_pattern},
    {SILENT_RULE, other_pattern},
};

// Three quotes or more close a raw string (the quotes before the last
// three are text); a backslash is text.
constexpr Rule raw_rules[] = {
    {RULE_TEMPLATE_NAME, template_name_pattern},
    {RULE_HOLE, hole_pattern},
    {RULE_QUOTES, quotes_pattern},
    {RULE_NEWLINE, newline_pattern},
    {SILENT_RULE, raw_text_pattern},
    {SILENT_RULE, other_pattern},
};

constexpr ScanState code_state = scan_state(code_rules);
constexpr ScanState comment_state = scan_state(comment_rules);
constexpr ScanState string_state = scan_state(string_rules);
constexpr ScanState raw_state = scan_state(raw_rules);

const ScanState* state = &code_state;
bool pending_point = false;  // the second point of ".." is still to come
int32_t comment_depth = 0;

// The templates open, innermost last: the string each lies in, to go
// back to, and the braces open in its expression, so that only its own
// closing brace ends it.  Templates deeper than the stack holds are text.
struct Hole {
    const ScanState* ho_string;
    int32_t ho_depth;
};
constexpr int MAX_HOLES = 64;
Hole holes[MAX_HOLES];
int hole_count = 0;

// The token of the name just matched: its keyword token, else its hash
// when hashing (letter case kept, as Kotlin keeps it), else "@".
[[gnu::always_inline]] inline Token classify_identifier(const char* text, int len,
                                                        bool hashing) {
    Token t = find_keyword(kotlin_keywords, text, len, IDENTIFIER);
    if (t != IDENTIFIER || !hashing)
        return t;
    return idf_hash(text, len);
}

bool takes_any_word(Token t) {
    return t == VARARG || t == NOINLINE || t == CROSSINLINE || t == REIFIED;
}

// Whether the word after the blanks at p (the context of the match: it
// ends at a byte that is no name byte, the line end at the latest)
// declares: a modifier, an annotation, or a hard keyword that begins a
// declaration.
bool declares(const char* p) {
    while (blank.cc_has[static_cast<unsigned char>(*p)])
        ++p;
    if (*p == '@')
        return true;
    int len = 0;
    while (ident_tail.cc_has[static_cast<unsigned char>(p[len])])
        ++len;
    if (find_keyword(kotlin_modifiers, p, len, IDENTIFIER) != IDENTIFIER)
        return true;
    Token t = find_keyword(kotlin_keywords, p, len, IDENTIFIER);
    return t == CLASS || t == FUN || t == VAL || t == VAR || t == OBJECT ||
           t == INTERFACE || t == TYPEALIAS;
}

// A word followed by blanks and another word, which are the match's
// context.
Token word_token() {
    int len = match_len;
    Token t = find_keyword(kotlin_modifiers, match_text, len, IDENTIFIER);
    if (t != IDENTIFIER && (takes_any_word(t) || declares(match_text + match_len)))
        return t;
    t = find_keyword(kotlin_soft, match_text, len, IDENTIFIER);
    if (t == BY)
        return t;
    return classify_identifier(match_text, len, false);
}

Token soft_token() {
    int len = match_len;
    Token t = find_keyword(kotlin_soft, match_text, len, IDENTIFIER);
    return t != IDENTIFIER ? t : find_keyword(kotlin_modifiers, match_text, len, IDENTIFIER);
}

void open_hole() {
    if (hole_count == MAX_HOLES)
        return;
    holes[hole_count++] = Hole{state, 0};
    state = &code_state;
}

// A brace of code while a template is open: the template's own closing
// brace ends it.  True when the byte is the template's and gives no token.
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
    state = &code_state;
    pending_point = false;
    comment_depth = 0;
    hole_count = 0;
}

int scan_token() {
    if (pending_point) {
        pending_point = false;
        return scan_emit('.');
    }
    for (;;) {
        int rule = scan_match(state);
        switch (static_cast<KotlinRule>(rule)) {
        case RULE_END:
            return 0;
        case RULE_COMMENT:
            if (comment_depth < INT32_MAX)
                ++comment_depth;
            state = &comment_state;
            break;
        case RULE_COMMENT_CLOSE:
            if (--comment_depth == 0)
                state = &code_state;
            break;
        case RULE_STRING:
            state = &string_state;
            return scan_emit(STRING);
        case RULE_RAW:
            state = &raw_state;
            return scan_emit(STRING);
        case RULE_CHARACTER:
            return scan_emit(CHARACTER);
        case RULE_HEADER:
            break;
        case RULE_ANNOTATION:
            return scan_emit(ANNOTATION);
        case RULE_RANGE:
            pending_point = true;
            return scan_emit('.');
        case RULE_NUMBER:
        case RULE_BACKQUOTED:
        case RULE_TEMPLATE_NAME:
            return scan_emit(IDENTIFIER);
        case RULE_SOFT:
            return scan_emit(soft_token());
        case RULE_WORD_BEFORE_WORD:
            return scan_emit(word_token());
        case RULE_CALL:
            return scan_emit(classify_identifier(match_text, match_len, option_given('F')));
        case RULE_IDENT:
            return scan_emit(classify_identifier(match_text, match_len, false));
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
        case RULE_CLOSE:
            state = &code_state;
            break;
        case RULE_LINE_END_CLOSE:
            state = &code_state;
            return scan_newline();
        case RULE_QUOTES:
            if (match_len >= 3)
                state = &code_state;
            break;
        default:
            scan_no_action(rule);
        }
    }
}
