// Scanner of Python.  Comments and docstrings vanish; every string is one
// token, an f-string with its replacement fields included; names that are
// no keyword and numbers become "@"; keywords keep their token.  The block
// structure becomes tokens as Python's own tokenizer counts it: INDENT
// where a logical line is indented deeper than the block it stands in,
// one DEDENT per block it closes, and the end of a logical line.  Under
// -f the DEDENTs close a block on its own last line, read ahead of its
// line end, and the blocks open at the end of the file close there.
// Relies on the shared matcher (lang/scan_rules.h), the keyword table of
// lang/python/python_words.h and the option counters for -f and -F.
//
// The front-end state (lines, blocks, open strings) is reset by
// scan_start(), so a file scanned again gives the same tokens: pass 2
// scans a file again when the line table was given up.
//
// A string that spans lines (triple quotes, a backslash before the line
// end, an f-string field written over several lines) is scanned a line at
// a time in states of its own, since no match may take a newline.  The
// open strings and fields stand on a stack of frames: Python 3.12 lets a
// field hold any expression, strings and f-strings with the same quotes
// included.
#include <cstdint>
#include <iterator>

#include "base/options.h"
#include "lang/front_end.h"
#include "lang/keywords.h"
#include "lang/python/python_words.h"
#include "lang/scan_rules.h"

