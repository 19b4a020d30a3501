// The tokens of C#'s keywords, literals and preprocessor directives, each
// named once, and the two word tables that carry them.  The scanner looks
// words up in the keyword table and directive words in the directive
// table; "yield" gets its token from a rule of its own; the run-boundary
// strings name the same constants, so that a token can change in one
// place only.  Relies on lang/keywords.h.
#pragma once

#include <iterator>

#include "lang/keywords.h"
#include "lang/token_sets.h"

// Reserved words.  The common ones are a letter of their meaning (the
// letters Java's front end gives the words both languages have); the
// rarer ones 128 plus a letter (shown "#a" and so on).  The built-in
// types keep a token each: int and long are no more alike than if and
// while.
constexpr Token ABSTRACT = 'A';
constexpr Token AS = 128 + 'a';
constexpr Token BASE = 'U';
constexpr Token BOOL = 'b';
constexpr Token BREAK = 'B';
constexpr Token BYTE = 128 + 'b';
constexpr Token CASE = 'c';
constexpr Token CATCH = 'C';
constexpr Token CHAR = 128 + 'c';
constexpr Token CHECKED = 128 + 'C';
constexpr Token CLASS = 'k';
constexpr Token CONST = 128 + 'k';
constexpr Token CONTINUE = 'K';
constexpr Token DECIMAL = 128 + 'D';
constexpr Token DEFAULT = 'd';
constexpr Token DELEGATE = 'g';
constexpr Token DO = 'D';
constexpr Token DOUBLE = 128 + 'd';
constexpr Token ELSE = 'e';
constexpr Token ENUM = 'E';
constexpr Token EVENT = 128 + 'E';
constexpr Token EXPLICIT = 128 + 'x';
constexpr Token EXTERN = 128 + 'X';
constexpr Token FINALLY = 128 + 'F';
constexpr Token FIXED = 128 + 'H';
constexpr Token FLOAT = 128 + 'f';
constexpr Token FOR = 'f';
constexpr Token FOREACH = 'h';
constexpr Token GOTO = 128 + 'g';
constexpr Token IF = 'i';
constexpr Token IMPLICIT = 128 + 'I';
constexpr Token IN = 128 + 'j';
constexpr Token INT = 'n';
constexpr Token INTERFACE = 'j';
constexpr Token INTERNAL = 'q';
constexpr Token IS = 128 + 'i';
constexpr Token LOCK = 128 + 'l';
constexpr Token LONG = 'l';
constexpr Token NAMESPACE = 128 + 'N';
constexpr Token NEW = 'N';
constexpr Token OBJECT = 'O';
constexpr Token OPERATOR = 128 + 'O';
constexpr Token OUT = 128 + 'o';
constexpr Token OVERRIDE = 'V';
constexpr Token PARAMS = 128 + 'P';
constexpr Token PRIVATE = 'p';
constexpr Token PROTECTED = 'P';
constexpr Token PUBLIC = 'u';
constexpr Token READONLY = 'Q';
constexpr Token REF = 128 + 'r';
constexpr Token RETURN = 'r';
constexpr Token SBYTE = 128 + 'B';
constexpr Token SEALED = 128 + 'e';
constexpr Token SHORT = 128 + 's';
constexpr Token SIZEOF = 128 + 'z';
constexpr Token STACKALLOC = 128 + 'Z';
constexpr Token STATIC = 'S';
constexpr Token STRING_TYPE = 's';
constexpr Token STRUCT = 'z';
constexpr Token SWITCH = 'w';
constexpr Token THIS = 't';
constexpr Token THROW = 'T';
constexpr Token TRY = 'y';
constexpr Token TYPEOF = 128 + 'T';
constexpr Token UINT = 128 + 'U';
constexpr Token ULONG = 128 + 'L';
constexpr Token UNCHECKED = 128 + 'K';
constexpr Token UNSAFE = 128 + 'h';
constexpr Token USHORT = 128 + 'S';
constexpr Token USING = 'I';  // a using statement; directives give nothing
constexpr Token VIRTUAL = 128 + 'v';
constexpr Token VOID = 'v';
constexpr Token VOLATILE = 128 + 'V';
constexpr Token WHILE = 'W';
// The literals that are words.
constexpr Token TRUE = '1';
constexpr Token FALSE = '0';
constexpr Token NULL_LITERAL = 'o';

