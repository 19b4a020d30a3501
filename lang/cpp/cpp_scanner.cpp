// Scanner of C and C++.  Comments of both kinds vanish but keep their
// newlines; every string literal is one token (prefixes, escapes, raw
// strings over several lines, a backslash line end inside), every
// character literal another; numbers (hexadecimal, floating, with digit
// separators, suffixes and signed exponents) and names that are no
// keyword become "@"; keywords keep their token; an include line gives
// nothing, every other directive one token and the rest of its line is
// code.  A directive begins only where its logical line holds no code
// yet; elsewhere "#" is the operator of a macro's body and the name after
// it is a name.  Digraphs give the tokens of what they stand for, and a
// user-defined-literal suffix belongs to its string or character.  Relies
// on the shared matcher (lang/scan_rules.h), the word tables of
// lang/cpp/cpp_words.h and the option counters for -f and -F.
//
// A backslash right before a line end joins the lines: in code it
// vanishes, and a "//" comment or a string that it ends goes on in the
// next line.  Raw strings keep their backslashes, as the language says.
// Bytes 128 to 255 are name bytes (UTF-8 names), and belong to the
// literal or comment they stand in.
#include <cstring>

#include "base/options.h"
#include "base/text_copy.h"
#include "lang/cpp/cpp_words.h"
#include "lang/front_end.h"
#include "lang/keywords.h"
#include "lang/scan_rules.h"