namespace {

// ---------------------------------------------------------------------
// Rules.

// Bytes 128 to 255 are name bytes: Python names may be written in UTF-8.
constexpr CharClass name_start = class_of("A-Za-z_\x80-\xff");
constexpr CharClass name_tail = class_of("A-Za-z0-9_\x80-\xff");
constexpr CharClass digit = class_of("0-9");
constexpr CharClass digits = class_of("0-9_");
// What follows the first digit of a number: digits, the letters of a base
// (0x_ff, 0o17, 0b1), of an exponent and of an imaginary number.
constexpr CharClass number_tail = class_of("0-9A-Za-z_");
constexpr CharClass dot = class_of(".");
constexpr CharClass exponent = class_of("eE");
constexpr CharClass sign = class_of("+-");
constexpr CharClass imaginary = class_of("jJ");
constexpr CharClass string_prefix = class_of("rRbBuU");
constexpr CharClass raw_prefix = class_of("rR");
constexpr CharClass format_prefix = class_of("fF");
// A lone carriage return (one before a newline belongs to the line end)
// is a blank, as a form feed is.
constexpr CharClass blank = class_of("\t\f\r ");
constexpr CharClass newline = class_of("\n");
constexpr CharClass not_newline = class_except("\n");
constexpr CharClass open_paren = class_of("(");
constexpr CharClass open_bracket = class_of("([{");
constexpr CharClass close_bracket = class_of(")]");
// Inside a string: anything but its quote, the escape and a newline.
constexpr CharClass single_plain = class_except("'\\\n");
constexpr CharClass double_plain = class_except("\"\\\n");
// Inside an f-string the braces open and close fields, and a backslash
// does not take the "{" after it.
constexpr CharClass fsingle_plain = class_except("'\\\n{}");
constexpr CharClass fdouble_plain = class_except("\"\\\n{}");
constexpr CharClass not_newline_brace = class_except("\n{");
constexpr CharClass unicode_name = class_of("A-Za-z0-9 -");
constexpr CharClass format_plain = class_except("{}'\"\n");

// The rule numbers, and 0 for the end of the input: scan_token()'s switch
// names every one (-Wswitch-enum).
enum PythonRule : int {
    RULE_END = 0,
    RULE_NAME,
    RULE_CALL,
    RULE_NUMBER,
    RULE_STRING,        // a string that closes on its line
    RULE_OPEN_STRING,   // the opener of one that does not, or of ''' """
    RULE_OPEN_FSTRING,  // the opener of an f-string
    RULE_CONTINUE,      // a backslash before the line end
    RULE_INDENT,        // the blanks that begin a logical line
    RULE_NEWLINE,
    RULE_OTHER,
    RULE_QUOTE,         // a quote, or three, inside a string
    RULE_STRING_NEWLINE,
    RULE_FIELD,         // "{" opening a replacement field
    RULE_OPEN,          // an opening bracket inside a field
    RULE_CLOSE,         // a closing bracket inside a field
    RULE_CLOSE_BRACE,   // "}" inside a field or a format text
    RULE_COLON,         // ":" inside a field
};

constexpr PatternElem comment_pattern[] = {pat_text("#"), pat_star(not_newline),
                                           pat_end()};
constexpr PatternElem name_pattern[] = {pat_one(name_start), pat_star(name_tail),
                                        pat_end()};
constexpr PatternElem call_pattern[] = {pat_one(name_start), pat_star(name_tail),
                                        pat_context(), pat_one(open_paren),
                                        pat_end()};
// 1_000, 0x_ff, 10j, 1.5, 1e5: a digit, then digits and letters, a dot
// and more of them.
constexpr PatternElem number_pattern[] = {pat_one(digit), pat_star(number_tail),
                                          pat_opt(dot), pat_star(number_tail),
                                          pat_end()};
// 1e-3j, 1.5E+10: an exponent with its sign, which the first form stops
// at.
constexpr PatternElem signed_number_pattern[] = {
    pat_one(digit), pat_star(digits), pat_opt(dot), pat_star(digits),
    pat_one(exponent), pat_one(sign), pat_plus(digits), pat_opt(imaginary),
    pat_end()};
constexpr PatternElem fraction_pattern[] = {pat_one(dot), pat_one(digit),
                                            pat_star(number_tail), pat_end()};
constexpr PatternElem signed_fraction_pattern[] = {
    pat_one(dot), pat_plus(digits), pat_one(exponent), pat_one(sign),
    pat_plus(digits), pat_opt(imaginary), pat_end()};
// Prefixes in any case and order (rb, Br, u); those Python refuses (ub)
// are read too, which does no harm.
constexpr PatternElem single_pattern[] = {
    pat_star(string_prefix), pat_text("'"),
    pat_items(single_plain, '\\', not_newline, 0, false), pat_text("'"),
    pat_end()};
constexpr PatternElem double_pattern[] = {
    pat_star(string_prefix), pat_text("\""),
    pat_items(double_plain, '\\', not_newline, 0, false), pat_text("\""),
    pat_end()};
constexpr PatternElem open_single_pattern[] = {pat_star(string_prefix),
                                               pat_text("'"), pat_end()};
constexpr PatternElem open_double_pattern[] = {pat_star(string_prefix),
                                               pat_text("\""), pat_end()};
constexpr PatternElem open_triple_single_pattern[] = {
    pat_star(string_prefix), pat_text("'''"), pat_end()};
constexpr PatternElem open_triple_double_pattern[] = {
    pat_star(string_prefix), pat_text("\"\"\""), pat_end()};
// f, rf, fR: an f with an r before or after it.
constexpr PatternElem fsingle_pattern[] = {pat_opt(raw_prefix),
                                           pat_one(format_prefix),
                                           pat_opt(raw_prefix), pat_text("'"),
                                           pat_end()};
constexpr PatternElem fdouble_pattern[] = {pat_opt(raw_prefix),
                                           pat_one(format_prefix),
                                           pat_opt(raw_prefix), pat_text("\""),
                                           pat_end()};
constexpr PatternElem ftriple_single_pattern[] = {
    pat_opt(raw_prefix), pat_one(format_prefix), pat_opt(raw_prefix),
    pat_text("'''"), pat_end()};
constexpr PatternElem ftriple_double_pattern[] = {
    pat_opt(raw_prefix), pat_one(format_prefix), pat_opt(raw_prefix),
    pat_text("\"\"\""), pat_end()};
constexpr PatternElem continue_pattern[] = {pat_text("\\"), pat_context(),
                                            pat_one(newline), pat_end()};
constexpr PatternElem blank_pattern[] = {pat_plus(blank), pat_end()};
constexpr PatternElem newline_pattern[] = {pat_one(newline), pat_end()};
constexpr PatternElem other_pattern[] = {pat_one(not_newline), pat_end()};

constexpr Rule code_rules[] = {
    {SILENT_RULE, comment_pattern},
    {RULE_NAME, name_pattern},
    {RULE_CALL, call_pattern},
    {RULE_NUMBER, number_pattern},
    {RULE_NUMBER, signed_number_pattern},
    {RULE_NUMBER, fraction_pattern},
    {RULE_NUMBER, signed_fraction_pattern},
    {RULE_STRING, single_pattern},
    {RULE_STRING, double_pattern},
    {RULE_OPEN_STRING, open_single_pattern},
    {RULE_OPEN_STRING, open_double_pattern},
    {RULE_OPEN_STRING, open_triple_single_pattern},
    {RULE_OPEN_STRING, open_triple_double_pattern},
    {RULE_OPEN_FSTRING, fsingle_pattern},
    {RULE_OPEN_FSTRING, fdouble_pattern},
    {RULE_OPEN_FSTRING, ftriple_single_pattern},
    {RULE_OPEN_FSTRING, ftriple_double_pattern},
    {RULE_CONTINUE, continue_pattern},
    {SILENT_RULE, blank_pattern},
    {RULE_NEWLINE, newline_pattern},
    {RULE_OTHER, other_pattern},
};

// At the start of a logical line the blanks are its indentation, which
// the code state skips: the same rules with the blank rule measuring.
struct LineRules {
    Rule lr_rules[std::size(code_rules)];
};
constexpr LineRules line_rules_of() {
    LineRules lines{};
    for (size_t k = 0; k < std::size(code_rules); ++k) {
        lines.lr_rules[k] = code_rules[k];
        if (code_rules[k].rl_pattern == blank_pattern)
            lines.lr_rules[k].rl_number = RULE_INDENT;
    }
    return lines;
}
constexpr LineRules line_rules = line_rules_of();

// The inside of a string: its closing quote, or three of them (which
// close a triple-quoted string and are content of no other); escapes;
// the line end, which ends a string in single quotes unless a backslash
// stands before it.
constexpr PatternElem single_quote_pattern[] = {pat_text("'"), pat_end()};
constexpr PatternElem double_quote_pattern[] = {pat_text("\""), pat_end()};
constexpr PatternElem triple_single_pattern[] = {pat_text("'''"), pat_end()};
constexpr PatternElem triple_double_pattern[] = {pat_text("\"\"\""), pat_end()};
constexpr PatternElem single_text_pattern[] = {
    pat_items(single_plain, '\\', not_newline, 1, false), pat_end()};
constexpr PatternElem double_text_pattern[] = {
    pat_items(double_plain, '\\', not_newline, 1, false), pat_end()};

constexpr Rule single_rules[] = {
    {RULE_QUOTE, triple_single_pattern},
    {RULE_QUOTE, single_quote_pattern},
    {SILENT_RULE, single_text_pattern},
    {RULE_CONTINUE, continue_pattern},
    {RULE_STRING_NEWLINE, newline_pattern},
    {SILENT_RULE, other_pattern},
};
constexpr Rule double_rules[] = {
    {RULE_QUOTE, triple_double_pattern},
    {RULE_QUOTE, double_quote_pattern},
    {SILENT_RULE, double_text_pattern},
    {RULE_CONTINUE, continue_pattern},
    {RULE_STRING_NEWLINE, newline_pattern},
    {SILENT_RULE, other_pattern},
};

// The text of an f-string: "{{" and "}}" are braces, "{" opens a field,
// and "\N{...}" names a character (in a raw f-string it would be a field
// holding a name, which gives the same: nothing).
constexpr PatternElem double_brace_pattern[] = {pat_text("{{"), pat_end()};
constexpr PatternElem double_close_pattern[] = {pat_text("}}"), pat_end()};
constexpr PatternElem brace_pattern[] = {pat_text("{"), pat_end()};
constexpr PatternElem close_brace_pattern[] = {pat_text("}"), pat_end()};
constexpr PatternElem named_char_pattern[] = {
    pat_text("\\N{"), pat_star(unicode_name), pat_text("}"), pat_end()};
constexpr PatternElem fsingle_text_pattern[] = {
    pat_items(fsingle_plain, '\\', not_newline_brace, 1, false), pat_end()};
constexpr PatternElem fdouble_text_pattern[] = {
    pat_items(fdouble_plain, '\\', not_newline_brace, 1, false), pat_end()};

constexpr Rule fsingle_rules[] = {
    {RULE_QUOTE, triple_single_pattern},
    {RULE_QUOTE, single_quote_pattern},
    {SILENT_RULE, double_brace_pattern},
    {SILENT_RULE, double_close_pattern},
    {RULE_FIELD, brace_pattern},
    {SILENT_RULE, named_char_pattern},
    {SILENT_RULE, fsingle_text_pattern},
    {RULE_CONTINUE, continue_pattern},
    {RULE_STRING_NEWLINE, newline_pattern},
    {SILENT_RULE, other_pattern},
};
constexpr Rule fdouble_rules[] = {
    {RULE_QUOTE, triple_double_pattern},
    {RULE_QUOTE, double_quote_pattern},
    {SILENT_RULE, double_brace_pattern},
    {SILENT_RULE, double_close_pattern},
    {RULE_FIELD, brace_pattern},
    {SILENT_RULE, named_char_pattern},
    {SILENT_RULE, fdouble_text_pattern},
    {RULE_CONTINUE, continue_pattern},
    {RULE_STRING_NEWLINE, newline_pattern},
    {SILENT_RULE, other_pattern},
};

// A replacement field: an expression, in which any quote opens a string
// of its own, brackets nest, and the "}" or ":" outside them ends it or
// begins its format text.  Names are read whole so that the end of one is
// never taken for a string prefix.  Lines may end inside.
constexpr PatternElem open_bracket_pattern[] = {pat_one(open_bracket), pat_end()};
constexpr PatternElem close_bracket_pattern[] = {pat_one(close_bracket), pat_end()};
constexpr PatternElem colon_pattern[] = {pat_text(":"), pat_end()};

constexpr Rule field_rules[] = {
    {RULE_OPEN, open_bracket_pattern},
    {RULE_CLOSE, close_bracket_pattern},
    {RULE_CLOSE_BRACE, close_brace_pattern},
    {RULE_COLON, colon_pattern},
    {SILENT_RULE, comment_pattern},
    {SILENT_RULE, name_pattern},
    {SILENT_RULE, single_pattern},
    {SILENT_RULE, double_pattern},
    {RULE_OPEN_STRING, open_single_pattern},
    {RULE_OPEN_STRING, open_double_pattern},
    {RULE_OPEN_STRING, open_triple_single_pattern},
    {RULE_OPEN_STRING, open_triple_double_pattern},
    {RULE_OPEN_FSTRING, fsingle_pattern},
    {RULE_OPEN_FSTRING, fdouble_pattern},
    {RULE_OPEN_FSTRING, ftriple_single_pattern},
    {RULE_OPEN_FSTRING, ftriple_double_pattern},
    {RULE_NEWLINE, newline_pattern},
    {SILENT_RULE, other_pattern},
};

// A format text, after the ":" of a field: text, nested fields, and the
// "}" that ends the field.  The quote of its f-string ends that string
// (a fault in the source, read as Python reads it).
constexpr PatternElem format_text_pattern[] = {pat_plus(format_plain), pat_end()};

constexpr Rule format_rules[] = {
    {RULE_FIELD, brace_pattern},
    {RULE_CLOSE_BRACE, close_brace_pattern},
    {RULE_QUOTE, triple_single_pattern},
    {RULE_QUOTE, triple_double_pattern},
    {RULE_QUOTE, single_quote_pattern},
    {RULE_QUOTE, double_quote_pattern},
    {SILENT_RULE, format_text_pattern},
    {RULE_STRING_NEWLINE, newline_pattern},
    {SILENT_RULE, other_pattern},
};

// Eight states, as many as the matcher builds automata for
// (lang/scan_automaton.cpp, MAX_BUILT); a ninth would be matched rule by
// rule, more slowly.
constexpr ScanState line_state = scan_state(line_rules.lr_rules);
constexpr ScanState code_state = scan_state(code_rules);
constexpr ScanState single_state = scan_state(single_rules);
constexpr ScanState double_state = scan_state(double_rules);
constexpr ScanState fsingle_state = scan_state(fsingle_rules);
constexpr ScanState fdouble_state = scan_state(fdouble_rules);
constexpr ScanState field_state = scan_state(field_rules);
constexpr ScanState format_state = scan_state(format_rules);

// ---------------------------------------------------------------------
// Front-end state, reset by scan_start().

// Open strings and fields, innermost last.  Python itself stops at 150
// nested f-strings; a deeper opener is read as plain text.
enum FrameKind : uint8_t { FR_STRING, FR_FSTRING, FR_FIELD, FR_FORMAT };
struct Frame {
    FrameKind fr_kind;
    char fr_quote;     // strings: ' or "
    bool fr_triple;    // strings: three quotes
    uint16_t fr_depth; // fields: brackets open inside
};
constexpr int MAX_FRAMES = 200;
Frame frames[MAX_FRAMES];
int n_frames;

// The indentation of the open blocks, outermost (0) first.  Python allows
// 100 levels; a line deeper than the last level kept counts as that level.
constexpr int MAX_INDENTS = 128;
uint32_t indents[MAX_INDENTS];
int n_indents;

bool at_line_start;       // no token yet in this logical line
uint32_t line_indent;     // the columns of its indentation so far
uint32_t bracket_depth;   // brackets open in the logical line
bool backslash_newline;   // the newline coming continues the line
bool header_line;         // the logical line began with def, class, async
bool expect_docstring;    // the next logical line may begin with one
bool docstring_needs_indent;  // ... and must then open a block
bool docstring_held;      // a string that may be a docstring, not yet out
// A compound statement with its body on its own line ("for x in xs: n +=
// x") gives the tokens it gives written on two lines: an INDENT after the
// colon that ends its header, a DEDENT at the end of the line.
bool compound_line;       // the logical line began with a compound keyword
bool block_colon;         // its header's colon came, nothing after it yet
bool line_block;          // a body on the header's line is open
bool input_ended;

// Tokens waiting for scan_token() to hand them out, one per call, in this
// order: DEDENTs or an INDENT, then the token that began the line; a line
// end after the NEWLINE token that ends its logical line.
int pending_dedents;
bool pending_indent;
Token held_token;
bool pending_eol;

// Whether logical line ends and ";" give the NEWLINE token: under -f, to
// bound runs by statements.  Always giving it was measured on the standard
// library (bench/real_class.py, 40 files and 8 disguised copies, seeds 1
// to 5): every copy found with 100% line recall either way, the lowest
// copy pair 0.998 to 1.000 against 1.000, the highest other pair 0.156,
// 0.614, 0.079, 0.502, 0.340 against 0.147, 0.620, 0.092, 0.493, 0.360,
// and 898 against 1348 other pairs listed: no better, so the token stays
// with -f as the semicolon of the other front ends does.
bool separators() { return option_given('f'); }

const ScanState* current_state() {
    if (n_frames == 0)
        return at_line_start ? &line_state : &code_state;
    const Frame& top = frames[n_frames - 1];
    switch (top.fr_kind) {
    case FR_STRING:
        return top.fr_quote == '\'' ? &single_state : &double_state;
    case FR_FSTRING:
        return top.fr_quote == '\'' ? &fsingle_state : &fdouble_state;
    case FR_FIELD:
        return &field_state;
    case FR_FORMAT:
        break;
    }
    return &format_state;
}

bool push_frame(FrameKind kind, char quote, bool triple) {
    if (n_frames == MAX_FRAMES)
        return false;
    frames[n_frames++] = Frame{kind, quote, triple, 0};
    return true;
}

// Tabs to the next multiple of 8 columns, a form feed back to column 0,
// as Python counts them.
void measure_indent() {
    for (int i = 0; i < match_len; ++i) {
        switch (match_text[i]) {
        case ' ':
            ++line_indent;
            break;
        case '\t':
            line_indent = (line_indent / 8 + 1) * 8;
            break;
        case '\f':
            line_indent = 0;
            break;
        default:  // a lone carriage return
            break;
        }
    }
}

// The blocks the first token of a logical line closes or opens.  A line
// that goes back to a level no block had (Python refuses it) closes the
// deeper blocks and opens one at its own level.
void change_blocks() {
    while (n_indents > 1 && indents[n_indents - 1] > line_indent) {
        --n_indents;
        ++pending_dedents;
    }
    if (indents[n_indents - 1] < line_indent && n_indents < MAX_INDENTS) {
        indents[n_indents++] = line_indent;
        pending_indent = true;
    }
}

// The first token of a logical line, after the blocks it closes or opens.
// A string there may be a docstring: the first statement of the module or
// of the block a def or class opens; it is held back until the line shows
// whether the string is all the statement.
void start_line(Token t, bool may_be_docstring) {
    at_line_start = false;
    change_blocks();
    bool docstring = may_be_docstring && expect_docstring &&
                     (!docstring_needs_indent || pending_indent);
    expect_docstring = false;
    header_line = t == DEF || t == CLASS || t == ASYNC;
    compound_line = header_line || t == IF || t == ELIF || t == ELSE ||
                    t == FOR || t == WHILE || t == WITH || t == TRY ||
                    t == EXCEPT || t == FINALLY;
    if (docstring)
        docstring_held = true;
    else
        held_token = t;
}

// The first token of a body written on its header's line: the header's
// line end (under -f) and an INDENT before it, and it may be a docstring.
int start_line_block(Token t, bool may_be_docstring) {
    block_colon = false;
    line_block = true;
    pending_indent = true;
    if (may_be_docstring && header_line)
        docstring_held = true;
    else
        held_token = t;
    header_line = false;
    return separators() ? scan_emit(NEWLINE) : 0;
}

// A token of the logical line: out now, or queued behind the tokens of
// the line's start or a held string that proves to be no docstring.
// Returns 1 when it is out.
[[gnu::always_inline]] inline int token_out(Token t, bool may_be_docstring = false) {
    if (at_line_start) {
        start_line(t, may_be_docstring);
        return 0;
    }
    if (block_colon)
        return start_line_block(t, may_be_docstring);
    if (docstring_held) {
        docstring_held = false;
        held_token = t;
        return scan_emit(STRING);
    }
    return scan_emit(t);
}

// The first of the queued tokens, or 0 when none waits.
int pending_out() {
    if (pending_dedents > 0) {
        --pending_dedents;
        return scan_emit(DEDENT);
    }
    if (pending_indent) {
        pending_indent = false;
        return scan_emit(INDENT);
    }
    if (held_token != 0) {
        Token t = held_token;
        held_token = 0;
        return scan_emit(t);
    }
    if (pending_eol) {
        pending_eol = false;
        return scan_newline();
    }
    return 0;
}

// Under -f, the indentation of the next line that holds code, read ahead
// of the line end just matched (blank lines and comments hold none); -1
// when nothing but them follows up to the end of the input.  It is
// counted as measure_indent() counts it.
int64_t next_code_indent() {
    const unsigned char* data = scan_in.si_src.sf_data;
    int64_t base = scan_in.si_src.sf_base;
    size_t k = scan_in.si_crlf ? 1 : 0;  // past the newline of a CR LF
    uint32_t indent = 0;
    int64_t next = -1;
    for (;; ++k) {
        int c = input_peek(k);
        if (c < 0)
            break;
        if (c == ' ') {
            ++indent;
        } else if (c == '\t') {
            indent = (indent / 8 + 1) * 8;
        } else if (c == '\f' || c == '\n' || c == '\r') {
            indent = 0;
        } else if (c == '#') {
            while ((c = input_peek(k + 1)) >= 0 && c != '\n' && c != '\r')
                ++k;
            if (c < 0)
                break;
        } else {
            next = indent;
            break;
        }
    }
    // Reading ahead may have moved the input: the newline just matched is
    // no text the spans program could show any more.
    if (data != scan_in.si_src.sf_data || base != scan_in.si_src.sf_base)
        forget_match();
    return next;
}

// Under -f, a block ends with its last logical line: the DEDENTs of the
// blocks the next line of code closes, and of every block still open when
// no code follows, come before this line end, not on the next line.  A
// run that balances a block then ends on the block's own lines, in a file
// that ends there and in one that goes on alike.
void close_blocks_ahead() {
    int64_t next = next_code_indent();
    uint32_t level = next < 0 ? 0 : static_cast<uint32_t>(next);
    while (n_indents > 1 && indents[n_indents - 1] > level) {
        --n_indents;
        ++pending_dedents;
    }
}

// A newline outside strings and fields: the end of the logical line
// unless a bracket is open or a backslash stands before it.  A line that
// holds no token (blank, or only a comment) ends nothing.
int code_newline() {
    if (backslash_newline || bracket_depth > 0) {
        backslash_newline = false;
        return scan_newline();
    }
    line_indent = 0;
    if (at_line_start)
        return scan_newline();
    at_line_start = true;
    expect_docstring = header_line;
    docstring_needs_indent = true;
    header_line = false;
    compound_line = block_colon = false;
    if (line_block) {
        // The body on the header's line ends here: its DEDENT before the
        // line end, after its NEWLINE under -f.
        line_block = false;
        pending_dedents = 1;
        pending_eol = true;
        if (separators())
            close_blocks_ahead();
        if (docstring_held) {
            docstring_held = false;
            return pending_out();
        }
        return separators() ? scan_emit(NEWLINE) : pending_out();
    }
    if (docstring_held) {
        docstring_held = false;  // the docstring vanishes, its line end too
        if (separators())
            close_blocks_ahead();
        if (pending_dedents == 0)
            return scan_newline();
        pending_eol = true;
        return pending_out();
    }
    if (separators()) {
        close_blocks_ahead();
        pending_eol = true;
        return scan_emit(NEWLINE);
    }
    return scan_newline();
}

// The end of the input closes the last logical line.  Without -f it
// closes no block: a DEDENT there would stand on a line after the last
// one, which blank lines at the end of the file would move.  Under -f a
// last line without a line end closes every block still open, on that
// line (after a line end, close_blocks_ahead() has closed them).
int end_input() {
    input_ended = true;
    n_frames = 0;
    bool line_open = !at_line_start;
    at_line_start = true;
    bool line_body = line_block;
    block_colon = line_block = false;
    if (separators() && line_open) {
        pending_dedents += (line_body ? 1 : 0) + (n_indents - 1);
        n_indents = 1;
    }
    if (docstring_held) {
        docstring_held = false;
        return pending_out();
    }
    return line_open && separators() ? scan_emit(NEWLINE) : pending_out();
}

// A string opener: a frame for the string, and the string token when it
// stands in code (inside a field it belongs to its f-string's token).
int open_string(FrameKind kind) {
    bool in_code = n_frames == 0;
    char quote = match_text[match_len - 1];
    bool triple = match_len >= 3 && match_text[match_len - 2] == quote &&
                  match_text[match_len - 3] == quote;
    if (!push_frame(kind, quote, triple) || !in_code)
        return 0;
    return token_out(STRING, kind == FR_STRING);
}

// The innermost open string: the top frame in a string's own states, the
// f-string around the fields and format texts in a format text; -1 if none.
int string_frame() {
    int k = n_frames - 1;
    while (k >= 0 && (frames[k].fr_kind == FR_FIELD || frames[k].fr_kind == FR_FORMAT))
        --k;
    return k;
}

// One or three quotes inside a string: the end of the string when they
// are its quotes.  Three quotes end a string in single quotes after the
// first; the other two are an empty string, a token of its own in code.
int close_quote() {
    int k = string_frame();
    if (k < 0 || frames[k].fr_quote != match_text[0])
        return 0;
    bool three = match_len == 3;
    if (frames[k].fr_triple && !three)
        return 0;
    n_frames = k;
    if (three && !frames[k].fr_triple && n_frames == 0)
        return token_out(STRING);
    return 0;
}

// A newline inside a string or a format text: it ends a string in single
// quotes (unclosed; Python refuses it) unless a backslash stands before
// it, and the line end is then that of the code around it.
int string_newline() {
    int k = string_frame();
    if (k >= 0 && !frames[k].fr_triple && !backslash_newline) {
        n_frames = k;
        if (n_frames == 0)
            return code_newline();
    }
    backslash_newline = false;
    return scan_newline();
}

// The token of a name: its keyword's, else (before "(" under -F) the hash
// of its spelling, else "@".
Token name_token(bool hashing) {
    Token t = find_keyword(python_keywords, match_text, match_len, IDENTIFIER);
    if (t != IDENTIFIER || !hashing)
        return t;
    return idf_hash(match_text, match_len);
}

// A character of its own in code: brackets counted for the logical line,
// ";" a statement end like a line end, "@" a token that is no name's.
int other_out() {
    unsigned char c = static_cast<unsigned char>(match_text[0]);
    switch (c) {
    case '(':
    case '[':
    case '{':
        ++bracket_depth;
        break;
    case ')':
    case ']':
    case '}':
        if (bracket_depth > 0)
            --bracket_depth;
        break;
    case ';':
        return separators() ? token_out(NEWLINE) : 0;
    case ':':
        // The first colon outside brackets ends a compound header.
        if (compound_line && bracket_depth == 0) {
            int out = token_out(':');
            compound_line = false;
            block_colon = true;
            return out;
        }
        break;
    case '@':
        return token_out(AT_SIGN);
    default:
        break;
    }
    return token_out(static_cast<Token>(c));
}

}  // namespace

