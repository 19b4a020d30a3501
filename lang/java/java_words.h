// The tokens of Java's keywords, literals and annotations, each named
// once, and the word table that carries the reserved words.  The scanner
// looks words up in the table; the contextual words (record, sealed,
// permits, yield) and annotations get their tokens from rules of their
// own; the run-boundary strings name the same constants, so that a token
// can change in one place only.  Relies on lang/keywords.h.
#pragma once

#include <iterator>

#include "lang/keywords.h"
#include "lang/token_sets.h"

// Reserved words.  The common ones are a letter of their meaning; the
// rarer ones 128 plus a letter (shown "#a" and so on).  Primitive types
// keep a token each: int and long are no more alike than if and while.
constexpr Token ABSTRACT = 'A';
constexpr Token ASSERT = 128 + 'a';
constexpr Token BOOLEAN = 'b';
constexpr Token BREAK = 'B';
constexpr Token BYTE = 128 + 'b';
constexpr Token CASE = 'c';
constexpr Token CATCH = 'C';
constexpr Token CHAR = 128 + 'c';
constexpr Token CLASS = 'k';
constexpr Token CONST = 128 + 'k';  // reserved, never legal code
constexpr Token CONTINUE = 'K';
constexpr Token DEFAULT = 'd';
constexpr Token DO = 'D';
constexpr Token DOUBLE = 128 + 'd';
constexpr Token ELSE = 'e';
constexpr Token ENUM = 'E';
constexpr Token EXTENDS = 'x';
constexpr Token FINAL = 'F';
constexpr Token FINALLY = 128 + 'F';
constexpr Token FLOAT = 128 + 'f';
constexpr Token FOR = 'f';
constexpr Token GOTO = 128 + 'g';  // reserved, never legal code
constexpr Token IF = 'i';
constexpr Token IMPLEMENTS = 'X';
constexpr Token IMPORT = 'I';  // only where no whole import line matched
constexpr Token INSTANCEOF = 128 + 'i';
constexpr Token INT = 'n';
constexpr Token INTERFACE = 'j';
constexpr Token LONG = 'l';
constexpr Token NATIVE = 128 + 'n';
constexpr Token NEW = 'N';
constexpr Token PACKAGE = 128 + 'p';  // likewise
constexpr Token PRIVATE = 'p';
constexpr Token PROTECTED = 'P';
constexpr Token PUBLIC = 'u';
constexpr Token RETURN = 'r';
constexpr Token SHORT = 128 + 's';
constexpr Token STATIC = 'S';
constexpr Token STRICTFP = 128 + 'S';
constexpr Token SUPER = 'U';
constexpr Token SWITCH = 'w';
constexpr Token SYNCHRONIZED = 128 + 'y';
constexpr Token THIS = 't';
constexpr Token THROW = 'T';
constexpr Token THROWS = 128 + 'T';
constexpr Token TRANSIENT = 128 + 't';
constexpr Token TRY = 'y';
constexpr Token VOID = 'v';
constexpr Token VOLATILE = 128 + 'v';
constexpr Token WHILE = 'W';
// The literals that are words.
constexpr Token TRUE = '1';
constexpr Token FALSE = '0';
constexpr Token NULL_LITERAL = 'o';

// Contextual words, keywords only where they declare or yield (see the
// rules of lang/java/java_scanner.cpp); elsewhere they are names, which
// they often are in real code (a variable called record).
constexpr Token RECORD = 'R';
constexpr Token SEALED = 128 + 'e';
constexpr Token PERMITS = 128 + 'm';
constexpr Token YIELD = 'Y';

// Tokens the rules make without a table.
constexpr Token IDENTIFIER = '@';  // identifiers and numbers
constexpr Token STRING = '"';      // every string and text block
constexpr Token CHARACTER = '\'';  // every character literal
constexpr Token ANNOTATION = 128 + '@';  // "@" and the annotation's name
constexpr Token ANNOTATION_TYPE = 128 + 'j';  // "@interface"
constexpr Token SEMICOLON = ';';  // under -f only