namespace {

// ---------------------------------------------------------------------
// Rules.

constexpr CharClass name_head = class_of("A-Za-z_$\x80-\xff");
constexpr CharClass name_tail = class_of("A-Za-z0-9_$\x80-\xff");
constexpr CharClass letters = class_of("A-Za-z_");
constexpr CharClass digits = class_of("0-9");
constexpr CharClass dot = class_of(".");
// The characters of a number after its first digit; a quote between
// them is a digit separator.  Signs go on a number only after the
// exponent letter, in the two exponent rules.
constexpr CharClass number_body = class_of("0-9A-Za-z_.");
constexpr CharClass number_body_no_e = class_of("0-9A-DF-Za-df-z_.");
constexpr CharClass number_body_no_p = class_of("0-9A-OQ-Za-oq-z_.");
constexpr CharClass separated = class_of("0-9A-Za-z_");
constexpr CharClass exponent_e = class_of("eE");
constexpr CharClass exponent_p = class_of("pP");
constexpr CharClass hex_x = class_of("xX");
constexpr CharClass sign = class_of("+-");
constexpr CharClass prefix_one = class_of("LuU");
// Vertical tab, form feed and a carriage return that ends no line are
// blanks to the language; old sources break pages with form feeds.
constexpr CharClass blank = class_of("\t\v\f\r ");
constexpr CharClass newline = class_of("\n");
constexpr CharClass not_newline = class_except("\n");
constexpr CharClass open_paren = class_of("(");
constexpr CharClass semicolon = class_of(";");
constexpr CharClass char_plain = class_except("'\\\n");
constexpr CharClass char_quote = class_of("'");
constexpr CharClass string_plain = class_except("\"\\\n");
constexpr CharClass comment_plain = class_except("*\n");
constexpr CharClass raw_plain = class_except(")\n");
// The delimiter of a raw string: printable characters other than blank,
// the parentheses and the backslash; a double quote may stand in it
// (R"x"(a)x"" is one string).
constexpr CharClass raw_delimiter = class_of("!-'*-[]-~");
// An include line's text, up to a comment that starts on it: a slash
// belongs to it unless a star, a slash or the line end follows.
constexpr CharClass include_plain = class_except("\n/");
constexpr CharClass include_after_slash = class_except("\n*/");
// The second character of the digraphs that begin with "%".
constexpr CharClass after_percent = class_of(":>");

// The rule numbers, and 0 for the end of the input: scan_token()'s switch
// names every one (-Wswitch-enum).
enum CppRule : int {
    RULE_END = 0,
    RULE_LINE_COMMENT,
    RULE_BLOCK_COMMENT,
    RULE_STRING,
    RULE_RAW_STRING,
    RULE_CHARACTER,
    RULE_INCLUDE,
    RULE_DIRECTIVE,
    RULE_NUMBER,
    RULE_CALL,
    RULE_IDENT,
    RULE_SEMICOLON,
    RULE_NEWLINE,
    RULE_OTHER,
    RULE_COMMENT_END,
    RULE_COMMENT_LINE,
    RULE_STRING_END,
    RULE_SPLICE,
    RULE_RAW_END,
    RULE_DIGRAPH,
    RULE_LINEMARKER,
};

// Code.
constexpr PatternElem line_comment_pattern[] = {
    pat_text("//"), pat_star(not_newline), pat_end()};
constexpr PatternElem block_comment_pattern[] = {pat_text("/*"), pat_end()};
// The opening quote of a string with each prefix; the string's text is
// read in the string state.
constexpr PatternElem string_pattern[] = {pat_text("\""), pat_end()};
constexpr PatternElem prefixed_string_pattern[] = {
    pat_one(prefix_one), pat_text("\""), pat_end()};
constexpr PatternElem u8_string_pattern[] = {pat_text("u8\""), pat_end()};
// A raw string's opener up to its "(": the delimiter is kept for the
// closer, which the raw state looks for.
constexpr PatternElem raw_pattern[] = {
    pat_text("R\""), pat_star(raw_delimiter), pat_text("("), pat_end()};
constexpr PatternElem prefixed_raw_pattern[] = {
    pat_one(prefix_one), pat_text("R\""), pat_star(raw_delimiter),
    pat_text("("), pat_end()};
constexpr PatternElem u8_raw_pattern[] = {
    pat_text("u8R\""), pat_star(raw_delimiter), pat_text("("), pat_end()};
// A character literal left open runs to the end of its line: a stray
// apostrophe (in "#error don't") makes one token, not a line of them.
constexpr PatternElem char_pattern[] = {
    pat_text("'"), pat_items(char_plain, '\\', not_newline, 0, false),
    pat_opt(char_quote), pat_end()};
constexpr PatternElem prefixed_char_pattern[] = {
    pat_one(prefix_one), pat_text("'"),
    pat_items(char_plain, '\\', not_newline, 0, false), pat_opt(char_quote),
    pat_end()};
constexpr PatternElem u8_char_pattern[] = {
    pat_text("u8'"), pat_items(char_plain, '\\', not_newline, 0, false),
    pat_opt(char_quote), pat_end()};
// "#include <a/b.h>", "#include "c.h"" or "#include NAME": nothing, up
// to a comment that begins on the line.  It matches at least as far as
// the directive rule and stands before it.
constexpr PatternElem include_pattern[] = {
    pat_text("#"), pat_star(blank), pat_text("include"),
    pat_items(include_plain, '/', include_after_slash, 0, false), pat_end()};
constexpr PatternElem directive_pattern[] = {
    pat_text("#"), pat_star(blank), pat_one(letters), pat_star(name_tail),
    pat_end()};
// The same with "%:", the digraph of "#".
constexpr PatternElem digraph_include_pattern[] = {
    pat_text("%:"), pat_star(blank), pat_text("include"),
    pat_items(include_plain, '/', include_after_slash, 0, false), pat_end()};
constexpr PatternElem digraph_directive_pattern[] = {
    pat_text("%:"), pat_star(blank), pat_one(letters), pat_star(name_tail),
    pat_end()};
// A linemarker, "# 1 "f.cc"", which preprocessed sources are full of: the
// short form of "#line", and read as it is.  The number is code, as the
// rest of every directive line is.
constexpr PatternElem linemarker_pattern[] = {
    pat_text("#"), pat_star(blank), pat_context(), pat_one(digits), pat_end()};
constexpr PatternElem digraph_linemarker_pattern[] = {
    pat_text("%:"), pat_star(blank), pat_context(), pat_one(digits), pat_end()};
// Digraphs give the tokens of what they stand for, so that a copy spelled
// in them is the original's: "%>" "}" and "%:" "#" here, "<:" "[", "<%"
// "{" and ":>" "]" in the action of "other" (digraph_after()), which keeps
// "<" and ":", frequent in C++, to the matcher's path that compares no
// rules.
constexpr PatternElem percent_digraph_pattern[] = {
    pat_text("%"), pat_one(after_percent), pat_end()};
// Numbers: a digit, or a dot and a digit, then digits, letters, dots and
// quoted digits; an exponent may carry a sign: "1.5e-3", "0x1p-3".
constexpr PatternElem number_pattern[] = {
    pat_opt(dot), pat_one(digits),
    pat_items(number_body, '\'', separated, 0, false), pat_end()};
constexpr PatternElem exponent_pattern[] = {
    pat_opt(dot), pat_one(digits),
    pat_items(number_body_no_e, '\'', separated, 0, false),
    pat_one(exponent_e), pat_one(sign),
    pat_items(number_body, '\'', separated, 0, false), pat_end()};
constexpr PatternElem hex_exponent_pattern[] = {
    pat_text("0"), pat_one(hex_x),
    pat_items(number_body_no_p, '\'', separated, 0, false),
    pat_one(exponent_p), pat_one(sign),
    pat_items(number_body, '\'', separated, 0, false), pat_end()};
constexpr PatternElem call_pattern[] = {pat_one(name_head), pat_star(name_tail),
                                        pat_context(), pat_one(open_paren),
                                        pat_end()};
constexpr PatternElem ident_pattern[] = {pat_one(name_head), pat_star(name_tail),
                                         pat_end()};
constexpr PatternElem semicolon_pattern[] = {pat_one(semicolon), pat_end()};
// A backslash before the line end joins the lines and is no token.
constexpr PatternElem splice_pattern[] = {
    pat_text("\\"), pat_context(), pat_one(newline), pat_end()};
constexpr PatternElem blank_pattern[] = {pat_plus(blank), pat_end()};
constexpr PatternElem newline_pattern[] = {pat_one(newline), pat_end()};
// Every other character is a token of its own, operators of two
// characters too.  Tokens of their own for ==, !=, <=, >=, &&, ||, ->, ::
// and ++ listed fewer unrelated pairs (27 against 34 in the class of seed
// 5 of the measure in lang/cpp/cpp_token_sets.cpp), but only because a
// run of 24 tokens then spans more code: the highest unrelated pair of
// every class moved by less than 0.006 (0.588 against 0.583 at seed 5)
// and every copy scored 1.000 either way.
constexpr PatternElem other_pattern[] = {pat_one(not_newline), pat_end()};

// Block comments.
constexpr PatternElem comment_end_pattern[] = {pat_text("*/"), pat_end()};
constexpr PatternElem comment_text_pattern[] = {pat_plus(comment_plain),
                                                pat_end()};
// A "//" comment continued by a backslash: the next line, whole.
constexpr PatternElem comment_line_pattern[] = {pat_plus(not_newline),
                                                pat_end()};

// The text of a string after its opening quote.
constexpr PatternElem string_end_pattern[] = {pat_text("\""), pat_end()};
constexpr PatternElem string_text_pattern[] = {
    pat_items(string_plain, '\\', not_newline, 1, false), pat_end()};

// The text of a raw string: a ")" ends it if the opener's delimiter and a
// quote follow it, which the action tells (the delimiter may hold
// quotes, so no pattern can).
constexpr PatternElem raw_end_pattern[] = {pat_text(")"), pat_end()};
constexpr PatternElem raw_text_pattern[] = {pat_plus(raw_plain), pat_end()};

constexpr Rule code_rules[] = {
    {RULE_LINE_COMMENT, line_comment_pattern},
    {RULE_BLOCK_COMMENT, block_comment_pattern},
    {RULE_STRING, string_pattern},
    {RULE_STRING, prefixed_string_pattern},
    {RULE_STRING, u8_string_pattern},
    {RULE_RAW_STRING, raw_pattern},
    {RULE_RAW_STRING, prefixed_raw_pattern},
    {RULE_RAW_STRING, u8_raw_pattern},
    {RULE_CHARACTER, char_pattern},
    {RULE_CHARACTER, prefixed_char_pattern},
    {RULE_CHARACTER, u8_char_pattern},
    {RULE_INCLUDE, include_pattern},
    {RULE_DIRECTIVE, directive_pattern},
    {RULE_INCLUDE, digraph_include_pattern},
    {RULE_DIRECTIVE, digraph_directive_pattern},
    {RULE_LINEMARKER, linemarker_pattern},
    {RULE_LINEMARKER, digraph_linemarker_pattern},
    {RULE_DIGRAPH, percent_digraph_pattern},
    {RULE_NUMBER, number_pattern},
    {RULE_NUMBER, exponent_pattern},
    {RULE_NUMBER, hex_exponent_pattern},
    {RULE_CALL, call_pattern},
    {RULE_IDENT, ident_pattern},
    {RULE_SEMICOLON, semicolon_pattern},
    // Not silent: the logical line goes on past the line end.
    {RULE_SPLICE, splice_pattern},
    {SILENT_RULE, blank_pattern},
    {RULE_NEWLINE, newline_pattern},
    {RULE_OTHER, other_pattern},
};

// "/*" inside is text: block comments do not nest.
constexpr Rule block_comment_rules[] = {
    {RULE_COMMENT_END, comment_end_pattern},
    {RULE_NEWLINE, newline_pattern},
    {SILENT_RULE, comment_text_pattern},
    {SILENT_RULE, other_pattern},
};

constexpr Rule line_comment_rules[] = {
    {RULE_NEWLINE, newline_pattern},
    {RULE_COMMENT_LINE, comment_line_pattern},
};

// A string ends at its closing quote, or at a line end without a
// backslash before it (a string left open, which the compiler refuses).
constexpr Rule string_rules[] = {
    {RULE_STRING_END, string_end_pattern},
    {RULE_SPLICE, splice_pattern},
    {SILENT_RULE, string_text_pattern},
    {RULE_NEWLINE, newline_pattern},
    {SILENT_RULE, other_pattern},
};

constexpr Rule raw_rules[] = {
    {RULE_RAW_END, raw_end_pattern},
    {RULE_NEWLINE, newline_pattern},
    {SILENT_RULE, raw_text_pattern},
    {SILENT_RULE, other_pattern},
};

constexpr ScanState code_state = scan_state(code_rules);
constexpr ScanState block_comment_state = scan_state(block_comment_rules);
constexpr ScanState line_comment_state = scan_state(line_comment_rules);
constexpr ScanState string_state = scan_state(string_rules);
constexpr ScanState raw_state = scan_state(raw_rules);

// ---------------------------------------------------------------------
// Front-end state, reset for every file.

const ScanState* state = &code_state;
// The line end ahead is spliced by a backslash: the comment or string
// goes on in the next line.
bool spliced;
// The raw string's delimiter, between its '"' and '('.
TextCopy raw_delimiter_text;
// The second character of an alternative spelling ("and" gives "&&"),
// produced by the next call; 0 when none waits.
Token pending_token;
// The logical line holds code before the current match: a "#" there is
// an operator of a macro's body ("#x", "a ## b"), no directive.
bool code_on_line;

[[gnu::always_inline]] inline int emit_code(Token t) {
    code_on_line = true;
    return scan_emit(t);
}

[[gnu::always_inline]] inline Token keyword_token(const char* word, int len) {
    return find_keyword(cpp_keywords, word, len, IDENTIFIER);
}

// A keyword that stands for two characters gives the first and leaves the
// second for the next call.
Token spell_operator(Token t) {
    for (const SpelledOperator& op : cpp_spelled_operators)
        if (op.so_word == t) {
            pending_token = op.so_second;
            return op.so_first;
        }
    return t;
}

// The token of the name just matched: its keyword token, else its hash
// when hashing, else "@".  Letter case is kept.
[[gnu::always_inline]] inline Token classify_identifier(bool hashing) {
    Token t = keyword_token(match_text, match_len);
    if (t == IDENTIFIER)
        return hashing ? idf_hash(match_text, match_len) : t;
    // The spelled operators are among the keyword tokens of 128 and
    // above, which few keywords of real code carry.
    if (t >= 128)
        return spell_operator(t);
    return t;
}

// The token of a digraph that begins with the "<" or ":" just matched,
// whose second character is then taken; 0 when none begins there.
// "<::" is "<" and "::" unless ":" or ">" follows (vector<::std::string>),
// as the language says.  Nothing past the line end is read: each byte is
// looked at only when the one before it is no newline.
Token digraph_after(char first) {
    const unsigned char* p = input_line();
    Token t = 0;
    if (first == ':' && p[0] == '>')
        t = ']';
    else if (first == '<' && p[0] == '%')
        t = '{';
    else if (first == '<' && p[0] == ':' && !(p[1] == ':' && p[2] != ':' && p[2] != '>'))
        t = '[';
    if (t != 0)
        input_advance(1);
    return t;
}

// The length of the "#" or "%:" that begins the match.
int hash_length() { return match_text[0] == '#' ? 1 : 2; }

// The directive word follows the "#" and its blanks.
Token directive_token() {
    int skip = hash_length();
    while (blank.cc_has[static_cast<unsigned char>(match_text[skip])])
        ++skip;
    return find_keyword(cpp_directives, match_text + skip, match_len - skip,
                        DIRECTIVE_DEFAULT);
}

// The opener matched "R"" (with its prefix), the delimiter and "(".
void open_raw_string() {
    const char* quote =
        static_cast<const char*>(std::memchr(match_text, '"', static_cast<size_t>(match_len)));
    copy_text(&raw_delimiter_text, quote + 1,
              static_cast<size_t>(match_text + match_len - 1 - (quote + 1)));
    state = &raw_state;
}

// The match is ")": when the opener's delimiter and '"' follow, they are
// taken and the string ends.  The delimiter holds no newline, so the
// comparison ends on the current line.
bool closes_raw_string() {
    const unsigned char* p = input_line();
    size_t n = raw_delimiter_text.tc_len;
    for (size_t k = 0; k < n; ++k)
        if (p[k] != static_cast<unsigned char>(raw_delimiter_text.tc_text[k]))
            return false;
    if (p[n] != '"')
        return false;
    input_advance(n + 1);
    return true;
}

// A user-defined-literal suffix right after a string or a character
// literal ("abc"_a, "abc"s, "abc"sv) belongs to it, as a suffix belongs
// to a number (12_km is one "@").  Only the suffixes a program may
// define (from "_") and the library's string suffixes: a name right
// after a C string ("%"PRId64) is a macro of its own and stays a name.
void skip_literal_suffix() {
    const unsigned char* p = input_line();
    if (*p != '_' && *p != 's')
        return;
    size_t n = 1;
    while (name_tail.cc_has[p[n]])
        ++n;
    if (*p == '_' || n == 1 || (n == 2 && p[1] == 'v'))
        input_advance(n);
}

}  // namespace

