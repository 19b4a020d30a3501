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

// The predeclared types, functions and iota.  Go declares them in the
// universe block, as names a program could declare again, but a copier
// keeps them: an int stays an int, len stays len.  In the classes of
// lang/go/go_scanner.cpp's figures, with copies that keep them, tokens of
// their own took the pairs that are no copy but share a passage from 342
// to 265 and the highest of them from 0.839 to 0.837 (per seed never
// higher), every copy found at 0.997 or above, every copied line covered.
constexpr Token ANY = 'A';
constexpr Token BOOL = 'b';
constexpr Token BYTE = 128 + 'b';
constexpr Token COMPARABLE = 128 + 'Q';
constexpr Token COMPLEX64 = 128 + 'y';
constexpr Token COMPLEX128 = 128 + 'z';
constexpr Token ERROR = 'E';
constexpr Token FLOAT32 = 'y';
constexpr Token FLOAT64 = 'z';
constexpr Token INT = 'n';
constexpr Token INT8 = 128 + '1';
constexpr Token INT16 = 128 + '2';
constexpr Token INT32 = 128 + '3';
constexpr Token INT64 = 128 + '4';
constexpr Token RUNE_TYPE = 'a';
constexpr Token STRING_TYPE = 'q';
constexpr Token UINT = 'u';
constexpr Token UINT8 = 128 + '5';
constexpr Token UINT16 = 128 + '6';
constexpr Token UINT32 = 128 + '7';
constexpr Token UINT64 = 128 + '8';
constexpr Token UINTPTR = 128 + '9';
constexpr Token APPEND = 'P';
constexpr Token CAP = 128 + 'L';
constexpr Token CLEAR = 128 + 'e';
constexpr Token CLOSE = 128 + 'C';
constexpr Token COMPLEX = 128 + 'c';
constexpr Token COPY = 128 + 'P';
constexpr Token DELETE = 128 + 'd';
constexpr Token IMAG = 128 + 'i';
constexpr Token LEN = 'L';
constexpr Token MAKE = 'k';
constexpr Token MAX = 128 + 'M';
constexpr Token MIN = 128 + 'm';
constexpr Token NEW = 'W';
constexpr Token PANIC = 'X';
constexpr Token PRINT = 128 + 't';
constexpr Token PRINTLN = 128 + 'T';
constexpr Token REAL = 128 + 'j';
constexpr Token RECOVER = 128 + 'R';
constexpr Token IOTA = 128 + 'o';

// Tokens the rules make without a table.
constexpr Token IDENTIFIER = '@';  // identifiers and numbers
constexpr Token STRING = '"';      // interpreted and raw strings
constexpr Token RUNE = '\'';       // every rune literal
constexpr Token SEMICOLON = ';';   // a written semicolon, under -f only

constexpr Token go_named_tokens[] = {
    BREAK, CASE, CHAN, CONST, CONTINUE, DEFAULT, DEFER, ELSE, FALLTHROUGH,
    FOR, FUNC, GO, GOTO, IF, IMPORT, INTERFACE, MAP, PACKAGE, RANGE, RETURN,
    SELECT, STRUCT, SWITCH, TYPE, VAR, TRUE, FALSE, NIL,
    ANY, BOOL, BYTE, COMPARABLE, COMPLEX64, COMPLEX128, ERROR, FLOAT32, FLOAT64,
    INT, INT8, INT16, INT32, INT64, RUNE_TYPE, STRING_TYPE, UINT, UINT8, UINT16,
    UINT32, UINT64, UINTPTR, APPEND, CAP, CLEAR, CLOSE, COMPLEX, COPY, DELETE,
    IMAG, LEN, MAKE, MAX, MIN, NEW, PANIC, PRINT, PRINTLN, REAL, RECOVER, IOTA,
    IDENTIFIER, STRING, RUNE, SEMICOLON,
};
static_assert(distinct_tokens(go_named_tokens),
              "every named token of Go has a value of its own");

// The keywords of Go 1.22, the three word constants and the predeclared
// types, functions and iota, matched exactly in letter case.
constexpr KeywordRow go_keyword_rows[] = {
    {"any", ANY},             {"append", APPEND},
    {"bool", BOOL},           {"break", BREAK},
    {"byte", BYTE},           {"cap", CAP},
    {"case", CASE},           {"chan", CHAN},
    {"clear", CLEAR},         {"close", CLOSE},
    {"comparable", COMPARABLE},{"complex", COMPLEX},
    {"complex128", COMPLEX128},{"complex64", COMPLEX64},
    {"const", CONST},         {"continue", CONTINUE},
    {"copy", COPY},           {"default", DEFAULT},
    {"defer", DEFER},         {"delete", DELETE},
    {"else", ELSE},           {"error", ERROR},
    {"fallthrough", FALLTHROUGH},{"false", FALSE},
    {"float32", FLOAT32},     {"float64", FLOAT64},
    {"for", FOR},             {"func", FUNC},
    {"go", GO},               {"goto", GOTO},
    {"if", IF},               {"imag", IMAG},
    {"import", IMPORT},       {"int", INT},
    {"int16", INT16},         {"int32", INT32},
    {"int64", INT64},         {"int8", INT8},
    {"interface", INTERFACE}, {"iota", IOTA},
    {"len", LEN},             {"make", MAKE},
    {"map", MAP},             {"max", MAX},
    {"min", MIN},             {"new", NEW},
    {"nil", NIL},             {"package", PACKAGE},
    {"panic", PANIC},         {"print", PRINT},
    {"println", PRINTLN},     {"range", RANGE},
    {"real", REAL},           {"recover", RECOVER},
    {"return", RETURN},       {"rune", RUNE_TYPE},
    {"select", SELECT},       {"string", STRING_TYPE},
    {"struct", STRUCT},       {"switch", SWITCH},
    {"true", TRUE},           {"type", TYPE},
    {"uint", UINT},           {"uint16", UINT16},
    {"uint32", UINT32},       {"uint64", UINT64},
    {"uint8", UINT8},         {"uintptr", UINTPTR},
    {"var", VAR},
};
static_assert(std::size(go_keyword_rows) == 69,
              "25 keywords, 3 constants, 22 types, 18 functions and iota");
constexpr KeywordTable go_keywords = keyword_table(go_keyword_rows, CASE_EXACT);

// Punctuation is its own character: the boundary strings' tokens are
// listed with the tokens of the rules, and every character the rules give
// as itself is the sources' last string.
constexpr Token go_rule_tokens[] = {
    IDENTIFIER, STRING, RUNE, SEMICOLON, '(', ')', '[', ']', '{', '}',
};
constexpr TokenSources go_sources = token_sources(
    {{&go_keywords}, TokenString{go_rule_tokens},
     "!#$%&()*+,-./:;<=>?[\\]^{|}~"});
