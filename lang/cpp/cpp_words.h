// The tokens of C and C++: every keyword of C23 and C++23 and every
// preprocessor directive named once, the two word tables that carry them,
// and the punctuation the run-boundary strings name.  One table serves
// both languages: C++'s keywords include C's, and a C file that names a
// variable "class" is scanned alike on both sides of a copy.  Relies on
// lang/keywords.h and lang/token_sets.h.
#pragma once

#include <iterator>

#include "lang/keywords.h"
#include "lang/token_sets.h"

// Keyword tokens.  The words of C and the commonest of C++ take a letter
// or digit, which no character of the source makes by itself (letters and
// digits are inside names and numbers); the rest take 128 plus a letter,
// shown as "#" and the letter.  C's underscore spellings (_Bool,
// _Alignas, _Static_assert, ...) are the same keywords as bool, alignas,
// static_assert, so they share their tokens.  Each type word keeps a
// token of its own: one token for char, short, int, long, float, double,
// signed, unsigned and bool listed 62 unrelated pairs against 61 in the
// class of seed 1 and raised the ten highest of seed 3 from 0.540 to 0.550
// on average (the measure of lang/cpp/cpp_token_sets.cpp); every copy
// scored 1.000 either way.
constexpr Token AUTO = 'a';
constexpr Token BREAK = 'b';
constexpr Token CASE = 'c';
constexpr Token DEFAULT = 'd';
constexpr Token ELSE = 'e';
constexpr Token FOR = 'f';
constexpr Token GOTO = 'g';
constexpr Token CHAR = 'h';
constexpr Token IF = 'i';
constexpr Token USING = 'j';
constexpr Token CONST = 'k';
constexpr Token LONG = 'l';
constexpr Token TEMPLATE = 'm';
constexpr Token FALSE = 'n';
constexpr Token DOUBLE = 'o';
constexpr Token PRIVATE = 'p';
constexpr Token PROTECTED = 'q';
constexpr Token RETURN = 'r';
constexpr Token SWITCH = 's';
constexpr Token TYPEDEF = 't';
constexpr Token UNSIGNED = 'u';
constexpr Token VOID = 'v';
constexpr Token WHILE = 'w';
constexpr Token EXTERN = 'x';
constexpr Token TRUE = 'y';
constexpr Token SIZEOF = 'z';
constexpr Token NAMESPACE = 'A';
constexpr Token BOOL = 'B';
constexpr Token CONTINUE = 'C';
constexpr Token DO = 'D';
constexpr Token ENUM = 'E';
constexpr Token FLOAT = 'F';
constexpr Token THROW = 'G';
constexpr Token CATCH = 'H';
constexpr Token INT = 'I';
constexpr Token VIRTUAL = 'J';
constexpr Token CLASS = 'K';
constexpr Token THIS = 'L';
constexpr Token TYPENAME = 'M';
constexpr Token UNION = 'N';
constexpr Token OPERATOR = 'O';
constexpr Token PUBLIC = 'P';
constexpr Token INLINE = 'Q';
constexpr Token REGISTER = 'R';
constexpr Token SHORT = 'S';
constexpr Token STRUCT = 'T';
constexpr Token SIGNED = 'U';
constexpr Token VOLATILE = 'V';
constexpr Token NEW = 'W';
constexpr Token STATIC = 'X';
constexpr Token TRY = 'Y';
constexpr Token DELETE = 'Z';
constexpr Token NULLPTR = '0';
constexpr Token CONSTEXPR = '1';
constexpr Token FRIEND = '2';
constexpr Token EXPLICIT = '3';
constexpr Token MUTABLE = '4';
constexpr Token NOEXCEPT = '5';
constexpr Token STATIC_CAST = '6';
constexpr Token DECLTYPE = '7';
constexpr Token WCHAR_T = '8';
constexpr Token STATIC_ASSERT = '9';
constexpr Token ALIGNAS = 128 + 'a';
constexpr Token ALIGNOF = 128 + 'b';
constexpr Token CONCEPT = 128 + 'c';
constexpr Token DYNAMIC_CAST = 128 + 'd';
constexpr Token CHAR8_T = 128 + 'e';
constexpr Token CHAR16_T = 128 + 'f';
constexpr Token CHAR32_T = 128 + 'g';
constexpr Token CONSTINIT = 128 + 'i';
constexpr Token CONST_CAST = 128 + 'k';
constexpr Token TYPEOF = 128 + 'o';
constexpr Token REQUIRES = 128 + 'q';
constexpr Token CO_RETURN = 128 + 'r';
constexpr Token ASM = 128 + 's';
constexpr Token THREAD_LOCAL = 128 + 't';
constexpr Token TYPEOF_UNQUAL = 128 + 'u';
constexpr Token CONSTEVAL = 128 + 'v';
constexpr Token CO_AWAIT = 128 + 'w';
constexpr Token EXPORT = 128 + 'x';
constexpr Token CO_YIELD = 128 + 'y';
constexpr Token RESTRICT = 128 + 'z';
constexpr Token ATOMIC = 128 + 'A';
constexpr Token BITINT = 128 + 'B';
constexpr Token COMPLEX = 128 + 'C';
constexpr Token DECIMAL32 = 128 + 'D';
constexpr Token DECIMAL64 = 128 + 'E';
constexpr Token DECIMAL128 = 128 + 'F';
constexpr Token GENERIC = 128 + 'G';
constexpr Token IMAGINARY = 128 + 'I';
constexpr Token NORETURN = 128 + 'N';
constexpr Token REINTERPRET_CAST = 128 + 'R';
constexpr Token TYPEID = 128 + 'T';