constexpr Token java_named_tokens[] = {
    ABSTRACT, ASSERT, BOOLEAN, BREAK, BYTE, CASE, CATCH, CHAR, CLASS, CONST,
    CONTINUE, DEFAULT, DO, DOUBLE, ELSE, ENUM, EXTENDS, FINAL, FINALLY,
    FLOAT, FOR, GOTO, IF, IMPLEMENTS, IMPORT, INSTANCEOF, INT, INTERFACE,
    LONG, NATIVE, NEW, PACKAGE, PRIVATE, PROTECTED, PUBLIC, RETURN, SHORT,
    STATIC, STRICTFP, SUPER, SWITCH, SYNCHRONIZED, THIS, THROW, THROWS,
    TRANSIENT, TRY, VOID, VOLATILE, WHILE, TRUE, FALSE, NULL_LITERAL,
    RECORD, SEALED, PERMITS, YIELD,
    IDENTIFIER, STRING, CHARACTER, ANNOTATION, ANNOTATION_TYPE, SEMICOLON,
};
static_assert(distinct_tokens(java_named_tokens),
              "every named token of Java has a value of its own");

// The reserved words of Java 21 and the three literals that are words,
// matched exactly in letter case.  "_" and "var" stay names: "_" stands
// where a name stands, and "var" where a type name would (String s and
// var s give the same tokens).  The module words (module, requires,
// exports, ...) and "when" are names as well.
constexpr KeywordRow java_keyword_rows[] = {
    {"abstract", ABSTRACT},   {"assert", ASSERT},
    {"boolean", BOOLEAN},     {"break", BREAK},
    {"byte", BYTE},           {"case", CASE},
    {"catch", CATCH},         {"char", CHAR},
    {"class", CLASS},         {"const", CONST},
    {"continue", CONTINUE},   {"default", DEFAULT},
    {"do", DO},               {"double", DOUBLE},
    {"else", ELSE},           {"enum", ENUM},
    {"extends", EXTENDS},     {"false", FALSE},
    {"final", FINAL},         {"finally", FINALLY},
    {"float", FLOAT},         {"for", FOR},
    {"goto", GOTO},           {"if", IF},
    {"implements", IMPLEMENTS}, {"import", IMPORT},
    {"instanceof", INSTANCEOF}, {"int", INT},
    {"interface", INTERFACE}, {"long", LONG},
    {"native", NATIVE},       {"new", NEW},
    {"null", NULL_LITERAL},   {"package", PACKAGE},
    {"private", PRIVATE},     {"protected", PROTECTED},
    {"public", PUBLIC},       {"return", RETURN},
    {"short", SHORT},         {"static", STATIC},
    {"strictfp", STRICTFP},   {"super", SUPER},
    {"switch", SWITCH},       {"synchronized", SYNCHRONIZED},
    {"this", THIS},           {"throw", THROW},
    {"throws", THROWS},       {"transient", TRANSIENT},
    {"true", TRUE},           {"try", TRY},
    {"void", VOID},           {"volatile", VOLATILE},
    {"while", WHILE},
};
static_assert(std::size(java_keyword_rows) == 53,
              "50 reserved words and 3 literals");
constexpr KeywordTable java_keywords = keyword_table(java_keyword_rows, CASE_EXACT);

// Punctuation is its own character: the boundary strings' tokens are
// listed with the tokens of the rules, and every character the rules give
// as itself is the sources' last string.
constexpr Token java_rule_tokens[] = {
    IDENTIFIER, STRING, CHARACTER, ANNOTATION, ANNOTATION_TYPE, SEMICOLON,
    RECORD, SEALED, PERMITS, YIELD, '(', ')', '[', ']', '{', '}',
};
constexpr TokenSources java_sources = token_sources(
    {{&java_keywords}, TokenString{java_rule_tokens},
     "!#%&()*+,-./:;<=>?[]^`{|}~"});