// "yield" before "return" or "break"; elsewhere a name (see the rule in
// lang/csharp/csharp_scanner.cpp).
constexpr Token YIELD = 'Y';

// Directive tokens: 128 plus a control character, shown as "$" and a
// capital of the directive.
constexpr Token IF_DIRECTIVE = 128 + ('I' - 64);
constexpr Token ELIF = 128 + ('L' - 64);
constexpr Token ELSE_DIRECTIVE = 128 + ('E' - 64);
constexpr Token ENDIF = 128 + ('Z' - 64);
constexpr Token DEFINE = 128 + ('D' - 64);
constexpr Token UNDEF = 128 + ('U' - 64);
constexpr Token REGION = 128 + ('R' - 64);
constexpr Token ENDREGION = 128 + ('Q' - 64);
constexpr Token PRAGMA = 128 + ('P' - 64);
constexpr Token NULLABLE = 128 + ('N' - 64);
constexpr Token ERROR = 128 + ('X' - 64);
constexpr Token WARNING = 128 + ('W' - 64);
constexpr Token LINE = 128 + ('K' - 64);

// Tokens the rules make without a table.
constexpr Token IDENTIFIER = '@';  // names (@keyword too) and numbers
constexpr Token STRING = '"';      // every string form, interpolated ones too
constexpr Token CHARACTER = '\'';  // every character literal
constexpr Token DIRECTIVE_DEFAULT = '#';  // a directive not in the table
constexpr Token SEMICOLON = ';';          // under -f only

constexpr Token csharp_named_tokens[] = {
    ABSTRACT, AS, BASE, BOOL, BREAK, BYTE, CASE, CATCH, CHAR, CHECKED, CLASS,
    CONST, CONTINUE, DECIMAL, DEFAULT, DELEGATE, DO, DOUBLE, ELSE, ENUM,
    EVENT, EXPLICIT, EXTERN, FINALLY, FIXED, FLOAT, FOR, FOREACH, GOTO, IF,
    IMPLICIT, IN, INT, INTERFACE, INTERNAL, IS, LOCK, LONG, NAMESPACE, NEW,
    OBJECT, OPERATOR, OUT, OVERRIDE, PARAMS, PRIVATE, PROTECTED, PUBLIC,
    READONLY, REF, RETURN, SBYTE, SEALED, SHORT, SIZEOF, STACKALLOC, STATIC,
    STRING_TYPE, STRUCT, SWITCH, THIS, THROW, TRY, TYPEOF, UINT, ULONG,
    UNCHECKED, UNSAFE, USHORT, USING, VIRTUAL, VOID, VOLATILE, WHILE, TRUE,
    FALSE, NULL_LITERAL, YIELD,
    IF_DIRECTIVE, ELIF, ELSE_DIRECTIVE, ENDIF, DEFINE, UNDEF, REGION,
    ENDREGION, PRAGMA, NULLABLE, ERROR, WARNING, LINE,
    IDENTIFIER, STRING, CHARACTER, DIRECTIVE_DEFAULT, SEMICOLON,
};
static_assert(distinct_tokens(csharp_named_tokens),
              "every named token of C# has a value of its own");

