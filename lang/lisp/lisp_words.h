// The tokens of Lisp's seventeen common function and form names, each
// named once, the word table that carries them, and the punctuation the
// run-boundary strings name.  Relies on lang/keywords.h.
#pragma once

#include <iterator>

#include "lang/keywords.h"
#include "lang/token_sets.h"

// Each token is the code of a letter; "atom" and "cdr" share one, and so
// do "eq" and "equal" (alias rows of the table).
constexpr Token APPEND = 'a';
constexpr Token APPEND1 = 'b';
constexpr Token CDR = 't';  // atom and cdr alike
constexpr Token CAR = 'h';
constexpr Token COND = 'c';
constexpr Token CONS = 's';
constexpr Token DEFUN = 'u';
constexpr Token DO = 'd';
constexpr Token EQUAL = 'e';  // eq and equal alike
constexpr Token FOR = 'f';
constexpr Token IF = 'i';
constexpr Token LIST = 'l';
constexpr Token NCONC = 'n';
constexpr Token RPLACA = 'A';
constexpr Token RPLACD = 'D';

// Tokens the rules make without a table.
constexpr Token ATOM = '@';  // every other atom, symbol or number
constexpr Token STRING = '"';

constexpr Token lisp_named_tokens[] = {APPEND, APPEND1, CDR,   CAR,  COND,
                                       CONS,   DEFUN,   DO,    EQUAL, FOR,
                                       IF,     LIST,    NCONC, RPLACA, RPLACD,
                                       ATOM,   STRING};
static_assert(distinct_tokens(lisp_named_tokens),
              "every named token of Lisp has a value of its own");

constexpr KeywordRow lisp_keyword_rows[] = {
    {"append", APPEND}, {"append1", APPEND1}, {"atom", CDR, "cdr"},    {"car", CAR},
    {"cdr", CDR},       {"cond", COND},       {"cons", CONS},   {"defun", DEFUN},
    {"do", DO},         {"eq", EQUAL},        {"equal", EQUAL, "eq"}, {"for", FOR},
    {"if", IF},         {"list", LIST},       {"nconc", NCONC}, {"rplaca", RPLACA},
    {"rplacd", RPLACD},
};
static_assert(std::size(lisp_keyword_rows) == 17, "the language has 17 names");
constexpr KeywordTable lisp_keywords = keyword_table(lisp_keyword_rows, CASE_EXACT);

// The punctuation keeps its own character; every byte the scanner hands
// over as itself is listed (lisp_scanner.cpp checks that), so that no
// word's token can be one of them.  An unfinished string or bar atom gives
// its '"' or '|'.
constexpr Token lisp_rule_tokens[] = {ATOM, STRING, '\'', '(', ')', '.', '[', ']', '|'};
constexpr TokenSources lisp_sources = token_sources({{&lisp_keywords}, TokenString{lisp_rule_tokens}});
