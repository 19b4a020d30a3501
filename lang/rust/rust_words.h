// The tokens of Rust's keywords, literals, lifetimes and attributes, each
// named once, and the word table that carries the keywords.  The scanner
// looks words up in the table; strings, characters, lifetimes,
// attributes and the semicolon of -f get their tokens from rules of their
// own; the run-boundary strings name the same constants, so that a token
// can change in one place only.  Relies on lang/keywords.h.
#pragma once

#include <iterator>

#include "lang/keywords.h"
#include "lang/token_sets.h"

// The strict keywords of the 2021 edition.  The common ones are a letter
// of their meaning; the rarer ones 128 plus a letter (shown "#a" and so
// on).
constexpr Token AS = 128 + 'a';
constexpr Token ASYNC = 128 + 'A';
constexpr Token AWAIT = 128 + 'w';
constexpr Token BREAK = 'B';
constexpr Token CONST = 'K';
constexpr Token CONTINUE = 'N';
constexpr Token CRATE = 128 + 'c';
constexpr Token DYN = 'd';
constexpr Token ELSE = 'e';
constexpr Token ENUM = 'E';
constexpr Token EXTERN = 128 + 'x';
constexpr Token FN = 'F';
constexpr Token FOR = 'f';
constexpr Token IF = 'i';
constexpr Token IMPL = 'I';
constexpr Token IN = 'n';
constexpr Token LET = 'l';
constexpr Token LOOP = 'L';
constexpr Token MATCH = 'M';
constexpr Token MOD = 128 + 'm';
constexpr Token MOVE = 128 + 'v';
constexpr Token MUT = 'u';
constexpr Token PUB = 'p';
constexpr Token REF = 128 + 'r';
constexpr Token RETURN = 'r';
constexpr Token SELF_VALUE = 's';
constexpr Token SELF_TYPE = 'Y';
constexpr Token STATIC = 128 + 'S';
constexpr Token STRUCT = 'S';
constexpr Token SUPER = 128 + 'u';
constexpr Token TRAIT = 'T';
constexpr Token TYPE = 't';
constexpr Token UNSAFE = 'U';
constexpr Token USE = 128 + 'U';  // only where no use declaration matched
constexpr Token WHERE = 'w';
constexpr Token WHILE = 'W';
// The literals that are words.
constexpr Token TRUE = '1';
constexpr Token FALSE = '0';

// Tokens the rules make without a table.
constexpr Token IDENTIFIER = '@';          // identifiers and numbers
constexpr Token STRING = '"';              // every string form
constexpr Token CHARACTER = '\'';          // characters and byte characters
constexpr Token LIFETIME = 128 + '\'';     // 'a, 'static, a loop label
constexpr Token ATTRIBUTE = 128 + '#';     // #[...], whole
constexpr Token INNER_ATTRIBUTE = 128 + '!';  // #![...], whole
constexpr Token SEMICOLON = ';';           // under -f only

constexpr Token rust_named_tokens[] = {
    AS, ASYNC, AWAIT, BREAK, CONST, CONTINUE, CRATE, DYN, ELSE, ENUM, EXTERN,
    FN, FOR, IF, IMPL, IN, LET, LOOP, MATCH, MOD, MOVE, MUT, PUB, REF, RETURN,
    SELF_VALUE, SELF_TYPE, STATIC, STRUCT, SUPER, TRAIT, TYPE, UNSAFE, USE,
    WHERE, WHILE, TRUE, FALSE,
    IDENTIFIER, STRING, CHARACTER, LIFETIME, ATTRIBUTE, INNER_ATTRIBUTE, SEMICOLON,
};
static_assert(distinct_tokens(rust_named_tokens),
              "every named token of Rust has a value of its own");

// The strict keywords and the two word literals, matched exactly in
// letter case.  The reserved words no program may use (abstract, box,
// yield, ...) and the contextual ones (union, macro_rules) are names; so
// are the primitive types (i32, str, bool, ...), which a program may
// shadow as it may any type name.
constexpr KeywordRow rust_keyword_rows[] = {
    {"Self", SELF_TYPE},   {"as", AS},
    {"async", ASYNC},      {"await", AWAIT},
    {"break", BREAK},      {"const", CONST},
    {"continue", CONTINUE}, {"crate", CRATE},
    {"dyn", DYN},          {"else", ELSE},
    {"enum", ENUM},        {"extern", EXTERN},
    {"false", FALSE},      {"fn", FN},
    {"for", FOR},          {"if", IF},
    {"impl", IMPL},        {"in", IN},
    {"let", LET},          {"loop", LOOP},
    {"match", MATCH},      {"mod", MOD},
    {"move", MOVE},        {"mut", MUT},
    {"pub", PUB},          {"ref", REF},
    {"return", RETURN},    {"self", SELF_VALUE},
    {"static", STATIC},    {"struct", STRUCT},
    {"super", SUPER},      {"trait", TRAIT},
    {"true", TRUE},        {"type", TYPE},
    {"unsafe", UNSAFE},    {"use", USE},
    {"where", WHERE},      {"while", WHILE},
};
static_assert(std::size(rust_keyword_rows) == 38, "36 keywords and 2 literals");
constexpr KeywordTable rust_keywords = keyword_table(rust_keyword_rows, CASE_EXACT);

// Punctuation is its own character: the boundary strings' tokens are
// listed with the tokens of the rules, and every character the rules give
// as itself is the sources' last string.
constexpr Token rust_rule_tokens[] = {
    IDENTIFIER, STRING, CHARACTER, LIFETIME, ATTRIBUTE, INNER_ATTRIBUTE, SEMICOLON,
    '(', ')', '[', ']', '{', '}',
};
constexpr TokenSources rust_sources = token_sources(
    {{&rust_keywords}, TokenString{rust_rule_tokens},
     "!#$%&()*+,-./:;<=>?[\\]^`{|}~"});
