// The tokens of Python's keywords, of its block structure (INDENT, DEDENT,
// the logical line end) and of the punctuation the run-boundary strings
// name, each named once, and the keyword table that carries them.  The
// scanner looks words up in the table; the boundary strings name the same
// constants.  Relies on lang/keywords.h.
#pragma once

#include <iterator>

#include "lang/keywords.h"
#include "lang/token_sets.h"

// Keyword tokens: letters, which no other rule produces (a letter always
// begins a name).  and, or and not have letters of their own rather than
// the characters &, | and !, which are Python operators too.
constexpr Token FALSE = 'O';
constexpr Token NONE = 'N';
constexpr Token TRUE = 'T';
constexpr Token AND = 'K';
constexpr Token AS = 'a';
constexpr Token ASSERT = 'A';
constexpr Token ASYNC = 'q';
constexpr Token AWAIT = 'Q';
constexpr Token BREAK = 'b';
constexpr Token CLASS = 'C';
constexpr Token CONTINUE = 'c';
constexpr Token DEF = 'd';
constexpr Token DEL = 'D';
constexpr Token ELIF = 'E';
constexpr Token ELSE = 'e';
constexpr Token EXCEPT = 'x';
constexpr Token FINALLY = 'z';
constexpr Token FOR = 'f';
constexpr Token FROM = 'm';
constexpr Token GLOBAL = 'g';
constexpr Token IF = 'i';
constexpr Token IMPORT = 'I';
constexpr Token IN = 'n';
constexpr Token IS = 's';
constexpr Token LAMBDA = 'L';
constexpr Token NONLOCAL = 'G';
constexpr Token NOT = 'k';
constexpr Token OR = 'o';
constexpr Token PASS = 'p';
constexpr Token RAISE = 'R';
constexpr Token RETURN = 'r';
constexpr Token TRY = 't';
constexpr Token WHILE = 'w';
constexpr Token WITH = 'W';
constexpr Token YIELD = 'y';

// Tokens the rules make without a table.
constexpr Token IDENTIFIER = '@';  // names that are no keyword, and numbers
constexpr Token STRING = '"';      // every string, f-strings whole
// The block structure as Python's own tokenizer counts it: INDENT where a
// logical line is indented deeper than the block it stands in, one DEDENT
// per block it closes.  128 plus a sign that shows them as "#>" and "#<".
constexpr Token INDENT = 128 + '>';
constexpr Token DEDENT = 128 + '<';
// The end of a logical line, and the ";" that separates statements on one
// line, so that "a; b" gives what two lines give.
constexpr Token NEWLINE = ';';
// The "@" of a decorator or of matrix multiplication, which must not read
// as the token of a name.
constexpr Token AT_SIGN = 128 + '@';

constexpr Token python_named_tokens[] = {
    FALSE, NONE,     TRUE,   AND,    AS,     ASSERT,     ASYNC,   AWAIT,
    BREAK, CLASS,    CONTINUE, DEF,  DEL,    ELIF,       ELSE,    EXCEPT,
    FINALLY, FOR,    FROM,   GLOBAL, IF,     IMPORT,     IN,      IS,
    LAMBDA, NONLOCAL, NOT,   OR,     PASS,   RAISE,      RETURN,  TRY,
    WHILE, WITH,     YIELD,
    IDENTIFIER, STRING, INDENT, DEDENT, NEWLINE, AT_SIGN,
};
static_assert(distinct_tokens(python_named_tokens),
              "every named token of Python has a value of its own");

// The keywords of Python 3.12.  The soft keywords match, case, type and _
// are names here: they are keywords only in a few statement forms, and
// everywhere else (re.match(...), type(x), a loop variable _) they are
// names that a copier renames like any other, so a keyword token for them
// would keep a renamed copy apart from its original.
constexpr KeywordRow python_keyword_rows[] = {
    {"False", FALSE},     {"None", NONE},         {"True", TRUE},
    {"and", AND},         {"as", AS},             {"assert", ASSERT},
    {"async", ASYNC},     {"await", AWAIT},       {"break", BREAK},
    {"class", CLASS},     {"continue", CONTINUE}, {"def", DEF},
    {"del", DEL},         {"elif", ELIF},         {"else", ELSE},
    {"except", EXCEPT},   {"finally", FINALLY},   {"for", FOR},
    {"from", FROM},       {"global", GLOBAL},     {"if", IF},
    {"import", IMPORT},   {"in", IN},             {"is", IS},
    {"lambda", LAMBDA},   {"nonlocal", NONLOCAL}, {"not", NOT},
    {"or", OR},           {"pass", PASS},         {"raise", RAISE},
    {"return", RETURN},   {"try", TRY},           {"while", WHILE},
    {"with", WITH},       {"yield", YIELD},
};
static_assert(std::size(python_keyword_rows) == 35, "Python 3.12 has 35 keywords");
constexpr KeywordTable python_keywords = keyword_table(python_keyword_rows, CASE_EXACT);

// Punctuation is its own character: the boundary strings' tokens are
// listed, and every character the rules give as itself is the sources'
// last string.
constexpr Token python_rule_tokens[] = {IDENTIFIER, STRING, INDENT, DEDENT,
                                        NEWLINE,    AT_SIGN, '(', ')',
                                        '[',        ']',    '{', '}'};
constexpr TokenSources python_sources = token_sources(
    {{&python_keywords}, TokenString{python_rule_tokens},
     "!$%&()*+,-./:;<=>?[\\]^`{|}~"});