// The 77 reserved words of C# 12, the literals among them, matched
// exactly in letter case.  The contextual words (var, async, await, get,
// set, value, record, where, select, ...) stay names: each is a name in
// much real code, and "var" stands where a type name would.
constexpr KeywordRow csharp_keyword_rows[] = {
    {"abstract", ABSTRACT},   {"as", AS},
    {"base", BASE},           {"bool", BOOL},
    {"break", BREAK},         {"byte", BYTE},
    {"case", CASE},           {"catch", CATCH},
    {"char", CHAR},           {"checked", CHECKED},
    {"class", CLASS},         {"const", CONST},
    {"continue", CONTINUE},   {"decimal", DECIMAL},
    {"default", DEFAULT},     {"delegate", DELEGATE},
    {"do", DO},               {"double", DOUBLE},
    {"else", ELSE},           {"enum", ENUM},
    {"event", EVENT},         {"explicit", EXPLICIT},
    {"extern", EXTERN},       {"false", FALSE},
    {"finally", FINALLY},     {"fixed", FIXED},
    {"float", FLOAT},         {"for", FOR},
    {"foreach", FOREACH},     {"goto", GOTO},
    {"if", IF},               {"implicit", IMPLICIT},
    {"in", IN},               {"int", INT},
    {"interface", INTERFACE}, {"internal", INTERNAL},
    {"is", IS},               {"lock", LOCK},
    {"long", LONG},           {"namespace", NAMESPACE},
    {"new", NEW},             {"null", NULL_LITERAL},
    {"object", OBJECT},       {"operator", OPERATOR},
    {"out", OUT},             {"override", OVERRIDE},
    {"params", PARAMS},       {"private", PRIVATE},
    {"protected", PROTECTED}, {"public", PUBLIC},
    {"readonly", READONLY},   {"ref", REF},
    {"return", RETURN},       {"sbyte", SBYTE},
    {"sealed", SEALED},       {"short", SHORT},
    {"sizeof", SIZEOF},       {"stackalloc", STACKALLOC},
    {"static", STATIC},       {"string", STRING_TYPE},
    {"struct", STRUCT},       {"switch", SWITCH},
    {"this", THIS},           {"throw", THROW},
    {"true", TRUE},           {"try", TRY},
    {"typeof", TYPEOF},       {"uint", UINT},
    {"ulong", ULONG},         {"unchecked", UNCHECKED},
    {"unsafe", UNSAFE},       {"ushort", USHORT},
    {"using", USING},         {"virtual", VIRTUAL},
    {"void", VOID},           {"volatile", VOLATILE},
    {"while", WHILE},
};
static_assert(std::size(csharp_keyword_rows) == 77, "the 77 reserved words of C#");
constexpr KeywordTable csharp_keywords = keyword_table(csharp_keyword_rows, CASE_EXACT);

// The directive words after "#".
constexpr KeywordRow csharp_directive_rows[] = {
    {"define", DEFINE}, {"elif", ELIF},       {"else", ELSE_DIRECTIVE},
    {"endif", ENDIF},   {"endregion", ENDREGION}, {"error", ERROR},
    {"if", IF_DIRECTIVE}, {"line", LINE},     {"nullable", NULLABLE},
    {"pragma", PRAGMA}, {"region", REGION},   {"undef", UNDEF},
    {"warning", WARNING},
};
static_assert(std::size(csharp_directive_rows) == 13, "the 13 directives of C#");
constexpr KeywordTable csharp_directives = keyword_table(csharp_directive_rows, CASE_EXACT);

// Punctuation is its own character: the boundary strings' tokens are
// listed with the tokens of the rules, and every character the rules give
// as itself is the sources' last string.
constexpr Token csharp_rule_tokens[] = {
    IDENTIFIER, STRING, CHARACTER, DIRECTIVE_DEFAULT, SEMICOLON, YIELD,
    '(', ')', '[', ']', '{', '}',
};
constexpr TokenSources csharp_sources = token_sources(
    {{&csharp_keywords, &csharp_directives}, TokenString{csharp_rule_tokens},
     "!#$%&()*+,-./:;<=>?[]^`{|}~"});
