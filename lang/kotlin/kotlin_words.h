// The tokens of Kotlin's keywords, literals, modifiers and annotations,
// each named once, and the word tables that carry them.  The scanner
// looks every word up in the table of hard keywords; the modifier and
// soft words are keywords only where a rule of the scanner finds them
// before a declaration (or catch, finally, init and by where they stand
// as such), and names elsewhere; the run-boundary strings name the same
// constants, so that a token can change in one place only.  Relies on
// lang/keywords.h.
#pragma once

#include <iterator>

#include "lang/keywords.h"
#include "lang/token_sets.h"

// Hard keywords: a letter of their meaning where Java's front end gives
// the same word one, the rarer ones 128 plus a letter.
constexpr Token AS = 128 + 'a';
constexpr Token BREAK = 'B';
constexpr Token CLASS = 'k';
constexpr Token CONTINUE = 'K';
constexpr Token DO = 'D';
constexpr Token ELSE = 'e';
constexpr Token FOR = 'f';
constexpr Token FUN = 'F';
constexpr Token IF = 'i';
constexpr Token IN = 128 + 'j';
constexpr Token INTERFACE = 'j';
constexpr Token IS = 128 + 'i';
constexpr Token OBJECT = 'O';
constexpr Token PACKAGE = 128 + 'p';  // only where no package line matched
constexpr Token RETURN = 'r';
constexpr Token SUPER = 'U';
constexpr Token THIS = 't';
constexpr Token THROW = 'T';
constexpr Token TRY = 'y';
constexpr Token TYPEALIAS = 128 + 'A';
constexpr Token TYPEOF = 128 + 'T';
constexpr Token VAL = 'V';
constexpr Token VAR = 'v';
constexpr Token WHEN = 'w';
constexpr Token WHILE = 'W';
// The literals that are words.
constexpr Token TRUE = '1';
constexpr Token FALSE = '0';
constexpr Token NULL_LITERAL = 'o';

// Modifiers, keywords before a declaration.
constexpr Token ABSTRACT = 'A';
constexpr Token ACTUAL = 128 + 'X';
constexpr Token ANNOTATION_WORD = 128 + 'n';
constexpr Token COMPANION = 'm';
constexpr Token CONST = 128 + 'k';
constexpr Token CROSSINLINE = 128 + 'x';
constexpr Token DATA = 'd';
constexpr Token ENUM = 'E';
constexpr Token EXPECT = 128 + 'E';
constexpr Token EXTERNAL = 128 + 'e';
constexpr Token FINAL = 128 + 'F';
constexpr Token INFIX = 128 + 'I';
constexpr Token INLINE = 'I';
constexpr Token INNER = 128 + 'N';
constexpr Token INTERNAL = 'q';
constexpr Token LATEINIT = 'L';
constexpr Token NOINLINE = 128 + 'o';
constexpr Token OPEN = 'g';
constexpr Token OPERATOR = 128 + 'O';
constexpr Token OUT = 128 + 'q';
constexpr Token OVERRIDE = 'R';
constexpr Token PRIVATE = 'p';
constexpr Token PROTECTED = 'P';
constexpr Token PUBLIC = 'u';
constexpr Token REIFIED = 128 + 'r';
constexpr Token SEALED = 'S';
constexpr Token SUSPEND = 's';
constexpr Token TAILREC = 128 + 't';
constexpr Token VALUE = 128 + 'V';
constexpr Token VARARG = 128 + 'v';
// Soft keywords, by what follows them.
constexpr Token BY = 'b';
constexpr Token CATCH = 'C';
constexpr Token CONSTRUCTOR = 128 + 'C';
constexpr Token FINALLY = 128 + 'f';
constexpr Token INIT = 'N';

// Tokens the rules make without a table.
constexpr Token IDENTIFIER = '@';  // names, $name in a string, numbers
constexpr Token STRING = '"';      // every string, raw ones too
constexpr Token CHARACTER = '\'';  // every character literal
constexpr Token ANNOTATION = 128 + '@';  // "@" and the annotation's name
constexpr Token SEMICOLON = ';';  // under -f only