// The alternative spellings of operators are the operators: not, compl,
// bitand, bitor and xor are the characters they stand for, and the six
// that stand for two characters carry a token of their own in the table
// only, which the scanner turns into the two characters (and gives "&&",
// so "a and b" and "a && b" give the same tokens).
constexpr Token AND_WORD = 128 + '&';     // &&
constexpr Token OR_WORD = 128 + '|';      // ||
constexpr Token AND_EQ_WORD = 128 + '%';  // &=
constexpr Token OR_EQ_WORD = 128 + '/';   // |=
constexpr Token XOR_EQ_WORD = 128 + '^';  // ^=
constexpr Token NOT_EQ_WORD = 128 + '!';  // !=

// Directive tokens: 128 plus a control character, shown as "$" and a
// capital of the directive.
constexpr Token DEFINE = 128 + ('D' - 64);
constexpr Token UNDEF = 128 + ('U' - 64);
constexpr Token IF_DIRECTIVE = 128 + ('I' - 64);
constexpr Token IFDEF = 128 + ('F' - 64);
constexpr Token IFNDEF = 128 + ('N' - 64);
constexpr Token ELIF = 128 + ('L' - 64);
constexpr Token ELIFDEF = 128 + ('G' - 64);
constexpr Token ELIFNDEF = 128 + ('H' - 64);
constexpr Token ELSE_DIRECTIVE = 128 + ('E' - 64);
constexpr Token ENDIF = 128 + ('Z' - 64);
constexpr Token LINE = 128 + ('K' - 64);
constexpr Token ERROR = 128 + ('R' - 64);
constexpr Token WARNING = 128 + ('W' - 64);
constexpr Token PRAGMA = 128 + ('P' - 64);
constexpr Token EMBED = 128 + ('B' - 64);

// Tokens the rules make without a table.
constexpr Token IDENTIFIER = '@';  // names that are no keyword, and numbers
constexpr Token STRING = '"';      // every string literal, raw ones too
constexpr Token CHARACTER = '\'';  // every character literal
constexpr Token DIRECTIVE_DEFAULT = '#';  // a directive not in the table
constexpr Token SEMICOLON = ';';          // under -f only