// A lone carriage return ends a line, as the compiler reads it, and a
// file with more lines than the counters hold is refused.
FrontEndLines front_end_lines = {true, true};

void scan_start() {
    state = &code_state;
    spliced = false;
    pending_token = 0;
    code_on_line = false;
}

int scan_token() {
    if (pending_token != 0) {
        Token t = pending_token;
        pending_token = 0;
        return emit_code(t);
    }
    for (;;) {
        int rule = scan_match(state);
        switch (static_cast<CppRule>(rule)) {
        case RULE_END:
            return 0;
        case RULE_LINE_COMMENT:
            // A backslash at its end carries the comment into the next line.
            if (match_len > 2 && match_text[match_len - 1] == '\\') {
                state = &line_comment_state;
                spliced = true;
            }
            break;
        case RULE_COMMENT_LINE:
            spliced = match_text[match_len - 1] == '\\';
            break;
        case RULE_BLOCK_COMMENT:
            state = &block_comment_state;
            break;
        case RULE_COMMENT_END:
            state = &code_state;
            break;
        case RULE_STRING_END:
            state = &code_state;
            skip_literal_suffix();
            break;
        case RULE_STRING:
            state = &string_state;
            return emit_code(STRING);
        case RULE_SPLICE:
            spliced = true;
            break;
        case RULE_RAW_STRING:
            open_raw_string();
            return emit_code(STRING);
        case RULE_RAW_END:
            if (closes_raw_string()) {
                state = &code_state;
                skip_literal_suffix();
            }
            break;
        case RULE_CHARACTER:
            if (match_len > 1 && match_text[match_len - 1] == '\'')
                skip_literal_suffix();
            return emit_code(CHARACTER);
        case RULE_INCLUDE:
        case RULE_DIRECTIVE:
        case RULE_LINEMARKER:
            // Only at the start of a logical line; elsewhere the "#" is
            // an operator and what followed it is read again.
            if (code_on_line) {
                scan_give_back(match_len - hash_length());
                return emit_code(DIRECTIVE_DEFAULT);
            }
            if (rule == RULE_INCLUDE)
                break;
            return emit_code(rule == RULE_LINEMARKER ? LINE : directive_token());
        case RULE_DIGRAPH:
            return emit_code(match_text[1] == '>' ? '}' : DIRECTIVE_DEFAULT);
        case RULE_NUMBER:
            return emit_code(IDENTIFIER);
        case RULE_CALL:
            return emit_code(classify_identifier(option_given('F')));
        case RULE_IDENT:
            return emit_code(classify_identifier(false));
        case RULE_SEMICOLON:
            code_on_line = true;
            if (option_given('f'))
                return scan_emit(SEMICOLON);
            break;
        case RULE_NEWLINE:
            // A line end that no backslash splices ends a "//" comment,
            // a string left open and the logical line; a block comment
            // and a raw string go on, and the line with them.
            if (!spliced && state != &block_comment_state && state != &raw_state) {
                state = &code_state;
                code_on_line = false;
            }
            spliced = false;
            return scan_newline();
        case RULE_OTHER:
            // Bytes 128 to 255 are taken by the name rules first; were
            // one to come here it would be dropped.
            if (match_text[0] == '<' || match_text[0] == ':') {
                Token t = digraph_after(match_text[0]);
                if (t != 0)
                    return emit_code(t);
            }
            if (static_cast<unsigned char>(match_text[0]) < 128)
                return emit_code(static_cast<Token>(match_text[0]));
            break;
        default:
            scan_no_action(rule);
        }
    }
}