constexpr Token kotlin_named_tokens[] = {
    AS, BREAK, CLASS, CONTINUE, DO, ELSE, FOR, FUN, IF, IN, INTERFACE, IS,
    OBJECT, PACKAGE, RETURN, SUPER, THIS, THROW, TRY, TYPEALIAS, TYPEOF, VAL,
    VAR, WHEN, WHILE, TRUE, FALSE, NULL_LITERAL,
    ABSTRACT, ACTUAL, ANNOTATION_WORD, COMPANION, CONST, CROSSINLINE, DATA,
    ENUM, EXPECT, EXTERNAL, FINAL, INFIX, INLINE, INNER, INTERNAL, LATEINIT,
    NOINLINE, OPEN, OPERATOR, OUT, OVERRIDE, PRIVATE, PROTECTED, PUBLIC,
    REIFIED, SEALED, SUSPEND, TAILREC, VALUE, VARARG,
    BY, CATCH, CONSTRUCTOR, FINALLY, INIT,
    IDENTIFIER, STRING, CHARACTER, ANNOTATION, SEMICOLON,
};
static_assert(distinct_tokens(kotlin_named_tokens),
              "every named token of Kotlin has a value of its own");

// The hard keywords of Kotlin 2 and its three literals, matched exactly
// in letter case: keywords wherever they stand.
constexpr KeywordRow kotlin_keyword_rows[] = {
    {"as", AS},         {"break", BREAK},   {"class", CLASS},
    {"continue", CONTINUE}, {"do", DO},     {"else", ELSE},
    {"false", FALSE},   {"for", FOR},       {"fun", FUN},
    {"if", IF},         {"in", IN},         {"interface", INTERFACE},
    {"is", IS},         {"null", NULL_LITERAL}, {"object", OBJECT},
    {"package", PACKAGE}, {"return", RETURN}, {"super", SUPER},
    {"this", THIS},     {"throw", THROW},   {"true", TRUE},
    {"try", TRY},       {"typealias", TYPEALIAS}, {"typeof", TYPEOF},
    {"val", VAL},       {"var", VAR},       {"when", WHEN},
    {"while", WHILE},
};
static_assert(std::size(kotlin_keyword_rows) == 28, "25 hard keywords and 3 literals");
constexpr KeywordTable kotlin_keywords = keyword_table(kotlin_keyword_rows, CASE_EXACT);

// The modifiers, and "constructor": keywords when the next word on the
// line is a modifier or a word that declares (class, fun, val, ...).
// Taken as keywords wherever they stand, in classes of 40 real files and
// 8 disguised copies (bench/real_class.py --lang kotlin, seeds 1 to 6),
// 154 pairs that are no copy shared a run against 171, the highest of
// them the same but in one class (0.658 against 0.670), the copies alike;
// but the disguise renames none of these words, where a copier renames a
// variable called data or value and the tokens would change.  So they
// are keywords only where the grammar makes them so.
constexpr KeywordRow kotlin_modifier_rows[] = {
    {"abstract", ABSTRACT},   {"actual", ACTUAL},
    {"annotation", ANNOTATION_WORD}, {"companion", COMPANION},
    {"const", CONST},         {"constructor", CONSTRUCTOR},
    {"crossinline", CROSSINLINE}, {"data", DATA},
    {"enum", ENUM},           {"expect", EXPECT},
    {"external", EXTERNAL},   {"final", FINAL},
    {"infix", INFIX},         {"inline", INLINE},
    {"inner", INNER},         {"internal", INTERNAL},
    {"lateinit", LATEINIT},   {"noinline", NOINLINE},
    {"open", OPEN},           {"operator", OPERATOR},
    {"out", OUT},             {"override", OVERRIDE},
    {"private", PRIVATE},     {"protected", PROTECTED},
    {"public", PUBLIC},       {"reified", REIFIED},
    {"sealed", SEALED},       {"suspend", SUSPEND},
    {"tailrec", TAILREC},     {"value", VALUE},
    {"vararg", VARARG},
};
static_assert(std::size(kotlin_modifier_rows) == 31, "30 modifiers and constructor");
constexpr KeywordTable kotlin_modifiers = keyword_table(kotlin_modifier_rows, CASE_EXACT);

// The soft keywords that a rule of their own finds: catch before "(",
// finally and init before "{", by before a name.
constexpr KeywordRow kotlin_soft_rows[] = {
    {"by", BY}, {"catch", CATCH}, {"finally", FINALLY}, {"init", INIT},
};
constexpr KeywordTable kotlin_soft = keyword_table(kotlin_soft_rows, CASE_EXACT);

// Punctuation is its own character: the boundary strings' tokens are
// listed with the tokens of the rules, and every character the rules give
// as itself is the sources' last string.
constexpr Token kotlin_rule_tokens[] = {
    IDENTIFIER, STRING, CHARACTER, ANNOTATION, SEMICOLON,
    '(', ')', '[', ']', '{', '}',
};
constexpr TokenSources kotlin_sources = token_sources(
    {{&kotlin_modifiers, &kotlin_keywords, &kotlin_soft}, TokenString{kotlin_rule_tokens},
     "!#$%&()*+,-./:;<=>?[\\]^`{|}~"});