constexpr Token cpp_named_tokens[] = {
    AUTO, BREAK, CASE, DEFAULT, ELSE, FOR, GOTO, CHAR, IF, USING, CONST, LONG,
    TEMPLATE, FALSE, DOUBLE, PRIVATE, PROTECTED, RETURN, SWITCH, TYPEDEF,
    UNSIGNED, VOID, WHILE, EXTERN, TRUE, SIZEOF, NAMESPACE, BOOL, CONTINUE,
    DO, ENUM, FLOAT, THROW, CATCH, INT, VIRTUAL, CLASS, THIS, TYPENAME,
    UNION, OPERATOR, PUBLIC, INLINE, REGISTER, SHORT, STRUCT, SIGNED,
    VOLATILE, NEW, STATIC, TRY, DELETE, NULLPTR, CONSTEXPR, FRIEND,
    EXPLICIT, MUTABLE, NOEXCEPT, STATIC_CAST, DECLTYPE, WCHAR_T,
    STATIC_ASSERT, ALIGNAS, ALIGNOF, CONCEPT, DYNAMIC_CAST, CHAR8_T,
    CHAR16_T, CHAR32_T, CONSTINIT, CONST_CAST, TYPEOF, REQUIRES, CO_RETURN,
    ASM, THREAD_LOCAL, TYPEOF_UNQUAL, CONSTEVAL, CO_AWAIT, EXPORT, CO_YIELD,
    RESTRICT, ATOMIC, BITINT, COMPLEX, DECIMAL32, DECIMAL64, DECIMAL128,
    GENERIC, IMAGINARY, NORETURN, REINTERPRET_CAST, TYPEID,
    AND_WORD, OR_WORD, AND_EQ_WORD, OR_EQ_WORD, XOR_EQ_WORD, NOT_EQ_WORD,
    DEFINE, UNDEF, IF_DIRECTIVE, IFDEF, IFNDEF, ELIF, ELIFDEF, ELIFNDEF,
    ELSE_DIRECTIVE, ENDIF, LINE, ERROR, WARNING, PRAGMA, EMBED,
    IDENTIFIER, STRING, CHARACTER, DIRECTIVE_DEFAULT, SEMICOLON,
};
static_assert(distinct_tokens(cpp_named_tokens),
              "every named token of C and C++ has a value of its own");

// In byte order: the underscore spellings of C come before the lower
// case words.  Letter case is exact.
constexpr KeywordRow cpp_keyword_rows[] = {
    {"_Alignas", ALIGNAS, "alignas"},
    {"_Alignof", ALIGNOF, "alignof"},
    {"_Atomic", ATOMIC},
    {"_BitInt", BITINT},
    {"_Bool", BOOL, "bool"},
    {"_Complex", COMPLEX},
    {"_Decimal128", DECIMAL128},
    {"_Decimal32", DECIMAL32},
    {"_Decimal64", DECIMAL64},
    {"_Generic", GENERIC},
    {"_Imaginary", IMAGINARY},
    {"_Noreturn", NORETURN},
    {"_Static_assert", STATIC_ASSERT, "static_assert"},
    {"_Thread_local", THREAD_LOCAL, "thread_local"},
    {"alignas", ALIGNAS},
    {"alignof", ALIGNOF},
    {"and", AND_WORD},
    {"and_eq", AND_EQ_WORD},
    {"asm", ASM},
    {"auto", AUTO},
    {"bitand", '&', "&"},
    {"bitor", '|', "|"},
    {"bool", BOOL},
    {"break", BREAK},
    {"case", CASE},
    {"catch", CATCH},
    {"char", CHAR},
    {"char16_t", CHAR16_T},
    {"char32_t", CHAR32_T},
    {"char8_t", CHAR8_T},
    {"class", CLASS},
    {"co_await", CO_AWAIT},
    {"co_return", CO_RETURN},
    {"co_yield", CO_YIELD},
    {"compl", '~', "~"},
    {"concept", CONCEPT},
    {"const", CONST},
    {"const_cast", CONST_CAST},
    {"consteval", CONSTEVAL},
    {"constexpr", CONSTEXPR},
    {"constinit", CONSTINIT},
    {"continue", CONTINUE},
    {"decltype", DECLTYPE},
    {"default", DEFAULT},
    {"delete", DELETE},
    {"do", DO},
    {"double", DOUBLE},
    {"dynamic_cast", DYNAMIC_CAST},
    {"else", ELSE},
    {"enum", ENUM},
    {"explicit", EXPLICIT},
    {"export", EXPORT},
    {"extern", EXTERN},
    {"false", FALSE},
    {"float", FLOAT},
    {"for", FOR},
    {"friend", FRIEND},
    {"goto", GOTO},
    {"if", IF},
    {"inline", INLINE},
    {"int", INT},
    {"long", LONG},
    {"mutable", MUTABLE},
    {"namespace", NAMESPACE},
    {"new", NEW},
    {"noexcept", NOEXCEPT},
    {"not", '!', "!"},
    {"not_eq", NOT_EQ_WORD},
    {"nullptr", NULLPTR},
    {"operator", OPERATOR},
    {"or", OR_WORD},
    {"or_eq", OR_EQ_WORD},
    {"private", PRIVATE},
    {"protected", PROTECTED},
    {"public", PUBLIC},
    {"register", REGISTER},
    {"reinterpret_cast", REINTERPRET_CAST},
    {"requires", REQUIRES},
    {"restrict", RESTRICT},
    {"return", RETURN},
    {"short", SHORT},
    {"signed", SIGNED},
    {"sizeof", SIZEOF},
    {"static", STATIC},
    {"static_assert", STATIC_ASSERT},
    {"static_cast", STATIC_CAST},
    {"struct", STRUCT},
    {"switch", SWITCH},
    {"template", TEMPLATE},
    {"this", THIS},
    {"thread_local", THREAD_LOCAL},
    {"throw", THROW},
    {"true", TRUE},
    {"try", TRY},
    {"typedef", TYPEDEF},
    {"typeid", TYPEID},
    {"typename", TYPENAME},
    {"typeof", TYPEOF},
    {"typeof_unqual", TYPEOF_UNQUAL},
    {"union", UNION},
    {"unsigned", UNSIGNED},
    {"using", USING},
    {"virtual", VIRTUAL},
    {"void", VOID},
    {"volatile", VOLATILE},
    {"wchar_t", WCHAR_T},
    {"while", WHILE},
    {"xor", '^', "^"},
    {"xor_eq", XOR_EQ_WORD},
};
static_assert(std::size(cpp_keyword_rows) == 109,
              "C23 and C++23 have 109 keywords between them");