// A lone carriage return ends a line, as the compiler reads it, and a
// file with more lines than the counters hold is refused.
FrontEndLines front_end_lines = {true, true};

void scan_start() {
    n_frames = 0;
    n_indents = 1;
    indents[0] = 0;
    at_line_start = true;
    line_indent = 0;
    bracket_depth = 0;
    backslash_newline = false;
    header_line = false;
    expect_docstring = true;
    docstring_needs_indent = false;
    docstring_held = false;
    compound_line = false;
    block_colon = false;
    line_block = false;
    input_ended = false;
    pending_dedents = 0;
    pending_indent = false;
    held_token = 0;
    pending_eol = false;
}

int scan_token() {
    for (;;) {
        if (pending_dedents > 0 || pending_indent || held_token != 0 ||
            pending_eol)
            return pending_out();
        int rule = scan_match(current_state());
        int out = 0;
        switch (static_cast<PythonRule>(rule)) {
        case RULE_END:
            return input_ended ? 0 : end_input();
        case RULE_NAME:
            out = token_out(name_token(false));
            break;
        case RULE_CALL:
            out = token_out(name_token(option_given('F')));
            break;
        case RULE_NUMBER:
            out = token_out(IDENTIFIER);
            break;
        case RULE_STRING:
            out = token_out(STRING, true);
            break;
        case RULE_OPEN_STRING:
            out = open_string(FR_STRING);
            break;
        case RULE_OPEN_FSTRING:
            out = open_string(FR_FSTRING);
            break;
        case RULE_CONTINUE:
            backslash_newline = true;
            break;
        case RULE_INDENT:
            measure_indent();
            break;
        case RULE_NEWLINE:
            out = n_frames == 0 ? code_newline() : scan_newline();
            break;
        case RULE_OTHER:
            out = other_out();
            break;
        case RULE_QUOTE:
            out = close_quote();
            break;
        case RULE_STRING_NEWLINE:
            out = string_newline();
            break;
        case RULE_FIELD:
            push_frame(FR_FIELD, 0, false);
            break;
        case RULE_OPEN:
            ++frames[n_frames - 1].fr_depth;
            break;
        case RULE_CLOSE:
            if (frames[n_frames - 1].fr_depth > 0)
                --frames[n_frames - 1].fr_depth;
            break;
        case RULE_CLOSE_BRACE:
            // The end of the field, or of a bracket inside it.
            if (frames[n_frames - 1].fr_kind == FR_FIELD &&
                frames[n_frames - 1].fr_depth > 0)
                --frames[n_frames - 1].fr_depth;
            else
                --n_frames;
            break;
        case RULE_COLON:
            if (frames[n_frames - 1].fr_depth == 0)
                frames[n_frames - 1].fr_kind = FR_FORMAT;
            break;
        default:
            scan_no_action(rule);
        }
        if (out != 0)
            return out;
    }
}
