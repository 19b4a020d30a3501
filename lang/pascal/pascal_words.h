// The tokens of Pascal's keywords and directives, each named once, and the
// two word tables that carry them.  The scanner looks words up in the
// tables; the run-boundary strings name the same constants, so that a
// token can change in one place only.  Relies on lang/keywords.h.
#pragma once

#include "lang/keywords.h"
#include "lang/token_sets.h"

// Keyword tokens.  Several are the characters of their meaning (and,
// div, mod, not, or; begin and end as braces, which Pascal's comments
// take, so no brace token comes from a character).
constexpr Token AND = '&';
constexpr Token ARRAY = 'A';
constexpr Token BEGIN = '{';
constexpr Token CASE = 'c';
constexpr Token CONST = 'C';
constexpr Token DIV = '/';
constexpr Token DO = 'D';
constexpr Token DOWNTO = 'd';
constexpr Token ELSE = 'e';
constexpr Token END = '}';
constexpr Token EXTERN = 5;
constexpr Token FILE_TYPE = 'F';
constexpr Token FOR = 'f';
constexpr Token ROUTINE = 'p';  // function and procedure alike
constexpr Token GOTO = 'g';
constexpr Token IF = 'i';
constexpr Token IN = 'I';
constexpr Token LABEL = 'l';
constexpr Token MOD = '%';
constexpr Token NIL = 'n';
constexpr Token NOT = '!';
constexpr Token OR = '|';
constexpr Token PACKED = 'P';
constexpr Token RECORD = 'r';
constexpr Token REPEAT = 'R';
constexpr Token SET = 's';
constexpr Token TO = 't';
constexpr Token TYPE = 'T';
constexpr Token UNTIL = 'u';
constexpr Token VAR = 'v';
constexpr Token WHILE = 'w';
constexpr Token WITH = 'W';
constexpr Token DROPPED = 0;  // of, program, then: no token at all

// Directive tokens: 128 plus a letter of the directive.
constexpr Token DEFINE = 128 + 'd';
constexpr Token ELSE_DIRECTIVE = 128 + 'e';
constexpr Token ENDIF = 128 + 'E';
constexpr Token IF_DIRECTIVE = 128 + 'i';
constexpr Token IFDEF = 128 + 'I';
constexpr Token IFNDEF = 128 + 'x';
constexpr Token LINE = 128 + 'l';
constexpr Token UNDEF = 128 + 'u';

// Tokens the rules make without a table.
constexpr Token IDENTIFIER = '@';  // identifiers and numbers
constexpr Token STRING = '"';
constexpr Token DIRECTIVE_DEFAULT = '#';  // a directive not in the table
constexpr Token SEMICOLON = ';';          // under -f only

constexpr Token pascal_named_tokens[] = {
    AND, ARRAY, BEGIN, CASE, CONST, DIV, DO, DOWNTO, ELSE, END, EXTERN,
    FILE_TYPE, FOR, ROUTINE, GOTO, IF, IN, LABEL, MOD, NIL, NOT, OR, PACKED,
    RECORD, REPEAT, SET, TO, TYPE, UNTIL, VAR, WHILE, WITH,
    DEFINE, ELSE_DIRECTIVE, ENDIF, IF_DIRECTIVE, IFDEF, IFNDEF, LINE, UNDEF,
    IDENTIFIER, STRING, DIRECTIVE_DEFAULT, SEMICOLON,
};
static_assert(distinct_tokens(pascal_named_tokens),
              "every named token of Pascal has a value of its own");

// Lower case: the table folds letter case.
constexpr KeywordRow pascal_keyword_rows[] = {
    {"and", AND},         {"array", ARRAY},   {"begin", BEGIN},
    {"case", CASE},       {"const", CONST},   {"div", DIV},
    {"do", DO},           {"downto", DOWNTO}, {"else", ELSE},
    {"end", END},         {"extern", EXTERN}, {"file", FILE_TYPE},
    {"for", FOR},         {"function", ROUTINE},
    {"goto", GOTO},       {"if", IF},         {"in", IN},
    {"label", LABEL},     {"mod", MOD},       {"nil", NIL},
    {"not", NOT},         {"of", DROPPED},    {"or", OR},
    {"packed", PACKED},   {"procedure", ROUTINE, "function"},
    {"program", DROPPED}, {"record", RECORD}, {"repeat", REPEAT},
    {"set", SET},         {"then", DROPPED},  {"to", TO},
    {"type", TYPE},       {"until", UNTIL},   {"var", VAR},
    {"while", WHILE},     {"with", WITH},
};
static_assert(std::size(pascal_keyword_rows) == 36, "the language has 36 keywords");
constexpr KeywordTable pascal_keywords = keyword_table(pascal_keyword_rows, CASE_FOLDED);

// Looked up exactly as written: #Define is no define.
constexpr KeywordRow pascal_directive_rows[] = {
    {"define", DEFINE}, {"else", ELSE_DIRECTIVE}, {"endif", ENDIF},
    {"if", IF_DIRECTIVE}, {"ifdef", IFDEF},       {"ifndef", IFNDEF},
    {"line", LINE},     {"undef", UNDEF},
};
static_assert(std::size(pascal_directive_rows) == 8, "the language has 8 directives");
constexpr KeywordTable pascal_directives = keyword_table(pascal_directive_rows, CASE_EXACT);

// Punctuation is its own character; only what the boundary strings name
// is listed.
constexpr Token pascal_rule_tokens[] = {IDENTIFIER, STRING, DIRECTIVE_DEFAULT,
                                        SEMICOLON, '(', ')', '[', ']'};
constexpr TokenSources pascal_sources = token_sources({{&pascal_keywords, &pascal_directives},
                                      TokenString{pascal_rule_tokens}});
