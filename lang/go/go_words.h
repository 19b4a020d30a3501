// The tokens of Go's keywords and literals, each named once, and the word
// table that carries the keywords.  The scanner looks words up in the
// table; strings, runes, numbers and the semicolon of -f get their tokens
// from rules of their own; the run-boundary strings name the same
// constants, so that a token can change in one place only.  Relies on
// lang/keywords.h.
#pragma once

#include <iterator>

#include "lang/keywords.h"
#include "lang/token_sets.h"

// The 25 keywords.  The common ones are a letter of their meaning; the
// rarer ones 128 plus a letter (shown "#f" and so on).
constexpr Token BREAK = 'B';
constexpr Token CASE = 'c';
constexpr Token CHAN = 'C';
constexpr Token CONST = 'K';
constexpr Token CONTINUE = 'N';
constexpr Token DEFAULT = 'd';
constexpr Token DEFER = 'D';
constexpr Token ELSE = 'e';
constexpr Token FALLTHROUGH = 128 + 'f';
constexpr Token FOR = 'f';
constexpr Token FUNC = 'F';
constexpr Token GO = 'g';
constexpr Token GOTO = 128 + 'g';
constexpr Token IF = 'i';
constexpr Token IMPORT = 'I';  // only where no whole import matched
constexpr Token INTERFACE = 'j';
constexpr Token MAP = 'm';
constexpr Token PACKAGE = 128 + 'p';  // likewise, for the package clause
constexpr Token RANGE = 'R';
constexpr Token RETURN = 'r';
constexpr Token SELECT = 's';
constexpr Token STRUCT = 'S';
constexpr Token SWITCH = 'w';
constexpr Token TYPE = 't';
constexpr Token VAR = 'v';
// The predeclared constants that are words; Go lets a program declare
// names of its own spelt so, which no copier does.
constexpr Token TRUE = '1';
constexpr Token FALSE = '0';
constexpr Token NIL = 'o';

// Tokens the rules make without a table.
constexpr Token IDENTIFIER = '@';  // identifiers and numbers
constexpr Token STRING = '"';      // interpreted and raw strings
constexpr Token RUNE = '\'';       // every rune literal
constexpr Token SEMICOLON = ';';   // a written semicolon, under -f only

constexpr Token go_named_tokens[] = {
    BREAK, CASE, CHAN, CONST, CONTINUE, DEFAULT, DEFER, ELSE, FALLTHROUGH,
    FOR, FUNC, GO, GOTO, IF, IMPORT, INTERFACE, MAP, PACKAGE, RANGE, RETURN,
    SELECT, STRUCT, SWITCH, TYPE, VAR, TRUE, FALSE, NIL,
    IDENTIFIER, STRING, RUNE, SEMICOLON,
};
static_assert(distinct_tokens(go_named_tokens),
              "every named token of Go has a value of its own");

// The keywords of Go 1.22 and the three word constants, matched exactly
// in letter case.  The predeclared types (int, string, error, ...) and
// functions (len, append, make, ...) are names: Go declares them as it
// declares any name, and see lang/go/go_scanner.cpp for the figures.
constexpr KeywordRow go_keyword_rows[] = {
    {"break", BREAK},         {"case", CASE},
    {"chan", CHAN},           {"const", CONST},
    {"continue", CONTINUE},   {"default", DEFAULT},
    {"defer", DEFER},         {"else", ELSE},
    {"fallthrough", FALLTHROUGH}, {"false", FALSE},
    {"for", FOR},             {"func", FUNC},
    {"go", GO},               {"goto", GOTO},
    {"if", IF},               {"import", IMPORT},
    {"interface", INTERFACE}, {"map", MAP},
    {"nil", NIL},             {"package", PACKAGE},
    {"range", RANGE},         {"return", RETURN},
    {"select", SELECT},       {"struct", STRUCT},
    {"switch", SWITCH},       {"true", TRUE},
    {"type", TYPE},           {"var", VAR},
};
static_assert(std::size(go_keyword_rows) == 28, "25 keywords and 3 constants");
constexpr KeywordTable go_keywords = keyword_table(go_keyword_rows, CASE_EXACT);

// Punctuation is its own character; only what the boundary strings name
// is listed, with the tokens of the rules.
constexpr Token go_rule_tokens[] = {
    IDENTIFIER, STRING, RUNE, SEMICOLON, '(', ')', '[', ']', '{', '}',
};
constexpr TokenSources go_sources{{&go_keywords}, TokenString{go_rule_tokens}};