constexpr KeywordTable cpp_keywords = keyword_table(cpp_keyword_rows, CASE_EXACT);

// The two characters each two-character alternative spelling stands for.
struct SpelledOperator {
    Token so_word;
    Token so_first;
    Token so_second;
};
constexpr SpelledOperator cpp_spelled_operators[] = {
    {AND_WORD, '&', '&'},    {OR_WORD, '|', '|'},     {AND_EQ_WORD, '&', '='},
    {OR_EQ_WORD, '|', '='},  {XOR_EQ_WORD, '^', '='}, {NOT_EQ_WORD, '!', '='},
};

// Looked up exactly as written, after the "#" and its blanks; include
// lines are a rule of their own and give nothing.
constexpr KeywordRow cpp_directive_rows[] = {
    {"define", DEFINE},     {"elif", ELIF},       {"elifdef", ELIFDEF},
    {"elifndef", ELIFNDEF}, {"else", ELSE_DIRECTIVE}, {"embed", EMBED},
    {"endif", ENDIF},       {"error", ERROR},     {"if", IF_DIRECTIVE},
    {"ifdef", IFDEF},       {"ifndef", IFNDEF},   {"line", LINE},
    {"pragma", PRAGMA},     {"undef", UNDEF},     {"warning", WARNING},
};
static_assert(std::size(cpp_directive_rows) == 15, "the preprocessor has 15 directives besides include");
constexpr KeywordTable cpp_directives = keyword_table(cpp_directive_rows, CASE_EXACT);

// Punctuation is its own character: the boundary strings' tokens are
// listed, and every character the rules give as itself is the sources'
// last string.
constexpr Token cpp_rule_tokens[] = {IDENTIFIER, STRING, CHARACTER,
                                     DIRECTIVE_DEFAULT, SEMICOLON,
                                     '(', ')', '[', ']', '{', '}'};
constexpr TokenSources cpp_sources = token_sources(
    {{&cpp_keywords, &cpp_directives}, TokenString{cpp_rule_tokens},
     "!#%&()*+,-./:;<=>?[\\]^`{|}~"});
