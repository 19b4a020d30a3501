// Scanner of JavaScript and TypeScript.  Comments ("//", "/* */") and a
// first line "#!..." vanish but keep their line ends; a string, a
// template literal and a regular expression literal are one token each;
// numbers of every form and names that are no keyword become "@", as do
// "#private" names; import declarations, "export ... from" and
// "export { ... }" lists, and "const x = require(...)" lines give nothing.
// Relies on the shared matcher (lang/scan_rules.h), the word tables of
// lang/js/js_words.h and the option counters for -f and -F.
//
// Where the language needs context, the scanner takes it from the token
// before, as the language's own grammar does:
//   - after a name, a number, a literal, ")", "]" or a word such as this,
//     "/" divides (operator_state); after anything else, an operator,
//     "(", ",", "=", "}", a line start or a keyword such as return, it
//     opens a regular expression (operand_state), and so does "<" open a
//     JSX element followed by a letter or ">".  A regular expression
//     that does not close on its line is no regular expression: its "/"
//     is a token, so it never takes code that follows.
//   - template literals, the expressions in their "${}", JSX elements,
//     their text and their "{}" expressions nest; a stack of frames says
//     what each "}" and "`" closes.  The text of a template is its string
//     token, given where it opens; the code inside "${}" is code.
//   - JSX is read in every file but .ts, .mts and .cts ones, where
//     TypeScript reads "<T>" as a type.
// A lone carriage return, CRLF and LF each end a line.  Bytes 128 to 255
// are name bytes, and belong to the string, comment or text they stand in.
#include <cstdint>
#include <cstring>
#include <iterator>

#include "base/options.h"
#include "lang/front_end.h"
#include "lang/js/js_words.h"
#include "lang/keywords.h"
#include "lang/scan_input.h"
#include "lang/scan_rules.h"

