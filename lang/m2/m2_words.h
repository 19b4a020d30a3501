// The tokens of Modula-2's reserved words, each named once, its two word
// tables (reserved words, standard identifiers), and the identifier
// classification over them, with the flag that keeps a module heading and
// its import lists out of the token stream.  The scanner and the
// run-boundary strings name the same constants.  Relies on
// lang/keywords.h and on the matched text of the scanner.
#pragma once

#include <iterator>

#include "lang/keywords.h"
#include "lang/token_sets.h"

// Reserved-word tokens.  AND and NOT carry the codes of & and ~, their
// other spellings, so both spellings give one token; BEGIN and END the
// set braces'.
constexpr Token AND = '&';
constexpr Token ARRAY = 'A';
constexpr Token BEGIN = '{';
constexpr Token BY = 'B';
constexpr Token CASE = 'c';
constexpr Token CONST = 'C';
constexpr Token DIV = '/';
constexpr Token DO = 'D';
constexpr Token ELSE = 'e';  // ELSE and ELSIF alike
constexpr Token END = '}';
constexpr Token EXIT = 'E';
constexpr Token EXPORT = 5;
constexpr Token FOR = 'F';
constexpr Token IF = 'i';
constexpr Token IN = 'I';
constexpr Token LOOP = 'l';
constexpr Token MOD = '%';
constexpr Token NOT = '~';
constexpr Token OR = 'O';
constexpr Token POINTER = 'p';
constexpr Token PROCEDURE = 'P';
constexpr Token QUALIFIED = 'q';
constexpr Token RECORD = 'r';
constexpr Token REPEAT = 'R';
constexpr Token RETURN = 18;
constexpr Token SET = 's';
constexpr Token TO = 't';
constexpr Token TYPE = 'T';
constexpr Token UNTIL = 'u';
constexpr Token VAR = 'v';
constexpr Token WHILE = 'w';
constexpr Token WITH = 'W';
// The words of module headings and import lists, THEN and OF: dropped
// without ending the heading.
constexpr Token DROPPED = 0;

// Tokens the rules make without a table.
constexpr Token IDENTIFIER = '@';  // identifiers and numbers
constexpr Token STRING = '"';
constexpr Token NOT_EQUAL = '#';  // "#" and "<>"
constexpr Token SEMICOLON = ';';  // under -f only

constexpr Token m2_named_tokens[] = {
    AND, ARRAY, BEGIN, BY, CASE, CONST, DIV, DO, ELSE, END, EXIT, EXPORT,
    FOR, IF, IN, LOOP, MOD, NOT, OR, POINTER, PROCEDURE, QUALIFIED, RECORD,
    REPEAT, RETURN, SET, TO, TYPE, UNTIL, VAR, WHILE, WITH,
    IDENTIFIER, STRING, NOT_EQUAL, SEMICOLON,
};
static_assert(distinct_tokens(m2_named_tokens),
              "every named token of Modula-2 has a value of its own");

constexpr KeywordRow m2_reserved_rows[] = {
    {"AND", AND},
    {"ARRAY", ARRAY},
    {"BEGIN", BEGIN},
    {"BY", BY},
    {"CASE", CASE},
    {"CONST", CONST},
    {"DEFINITION", DROPPED},
    {"DIV", DIV},
    {"DO", DO},
    {"ELSE", ELSE},
    {"ELSIF", ELSE, "ELSE"},
    {"END", END},
    {"EXIT", EXIT},
    {"EXPORT", EXPORT},
    {"FOR", FOR},
    {"FROM", DROPPED},
    {"IF", IF},
    {"IMPLEMENTATION", DROPPED},
    {"IMPORT", DROPPED},
    {"IN", IN},
    {"LOOP", LOOP},
    {"MOD", MOD},
    {"MODULE", DROPPED},
    {"NOT", NOT},
    {"OF", DROPPED},
    {"OR", OR},
    {"POINTER", POINTER},
    {"PROCEDURE", PROCEDURE},
    {"QUALIFIED", QUALIFIED},
    {"RECORD", RECORD},
    {"REPEAT", REPEAT},
    {"RETURN", RETURN},
    {"SET", SET},
    {"THEN", DROPPED},
    {"TO", TO},
    {"TYPE", TYPE},
    {"UNTIL", UNTIL},
    {"VAR", VAR},
    {"WHILE", WHILE},
    {"WITH", WITH},
};
static_assert(std::size(m2_reserved_rows) == 40, "Modula-2 has 40 reserved words");
constexpr KeywordTable m2_reserved_words = keyword_table(m2_reserved_rows, CASE_EXACT);

// The standard identifiers all have tokens of 128 and above, so they
// never coincide with a reserved word or with the token of a single
// character.  The token display shows 128 + c as "#c" for a printable c
// and as "$" and c + 64 for a control value.
constexpr KeywordRow m2_standard_rows[] = {
    {"ABS", 128 + 'a'},
    {"ADDRESS", 128 + 'A'},
    {"ALLOCATE", 128 + 1},  // $A
    {"BITSET", 128 + 'b'},
    {"BOOLEAN", 128 + 'B'},
    {"CAP", 128 + 'c'},
    {"CARDINAL", 128 + 'C'},
    {"CHAR", 128 + 3},  // $C
    {"CHR", 128 + 'x'},
    {"DEALLOCATE", 128 + 'd'},
    {"DEC", 128 + 'D'},
    {"EXCL", 128 + 'e'},
    {"FALSE", 128 + 'f'},
    {"FLOAT", 128 + 'F'},
    {"HALT", 128 + 'h'},
    {"HIGH", 128 + 'H'},
    {"INC", 128 + 'i'},
    {"INCL", 128 + 'I'},
    {"INTEGER", 128 + 9},  // $I
    {"LONGCARD", 128 + 'L'},  // shared by the three long types
    {"LONGINT", 128 + 'L', "LONGCARD"},
    {"LONGREAL", 128 + 'L', "LONGCARD"},
    {"MAX", 128 + 'm'},
    {"MIN", 128 + 'M'},
    {"NEWPROCESS", 128 + 'n'},
    {"NIL", 128 + 'N'},
    {"ODD", 128 + 'o'},
    {"ORD", 128 + 'O'},
    {"PROC", 128 + 'p'},
    {"REAL", 128 + 'r'},
    {"SIZE", 128 + 's'},
    {"SYSTEM", 128 + 'S'},
    {"TRANSFER", 128 + 't'},
    {"TRUE", 128 + 'T'},
    {"TRUNC", 128 + 20},  // $T
    {"VAL", 128 + 'v'},
    {"WORD", 128 + 'w'},
};
static_assert(std::size(m2_standard_rows) == 37, "Modula-2 has 37 standard identifiers");
constexpr KeywordTable m2_standard_identifiers = keyword_table(m2_standard_rows, CASE_EXACT);

// Punctuation is its own character; only what the boundary strings name
// is listed.
constexpr Token m2_rule_tokens[] = {IDENTIFIER, STRING, NOT_EQUAL, SEMICOLON,
                                    '(', ')', '[', ']'};
constexpr TokenSources m2_sources = token_sources({{&m2_reserved_words, &m2_standard_identifiers},
                                  TokenString{m2_rule_tokens}});

// Set by scan_start(); cleared for good, within the file, by the first
// reserved word that carries a token.
extern bool before_first_keyword;

// The token of the identifier just matched (match_text, match_len), or 0
// for none: reserved words first, then, once the first keyword has been
// seen, the standard identifiers; any other identifier gives "@", or its
// hash when `hashing` is set.
Token classify_identifier(bool hashing);