namespace {

// ---------------------------------------------------------------------
// Rules.

constexpr CharClass ident_start = class_of("A-Za-z_$\\\x80-\xff");
constexpr CharClass ident_tail = class_of("A-Za-z0-9_$\\\x80-\xff");
// JSX names take "-", ":" and "." too (aria-label, xlink:href, Foo.Bar).
constexpr CharClass jsx_name_tail = class_of("A-Za-z0-9_$\\\x80-\xff.:-");
constexpr CharClass jsx_opens = class_of("A-Za-z_$>");
// What a number holds after its first digit: digits, letters (hex
// digits, x, b, o, n, exponent letters), separators and the point.
constexpr CharClass number_tail = class_of("A-Za-z0-9_.");
constexpr CharClass digits = class_of("0-9");
constexpr CharClass decimal_digits = class_of("0-9_");
constexpr CharClass point = class_of(".");
constexpr CharClass exponent = class_of("eE");
constexpr CharClass sign = class_of("+-");
// White space other than the line ends.
constexpr CharClass blank = class_of("\t\v\f ");
constexpr CharClass newline = class_of("\n");
// The scanner input makes a lone carriage return the newline of its line
// (front_end_lines below), and one before a newline part of it, so no
// rule meets a return; the classes that stop at a line end stop at one
// all the same.
constexpr CharClass not_line_end = class_except("\n");
constexpr CharClass open_paren = class_of("(");
constexpr CharClass quote = class_of("\"'");
// What may follow "import" when it begins a declaration, not a call.
constexpr CharClass import_follows = class_of("\t\v\f {*\"'");
constexpr CharClass regex_second = class_except("*/\n\r");
// Inside a string: anything but its quote, the escape and a line end.
constexpr CharClass double_plain = class_except("\"\\\n\r");
constexpr CharClass single_plain = class_except("'\\\n\r");
constexpr CharClass double_quote = class_of("\"");
constexpr CharClass single_quote = class_of("'");
constexpr CharClass require_head = class_except("=;\n\r\"'`");
constexpr CharClass module_name = class_except("\"'\n\r");
constexpr CharClass comment_plain = class_except("*\n\r");
constexpr CharClass template_plain = class_except("`$\\\n\r");
constexpr CharClass import_plain = class_except("\"'/;{}\n\r\t\v\f ");
constexpr CharClass jsx_text = class_except("{<\n\r");
constexpr CharClass close_tag_plain = class_except(">\n\r");
constexpr CharClass tag_double_plain = class_except("\"\n\r");
constexpr CharClass tag_single_plain = class_except("'\n\r");
constexpr CharClass continued_plain = class_except("\"'\\\n\r");

// The rule numbers, and 0 for the end of the input: scan_one()'s switch
// names every one (-Wswitch-enum).
enum JsRule : int {
    RULE_END = 0,
    RULE_COMMENT,
    RULE_STRING,
    RULE_TEMPLATE,
    RULE_NUMBER,
    RULE_ELLIPSIS,
    RULE_PRIVATE,
    RULE_CALL,
    RULE_IDENT,
    RULE_REGEX,
    RULE_JSX_OPEN,
    RULE_NEWLINE,
    RULE_OTHER,
    RULE_COMMENT_END,
    RULE_TEMPLATE_END,
    RULE_TEMPLATE_EXPR,
    RULE_IMPORT_END,
    RULE_IMPORT_OPEN,
    RULE_IMPORT_CLOSE,
    RULE_TAG_NAME,
    RULE_TAG_STRING,
    RULE_TAG_END,
    RULE_TAG_EMPTY,
    RULE_JSX_EXPR,
    RULE_JSX_TEXT,
    RULE_JSX_NESTED,
    RULE_JSX_CLOSE,
    RULE_CLOSE_END,
    RULE_STRING_QUOTE,
    RULE_STRING_BACKSLASH,
};

constexpr PatternElem comment_open_pattern[] = {pat_text("/*"), pat_end()};
constexpr PatternElem line_comment_pattern[] = {
    pat_text("//"), pat_star(not_line_end), pat_end()};
// "#!/usr/bin/env node": only a file's first line may hold it, and "#!"
// begins nothing else.
constexpr PatternElem shebang_pattern[] = {
    pat_text("#!"), pat_star(not_line_end), pat_end()};
// A string left open ends with its line and is a string still.
constexpr PatternElem double_pattern[] = {
    pat_text("\""), pat_items(double_plain, '\\', not_line_end, 0, false),
    pat_opt(double_quote), pat_end()};
constexpr PatternElem single_pattern[] = {
    pat_text("'"), pat_items(single_plain, '\\', not_line_end, 0, false),
    pat_opt(single_quote), pat_end()};
constexpr PatternElem template_pattern[] = {pat_text("`"), pat_end()};
// Numbers: 1_000, 0x1F, 0b1010, 0o17, 10n, 1.5, 1., .5, 1e10; with a
// signed exponent 1.5e-3 and .5E+2, where the sign would otherwise end
// the number.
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
constexpr PatternElem ellipsis_pattern[] = {pat_text("..."), pat_end()};
constexpr PatternElem private_pattern[] = {
    pat_text("#"), pat_one(ident_start), pat_star(ident_tail), pat_end()};
constexpr PatternElem call_pattern[] = {pat_one(ident_start), pat_star(ident_tail),
                                        pat_context(), pat_one(open_paren),
                                        pat_end()};
constexpr PatternElem ident_pattern[] = {pat_one(ident_start),
                                         pat_star(ident_tail), pat_end()};
// A "/" where an operand may begin, before a byte that no comment
// begins with; the action reads the rest (regex_length()).
constexpr PatternElem regex_pattern[] = {
    pat_text("/"), pat_context(), pat_one(regex_second), pat_end()};
constexpr PatternElem jsx_open_pattern[] = {
    pat_text("<"), pat_context(), pat_one(jsx_opens), pat_end()};
// A stretch of blanks produces nothing, just as one blank at a time would:
// no other rule begins with a blank.
constexpr PatternElem blank_pattern[] = {pat_plus(blank), pat_end()};
constexpr PatternElem newline_pattern[] = {pat_one(newline), pat_end()};
// Every other character is a token of its own, but for the operators of
// several characters of lang/js/js_words.h (js_operator_rows), which the
// action takes whole; "..." is one token too, so that a word after a
// lone "." is known to be a property's name.
constexpr PatternElem other_pattern[] = {pat_one(not_line_end), pat_end()};

// The code rules, once where an operand may begin (a "/" there opens a
// regular expression, a "<" a JSX element) and once after an operand.
#define CODE_RULES                                   \
    {RULE_COMMENT, comment_open_pattern},            \
    {SILENT_RULE, line_comment_pattern},             \
    {SILENT_RULE, shebang_pattern},                  \
    {RULE_STRING, double_pattern},                   \
    {RULE_STRING, single_pattern},                   \
    {RULE_TEMPLATE, template_pattern},               \
    {RULE_NUMBER, exponent_pattern},                 \
    {RULE_NUMBER, point_exponent_pattern},           \
    {RULE_NUMBER, number_pattern},                   \
    {RULE_NUMBER, point_number_pattern},             \
    {RULE_ELLIPSIS, ellipsis_pattern},               \
    {RULE_PRIVATE, private_pattern},                 \
    {RULE_CALL, call_pattern},                       \
    {RULE_IDENT, ident_pattern},                     \
    {SILENT_RULE, blank_pattern},                    \
    {RULE_NEWLINE, newline_pattern}

constexpr Rule operand_rules[] = {
    CODE_RULES,
    {RULE_REGEX, regex_pattern},
    {RULE_JSX_OPEN, jsx_open_pattern},
    {RULE_OTHER, other_pattern},
};
constexpr Rule operator_rules[] = {
    CODE_RULES,
    {RULE_OTHER, other_pattern},
};
#undef CODE_RULES

// Comment text is skipped a stretch at a time: it produces nothing, byte
// by byte or all at once.
constexpr PatternElem comment_close_pattern[] = {pat_text("*/"), pat_end()};
constexpr PatternElem comment_text_pattern[] = {pat_plus(comment_plain), pat_end()};
constexpr Rule comment_rules[] = {
    {RULE_COMMENT_END, comment_close_pattern},
    {RULE_NEWLINE, newline_pattern},
    {SILENT_RULE, comment_text_pattern},
    {SILENT_RULE, other_pattern},
};

// A template's text gave its token where it opened.  An escape is taken
// whole, so that \` and \${ neither close nor open anything.
constexpr PatternElem template_close_pattern[] = {pat_text("`"), pat_end()};
constexpr PatternElem template_expr_pattern[] = {pat_text("${"), pat_end()};
constexpr PatternElem template_escape_pattern[] = {
    pat_text("\\"), pat_one(not_line_end), pat_end()};
constexpr PatternElem template_text_pattern[] = {pat_plus(template_plain), pat_end()};
constexpr Rule template_rules[] = {
    {RULE_TEMPLATE_END, template_close_pattern},
    {RULE_TEMPLATE_EXPR, template_expr_pattern},
    {SILENT_RULE, template_escape_pattern},
    {SILENT_RULE, template_text_pattern},
    {RULE_NEWLINE, newline_pattern},
    {SILENT_RULE, other_pattern},
};

// An import declaration up to its module's name, or to a line end
// outside its braces, or a ";": nothing of it is a token.
constexpr PatternElem import_double_pattern[] = {
    pat_text("\""), pat_items(double_plain, '\\', not_line_end, 0, false),
    pat_text("\""), pat_end()};
constexpr PatternElem import_single_pattern[] = {
    pat_text("'"), pat_items(single_plain, '\\', not_line_end, 0, false),
    pat_text("'"), pat_end()};
constexpr PatternElem semicolon_pattern[] = {pat_text(";"), pat_end()};
constexpr PatternElem open_brace_pattern[] = {pat_text("{"), pat_end()};
constexpr PatternElem close_brace_pattern[] = {pat_text("}"), pat_end()};
constexpr PatternElem import_text_pattern[] = {pat_plus(import_plain), pat_end()};
constexpr Rule import_rules[] = {
    {RULE_COMMENT, comment_open_pattern},
    {SILENT_RULE, line_comment_pattern},
    {RULE_IMPORT_END, import_double_pattern},
    {RULE_IMPORT_END, import_single_pattern},
    {RULE_IMPORT_END, semicolon_pattern},
    {RULE_IMPORT_OPEN, open_brace_pattern},
    {RULE_IMPORT_CLOSE, close_brace_pattern},
    {SILENT_RULE, import_text_pattern},
    {SILENT_RULE, blank_pattern},
    {RULE_NEWLINE, newline_pattern},
    {SILENT_RULE, other_pattern},
};

// Inside a JSX tag: names, "=", strings (no escapes), "{" expressions,
// comments, and the ">" or "/>" that ends it.
constexpr PatternElem tag_name_pattern[] = {pat_one(ident_start),
                                            pat_star(jsx_name_tail), pat_end()};
constexpr PatternElem tag_double_pattern[] = {
    pat_text("\""), pat_star(tag_double_plain), pat_opt(double_quote), pat_end()};
constexpr PatternElem tag_single_pattern[] = {
    pat_text("'"), pat_star(tag_single_plain), pat_opt(single_quote), pat_end()};
constexpr PatternElem tag_end_pattern[] = {pat_text(">"), pat_end()};
constexpr PatternElem tag_empty_pattern[] = {pat_text("/>"), pat_end()};
constexpr Rule tag_rules[] = {
    {RULE_COMMENT, comment_open_pattern},
    {SILENT_RULE, line_comment_pattern},
    {RULE_TAG_NAME, tag_name_pattern},
    {RULE_TAG_STRING, tag_double_pattern},
    {RULE_TAG_STRING, tag_single_pattern},
    {RULE_TAG_END, tag_end_pattern},
    {RULE_TAG_EMPTY, tag_empty_pattern},
    {RULE_JSX_EXPR, open_brace_pattern},
    {SILENT_RULE, blank_pattern},
    {RULE_NEWLINE, newline_pattern},
    {RULE_OTHER, other_pattern},
};

// Between an element's tags: text, "{" expressions, elements within and
// the closing tag.
constexpr PatternElem jsx_text_pattern[] = {pat_plus(jsx_text), pat_end()};
constexpr PatternElem jsx_close_pattern[] = {pat_text("</"), pat_end()};
constexpr PatternElem jsx_nested_pattern[] = {pat_text("<"), pat_end()};
constexpr Rule children_rules[] = {
    {RULE_JSX_TEXT, jsx_text_pattern},
    {RULE_JSX_EXPR, open_brace_pattern},
    {RULE_JSX_CLOSE, jsx_close_pattern},
    {RULE_JSX_NESTED, jsx_nested_pattern},
    {RULE_NEWLINE, newline_pattern},
    {RULE_JSX_TEXT, other_pattern},
};

// A closing tag gave its one token at "</"; the name up to ">" is its.
constexpr PatternElem close_tag_text_pattern[] = {pat_plus(close_tag_plain), pat_end()};
constexpr Rule close_rules[] = {
    {RULE_CLOSE_END, tag_end_pattern},
    {SILENT_RULE, close_tag_text_pattern},
    {RULE_NEWLINE, newline_pattern},
    {SILENT_RULE, other_pattern},
};

// A string whose line ends in a backslash goes on on the next line, as
// one string: the quote that opened it closes it, and a line end without
// the backslash before it ends it open, as in code.
constexpr PatternElem quote_pattern[] = {pat_one(quote), pat_end()};
constexpr PatternElem backslash_pattern[] = {pat_text("\\"), pat_end()};
constexpr PatternElem continued_text_pattern[] = {pat_plus(continued_plain), pat_end()};
constexpr Rule continued_rules[] = {
    {RULE_STRING_QUOTE, quote_pattern},
    {SILENT_RULE, template_escape_pattern},
    {RULE_STRING_BACKSLASH, backslash_pattern},
    {SILENT_RULE, continued_text_pattern},
    {RULE_NEWLINE, newline_pattern},
    {SILENT_RULE, other_pattern},
};

// Eight states are as many as the matcher builds automata for
// (lang/scan_automaton.cpp); the string continued over lines, the rarest,
// is the ninth, matched rule by rule where it comes after the others.
constexpr ScanState operand_state = scan_state(operand_rules);
constexpr ScanState operator_state = scan_state(operator_rules);
constexpr ScanState comment_state = scan_state(comment_rules);
constexpr ScanState template_state = scan_state(template_rules);
constexpr ScanState import_state = scan_state(import_rules);
constexpr ScanState tag_state = scan_state(tag_rules);
constexpr ScanState children_state = scan_state(children_rules);
constexpr ScanState close_state = scan_state(close_rules);
constexpr ScanState continued_state = scan_state(continued_rules);

// ---------------------------------------------------------------------
// Context.

// After which tokens an operator, not an operand, comes next: a "/"
// there divides and a "<" compares.  Keywords are followed by operands
// (return /x/, typeof x, case <b/>) but for those that are values or
// types themselves, and for those of TypeScript's declaration words that
// JavaScript code takes as names as often (type / 2).
constexpr Token operand_tokens[] = {
    IDENTIFIER, STRING, REGEX, ')', ']', THIS, SUPER, TRUE, FALSE, NULL_LITERAL,
    UNDEFINED, ANY, BIGINT, BOOLEAN, NEVER, NUMBER, STRING_TYPE, SYMBOL, UNKNOWN,
    ABSTRACT, AS, ASYNC, DECLARE, ENUM, IMPLEMENTS, INFER, INTERFACE, IS, KEYOF,
    LET, NAMESPACE, OVERRIDE, PACKAGE, PRIVATE, PROTECTED, PUBLIC, READONLY,
    SATISFIES, STATIC, TYPE,
};

struct OperandTable {
    bool ot_has[256];
};

constexpr OperandTable operand_table() {
    OperandTable table{};
    for (Token t : operand_tokens)
        table.ot_has[t] = true;
    return table;
}

constexpr OperandTable ends_operand = operand_table();

// What a frame of the stack stands for: the text of a template, the code
// of its "${}", a JSX tag, an element's children, a closing tag, the
// code of a JSX "{}".
enum FrameKind : uint8_t {
    FRAME_TEMPLATE,
    FRAME_TEMPLATE_CODE,
    FRAME_TAG,
    FRAME_CHILDREN,
    FRAME_CLOSING,
    FRAME_JSX_CODE,
};

// Deeper nesting than this is read flat: a template or element opened
// beyond it is one token and the rest code, so that no input can make
// the stack grow without end.
constexpr int MAX_FRAMES = 256;

struct Frame {
    FrameKind fr_kind;
    int32_t fr_braces;  // for a code frame: code_braces when it opened
};

Frame frames[MAX_FRAMES];
int frame_count;
// The braces opened in code and not closed, inside the innermost code
// frame and out of it.
int32_t code_braces;
const ScanState* state = &operand_state;
const ScanState* comment_return = &operand_state;  // where "*/" goes back
int32_t import_braces;    // braces open in an import declaration
bool after_dot;           // the last token was "." or "?."
bool jsx_text_given;      // the children's text gave its string token
bool jsx_read = true;     // the file is no .ts, .mts or .cts one
int tag_items;            // tokens of the tag since its "<"
char string_quote;        // the quote of a string continued over lines
bool line_continues;      // its line ended in a backslash

bool push_frame(FrameKind kind) {
    if (frame_count == MAX_FRAMES)
        return false;
    frames[frame_count++] = Frame{kind, code_braces};
    return true;
}

// The state of the innermost frame, code after an operand when none is
// open or the innermost is code.
const ScanState* frame_state() {
    if (frame_count == 0)
        return &operator_state;
    switch (frames[frame_count - 1].fr_kind) {
    case FRAME_TEMPLATE:
        return &template_state;
    case FRAME_TAG:
        return &tag_state;
    case FRAME_CHILDREN:
        jsx_text_given = false;
        return &children_state;
    case FRAME_CLOSING:
        return &close_state;
    case FRAME_TEMPLATE_CODE:
    case FRAME_JSX_CODE:
        break;
    }
    return &operator_state;
}

// The code state after the token t, and the token counted when `emit`.
// "++" and "--" after an operand are its postfix: an operator follows
// them (i++ / 2).
int code_token(Token t, bool emit) {
    bool postfix = (t == INCREMENT || t == DECREMENT) && state == &operator_state;
    after_dot = t == '.' || t == OPTIONAL_DOT;
    state = ends_operand.ot_has[t] || postfix ? &operator_state : &operand_state;
    return emit ? scan_emit(t) : 0;
}

// The bytes that the operators of several characters hold after their
// first: most punctuation ("(", ";", ",") is followed by none of them,
// and is known to stand alone after one look.
constexpr CharClass operator_second = class_of("=&|?.>+*<-");

// The operator of several characters at p, or null.  The line is in
// memory up to its line end, at which every comparison stops.
const OperatorRow* operator_at(const char* p) {
    if (!operator_second.cc_has[static_cast<unsigned char>(p[1])])
        return nullptr;
    for (const OperatorRow& row : js_operator_rows) {
        const char* t = row.op_text;
        if (t[0] != p[0])
            continue;
        int k = 1;
        while (t[k] != 0 && t[k] == p[k])
            ++k;
        if (t[k] == 0 && !(row.op_token == OPTIONAL_DOT && p[2] >= '0' && p[2] <= '9'))
            return &row;
    }
    return nullptr;
}

// The bytes from p on that a class holds.
const char* skip(const CharClass& cls, const char* p) {
    while (cls.cc_has[static_cast<unsigned char>(*p)])
        ++p;
    return p;
}

// The length of what follows "const", "let" or "var" at p when it is the
// rest of a CommonJS import, " name = require('module')" (the name may be
// a destructuring "{ a, b }"), or 0; what follows its ")" is code.  The
// line is in memory up to its line end, where every test stops.
int require_length(const char* p) {
    const char* q = skip(blank, p);
    if (q == p)
        return 0;
    q = skip(require_head, q);
    if (*q != '=')
        return 0;
    q = skip(blank, q + 1);
    if (std::strncmp(q, "require", 7) != 0)
        return 0;
    q = skip(blank, q + 7);
    if (*q != '(')
        return 0;
    q = skip(blank, q + 1);
    if (!quote.cc_has[static_cast<unsigned char>(*q)])
        return 0;
    q = skip(module_name, q + 1);
    if (!quote.cc_has[static_cast<unsigned char>(*q)])
        return 0;
    q = skip(blank, q + 1);
    if (*q != ')')
        return 0;
    return static_cast<int>(q + 1 - p);
}

// Whether the keyword t just matched begins what gives nothing: an import
// declaration ("import" before a blank, "{", "*" or a quote; not
// import(...) nor import.meta), an export list ("export {", "export *"),
// a require line.  Import declarations and export lists go on in
// import_state up to their module's name or their line end; a require
// line is passed over at once.  The lists of imports of unrelated files
// are alike, and a copy reorders or trims them freely: read as code, the
// require lines make 1,337 pairs that are no copy share a run in the
// classes of js_words.h's figures, against 914, and the lowest copy pair
// falls from 0.997 to 0.865.
bool gives_nothing(Token t) {
    const char* after = match_text + match_len;
    switch (t) {
    case IMPORT:
        if (!import_follows.cc_has[static_cast<unsigned char>(*after)])
            return false;
        break;
    case EXPORT: {
        char c = *skip(blank, after);
        if (c != '{' && c != '*')
            return false;
        break;
    }
    case CONST:
    case LET:
    case VAR: {
        int len = require_length(after);
        if (len == 0)
            return false;
        input_advance(static_cast<size_t>(len));
        match_len += len;
        code_token(')', false);  // what follows is as after a call
        return true;
    }
    default:
        return false;
    }
    import_braces = 0;
    state = &import_state;
    return true;
}

// The token of the word just matched: a property's name after ".", its
// keyword token, else its hash when hashing (letter case kept), else "@".
// The state after it is that after a name for a name, hashed or not.
[[gnu::always_inline]] inline int word_token(bool hashing) {
    Token t = IDENTIFIER;
    if (!after_dot) {
        t = find_keyword(js_keywords, match_text, match_len, IDENTIFIER);
        if (t == IDENTIFIER)
            t = find_keyword(js_type_words, match_text, match_len, IDENTIFIER);
        else if ((t == IMPORT || t == EXPORT || t == CONST || t == LET || t == VAR) &&
                 gives_nothing(t))
            return 0;
    }
    if (t != IDENTIFIER || !hashing)
        return code_token(t, true);
    code_token(IDENTIFIER, false);
    return scan_emit(idf_hash(match_text, match_len));
}

// The length of the regular expression literal that begins with the "/"
// at p, its flags included, or 0 when it does not close on its line.  A
// "/" inside a class [...] or after a backslash does not close it.  The
// line is in memory up to its line end (lang/scan_input.h).
int regex_length(const char* p) {
    int k = 1;
    bool in_class = false;
    for (;;) {
        char c = p[k];
        if (c == 0 || c == '\n' || c == '\r')
            return 0;
        if (c == '\\') {
            char next = p[k + 1];
            if (next == 0 || next == '\n' || next == '\r')
                return 0;
            k += 2;
            continue;
        }
        ++k;
        if (c == '[')
            in_class = true;
        else if (c == ']')
            in_class = false;
        else if (c == '/' && !in_class)
            break;
    }
    while (ident_tail.cc_has[static_cast<unsigned char>(p[k])])
        ++k;
    return k;
}

// Whether the file is read without JSX: TypeScript's own extensions.
bool typescript_only(const char* path) {
    if (path == nullptr)
        return false;
    size_t len = std::strlen(path);
    static const char* const endings[] = {".ts", ".mts", ".cts"};
    for (const char* e : endings) {
        size_t n = std::strlen(e);
        if (len > n) {
            size_t k = 0;
            while (k < n && (path[len - n + k] | 0x20) == e[k])
                ++k;
            if (k == n)
                return true;
        }
    }
    return false;
}

// The "}" of code: the end of a "${}" or a JSX "{}" when it closes the
// brace that opened it, otherwise a brace of the code.
int close_brace() {
    if (frame_count > 0 && frames[frame_count - 1].fr_braces == code_braces &&
        (frames[frame_count - 1].fr_kind == FRAME_TEMPLATE_CODE ||
         frames[frame_count - 1].fr_kind == FRAME_JSX_CODE)) {
        bool jsx = frames[frame_count - 1].fr_kind == FRAME_JSX_CODE;
        --frame_count;
        state = frame_state();
        return jsx ? scan_emit('}') : 0;
    }
    if (code_braces > 0)
        --code_braces;
    return code_token('}', true);
}

// A character of code that no other rule took.
int code_character(char c) {
    switch (c) {
    case '{':
        ++code_braces;
        return code_token('{', true);
    case '}':
        return close_brace();
    case ';':
        return code_token(SEMICOLON, option_given('f'));
    case '@':
        return code_token(AT_SIGN, true);
    default:
        break;
    }
    // Bytes 128 to 255 are taken by the name rules first; were one to come
    // here it would be dropped.
    if (static_cast<unsigned char>(c) >= 128)
        return 0;
    if (const OperatorRow* op = operator_at(match_text)) {
        int len = static_cast<int>(std::strlen(op->op_text));
        input_advance(static_cast<size_t>(len - match_len));
        match_len = len;
        return code_token(op->op_token, true);
    }
    return code_token(static_cast<Token>(c), true);
}

// "<" where an operand may begin: a JSX element, where JSX is read.
int open_element() {
    if (!jsx_read || !push_frame(FRAME_TAG))
        return code_token('<', true);
    state = &tag_state;
    tag_items = 0;
    return scan_emit('<');
}

// A token of a tag.  A "<" that code opened, a name and then "," or
// "extends" are no element but type parameters, as TypeScript reads them
// in a .tsx file (<T,>(x: T) => x, <T extends X>): the tag is given up
// and the scanner goes on in code, its tokens those of code.
int tag_token(Token t) {
    ++tag_items;
    bool in_code = frame_count == 1 || frames[frame_count - 2].fr_kind == FRAME_TEMPLATE_CODE ||
                   frames[frame_count - 2].fr_kind == FRAME_JSX_CODE;
    bool parameters = tag_items == 2 && in_code && (t == ',' || t == EXTENDS);
    if (!parameters)
        return scan_emit(t);
    --frame_count;
    state = &operand_state;
    return code_token(t, true);
}

// "{" in a tag or between tags: its code, up to the "}" that closes it.
int open_jsx_code() {
    if (!push_frame(FRAME_JSX_CODE)) {
        jsx_text_given = true;  // read as text
        return 0;
    }
    state = &operand_state;
    after_dot = false;
    return scan_emit('{');
}

// A string token: its line may end in a backslash before its quote, and
// the string then goes on.
int string_token() {
    const char* after = match_text + match_len;
    if (after[-1] != match_text[0] && after[0] == '\\' &&
        (after[1] == '\n' || after[1] == '\r')) {
        string_quote = match_text[0];
        line_continues = false;
        code_token(STRING, false);
        state = &continued_state;
        return scan_emit(STRING);
    }
    return code_token(STRING, true);
}

// The line end of a continued string: after its backslash the string
// goes on, without it the string ends open there.
void end_string_at_line_end() {
    if (state == &continued_state && !line_continues)
        state = &operator_state;
    line_continues = false;
}

// An import declaration ends with its line unless its braces are open:
// "import {" and "export {" lists are broken over lines, nothing else of
// them is.
void end_import_at_line_end() {
    if (state == &import_state && import_braces == 0)
        state = &operand_state;
}

int scan_one() {
    int rule = scan_match(state);
    switch (static_cast<JsRule>(rule)) {
    case RULE_END:
        return -1;
    case RULE_COMMENT:
        comment_return = state;
        state = &comment_state;
        return 0;
    case RULE_COMMENT_END:
        state = comment_return;
        return 0;
    case RULE_STRING:
        return string_token();
    case RULE_STRING_QUOTE:
        if (match_text[0] == string_quote)
            state = &operator_state;
        return 0;
    case RULE_STRING_BACKSLASH:
        line_continues = true;
        return 0;
    case RULE_TEMPLATE:
        if (push_frame(FRAME_TEMPLATE)) {
            state = &template_state;
            return scan_emit(STRING);
        }
        return code_token(STRING, true);
    case RULE_TEMPLATE_EXPR:
        if (!push_frame(FRAME_TEMPLATE_CODE))
            return 0;
        state = &operand_state;
        after_dot = false;
        return 0;
    case RULE_TEMPLATE_END:
        --frame_count;
        state = frame_state();
        after_dot = false;
        return 0;
    case RULE_IMPORT_OPEN:
        ++import_braces;
        return 0;
    case RULE_IMPORT_CLOSE:
        if (import_braces > 0)
            --import_braces;
        return 0;
    case RULE_IMPORT_END:
        state = &operand_state;
        after_dot = false;
        return 0;
    case RULE_NUMBER:
        return code_token(IDENTIFIER, true);
    case RULE_ELLIPSIS:
        return code_token(ELLIPSIS, true);
    case RULE_PRIVATE: {
        Token t = IDENTIFIER;
        if (match_text[match_len] == '(' && option_given('F'))
            t = idf_hash(match_text, match_len);
        code_token(IDENTIFIER, false);
        return scan_emit(t);
    }
    case RULE_CALL:
        return word_token(option_given('F'));
    case RULE_IDENT:
        return word_token(false);
    case RULE_REGEX: {
        int len = regex_length(match_text);
        if (len == 0)
            return code_token('/', true);
        input_advance(static_cast<size_t>(len - match_len));
        match_len = len;
        return code_token(REGEX, true);
    }
    case RULE_JSX_OPEN:
        return open_element();
    case RULE_NEWLINE:
        end_import_at_line_end();
        end_string_at_line_end();
        return scan_newline();
    case RULE_OTHER:
        if (state == &tag_state)
            return static_cast<unsigned char>(match_text[0]) < 128
                       ? tag_token(static_cast<Token>(match_text[0]))
                       : 0;
        return code_character(match_text[0]);
    case RULE_TAG_NAME:
        return tag_token(match_len == 7 && std::strncmp(match_text, "extends", 7) == 0
                             ? EXTENDS
                             : IDENTIFIER);
    case RULE_TAG_STRING:
        return tag_token(STRING);
    case RULE_TAG_END:
        frames[frame_count - 1].fr_kind = FRAME_CHILDREN;
        state = frame_state();
        return scan_emit('>');
    case RULE_TAG_EMPTY:
        --frame_count;
        state = frame_state();
        return scan_emit(JSX_END_EMPTY);
    case RULE_JSX_EXPR:
        jsx_text_given = false;
        return open_jsx_code();
    case RULE_JSX_TEXT:
        for (int k = 0; k < match_len && !jsx_text_given; ++k) {
            char c = match_text[k];
            if (c != ' ' && c != '\t' && c != '\v' && c != '\f') {
                jsx_text_given = true;
                return scan_emit(STRING);
            }
        }
        return 0;
    case RULE_JSX_NESTED:
        if (!push_frame(FRAME_TAG)) {
            jsx_text_given = true;  // read as text
            return 0;
        }
        state = &tag_state;
        return scan_emit('<');
    case RULE_JSX_CLOSE:
        frames[frame_count - 1].fr_kind = FRAME_CLOSING;
        state = &close_state;
        return scan_emit(JSX_CLOSE);
    case RULE_CLOSE_END:
        --frame_count;
        state = frame_state();
        after_dot = false;
        return 0;
    default:
        scan_no_action(rule);
        return 0;
    }
}

}  // namespace

// A lone carriage return ends a line, as it does to JavaScript and
// TypeScript and to an editor; a file of more than 65,534 lines is
// refused rather than numbered wrongly.
FrontEndLines front_end_lines = {true, true};

void scan_start() {
    state = &operand_state;
    comment_return = &operand_state;
    frame_count = 0;
    code_braces = 0;
    import_braces = 0;
    after_dot = false;
    jsx_text_given = false;
    string_quote = 0;
    line_continues = false;
    jsx_read = !typescript_only(scan_in.si_src.sf_name);
}

int scan_token() {
    for (;;) {
        int produced = scan_one();
        if (produced != 0)
            return produced < 0 ? 0 : 1;
    }
}
