// The tokens of JavaScript's and TypeScript's keywords, literals and the
// punctuation the rules make, each named once, and the word tables.  One
// table serves both languages: TypeScript's words include JavaScript's,
// and a .js file that uses a TypeScript word as a name scans alike on both
// sides of a copy.  The scanner looks words up in the tables; a word
// written after "." is a property name and never looked up; the
// run-boundary strings name the same constants, so that a token can
// change in one place only.  Relies on lang/keywords.h.
#pragma once

#include <iterator>

#include "lang/keywords.h"
#include "lang/token_sets.h"

// Words of JavaScript.  The common ones are a letter of their meaning; the
// rarer ones 128 plus a letter (shown "#a" and so on).
constexpr Token ASYNC = 'q';
constexpr Token AWAIT = 'Q';
constexpr Token BREAK = 'B';
constexpr Token CASE = 'c';
constexpr Token CATCH = 'C';
constexpr Token CLASS = 'k';
constexpr Token CONST = 'K';
constexpr Token CONTINUE = 128 + 'c';
constexpr Token DEBUGGER = 128 + 'g';
constexpr Token DEFAULT = 'd';
constexpr Token DELETE = 'D';
constexpr Token DO = 'o';
constexpr Token ELSE = 'e';
constexpr Token EXPORT = 'X';  // where no whole "export ... from" matched
constexpr Token EXTENDS = 'x';
constexpr Token FINALLY = 'z';
constexpr Token FOR = 'f';
constexpr Token FUNCTION = 'F';
constexpr Token IF = 'i';
constexpr Token IMPORT = 'I';  // import(...) and import.meta
constexpr Token IN = 'n';
constexpr Token INSTANCEOF = 128 + 'i';
constexpr Token LET = 'L';
constexpr Token NEW = 'N';
constexpr Token OF = 'O';
constexpr Token RETURN = 'r';
constexpr Token STATIC = 'S';
constexpr Token SUPER = 's';
constexpr Token SWITCH = 'w';
constexpr Token THIS = 't';
constexpr Token THROW = 'T';
constexpr Token TRY = 'y';
constexpr Token TYPEOF = 'h';
constexpr Token VAR = 'V';
constexpr Token VOID = 'v';
constexpr Token WHILE = 'W';
constexpr Token WITH = 128 + 'W';
constexpr Token YIELD = 'Y';
// Words that strict code reserves, and TypeScript's declaration words.
constexpr Token ABSTRACT = 128 + 'A';
constexpr Token AS = 'a';
constexpr Token DECLARE = 128 + 'D';
constexpr Token ENUM = 'E';
constexpr Token IMPLEMENTS = 128 + 'X';
constexpr Token INFER = 128 + 'f';
constexpr Token INTERFACE = 'j';
constexpr Token IS = 128 + 'I';
constexpr Token KEYOF = 128 + 'k';
constexpr Token NAMESPACE = 128 + 'N';
constexpr Token OVERRIDE = 128 + 'o';
constexpr Token PACKAGE = 128 + 'p';
constexpr Token PRIVATE = 'p';
constexpr Token PROTECTED = 'P';
constexpr Token PUBLIC = 'U';
constexpr Token READONLY = 'R';
constexpr Token SATISFIES = 128 + 's';
constexpr Token TYPE = 'Z';
// TypeScript's predefined types.
constexpr Token ANY = 128 + 'y';
constexpr Token BIGINT = 128 + 'b';
constexpr Token BOOLEAN = 'b';
constexpr Token NEVER = 128 + 'v';
constexpr Token NUMBER = 'm';
constexpr Token STRING_TYPE = 'g';
constexpr Token SYMBOL = 128 + 'Y';
constexpr Token UNKNOWN = 128 + 'u';
// The literals that are words.
constexpr Token TRUE = '1';
constexpr Token FALSE = '0';
constexpr Token NULL_LITERAL = 'l';
constexpr Token UNDEFINED = 'u';

// Tokens the rules make without a table.
constexpr Token IDENTIFIER = '@';  // names, #private names and numbers
constexpr Token STRING = '"';      // every string and template literal
constexpr Token REGEX = 128 + '/';       // a regular expression literal
constexpr Token ELLIPSIS = 128 + '.';    // "...", spread and rest
constexpr Token AT_SIGN = 128 + '@';     // a decorator's "@"
constexpr Token JSX_END_EMPTY = 128 + '>';  // "/>", closing an empty element
constexpr Token JSX_CLOSE = 128 + '<';      // "</name>", a closing tag whole
constexpr Token SEMICOLON = ';';  // under -f only

// Operators of several characters, one token each (see js_operator_rows).
constexpr Token EQUAL = 128 + '=';
constexpr Token STRICT_EQUAL = 128 + '_';
constexpr Token NOT_EQUAL = 128 + '!';
constexpr Token STRICT_NOT_EQUAL = 128 + '~';
constexpr Token LESS_EQUAL = 128 + '[';
constexpr Token GREATER_EQUAL = 128 + ']';
constexpr Token LOGICAL_AND = 128 + '&';
constexpr Token LOGICAL_OR = 128 + '|';
constexpr Token NULLISH = 128 + '?';
constexpr Token OPTIONAL_DOT = 128 + ':';
constexpr Token ARROW = 128 + '}';
constexpr Token INCREMENT = 128 + '+';
constexpr Token DECREMENT = 128 + '-';
constexpr Token POWER = 128 + '*';
constexpr Token SHIFT_LEFT = 128 + '(';
constexpr Token SHIFT_RIGHT = 128 + ')';
constexpr Token SHIFT_RIGHT_UNSIGNED = 128 + '^';
constexpr Token PLUS_ASSIGN = 128 + '0';
constexpr Token MINUS_ASSIGN = 128 + '1';
constexpr Token TIMES_ASSIGN = 128 + '2';
constexpr Token DIVIDE_ASSIGN = 128 + '3';
constexpr Token REMAINDER_ASSIGN = 128 + '4';
constexpr Token POWER_ASSIGN = 128 + '5';
constexpr Token SHIFT_LEFT_ASSIGN = 128 + '6';
constexpr Token SHIFT_RIGHT_ASSIGN = 128 + '7';
constexpr Token SHIFT_RIGHT_UNSIGNED_ASSIGN = 128 + '8';
constexpr Token AND_ASSIGN = 128 + '9';
constexpr Token OR_ASSIGN = 128 + ';';
constexpr Token XOR_ASSIGN = 128 + ',';
constexpr Token LOGICAL_AND_ASSIGN = 128 + '#';
constexpr Token LOGICAL_OR_ASSIGN = 128 + '$';
constexpr Token NULLISH_ASSIGN = 128 + '%';

constexpr Token js_named_tokens[] = {
    ASYNC, AWAIT, BREAK, CASE, CATCH, CLASS, CONST, CONTINUE, DEBUGGER, DEFAULT,
    DELETE, DO, ELSE, EXPORT, EXTENDS, FINALLY, FOR, FUNCTION, IF, IMPORT, IN,
    INSTANCEOF, LET, NEW, OF, RETURN, STATIC, SUPER, SWITCH, THIS, THROW, TRY,
    TYPEOF, VAR, VOID, WHILE, WITH, YIELD,
    ABSTRACT, AS, DECLARE, ENUM, IMPLEMENTS, INFER, INTERFACE, IS, KEYOF,
    NAMESPACE, OVERRIDE, PACKAGE, PRIVATE, PROTECTED, PUBLIC, READONLY,
    SATISFIES, TYPE,
    ANY, BIGINT, BOOLEAN, NEVER, NUMBER, STRING_TYPE, SYMBOL, UNKNOWN,
    TRUE, FALSE, NULL_LITERAL, UNDEFINED,
    IDENTIFIER, STRING, REGEX, ELLIPSIS, AT_SIGN, JSX_END_EMPTY, JSX_CLOSE,
    SEMICOLON,
    EQUAL, STRICT_EQUAL, NOT_EQUAL, STRICT_NOT_EQUAL, LESS_EQUAL, GREATER_EQUAL,
    LOGICAL_AND, LOGICAL_OR, NULLISH, OPTIONAL_DOT, ARROW, INCREMENT, DECREMENT,
    POWER, SHIFT_LEFT, SHIFT_RIGHT, SHIFT_RIGHT_UNSIGNED, PLUS_ASSIGN, MINUS_ASSIGN,
    TIMES_ASSIGN, DIVIDE_ASSIGN, REMAINDER_ASSIGN, POWER_ASSIGN, SHIFT_LEFT_ASSIGN,
    SHIFT_RIGHT_ASSIGN, SHIFT_RIGHT_UNSIGNED_ASSIGN, AND_ASSIGN, OR_ASSIGN, XOR_ASSIGN,
    LOGICAL_AND_ASSIGN, LOGICAL_OR_ASSIGN, NULLISH_ASSIGN,
};
static_assert(distinct_tokens(js_named_tokens),
              "every named token of JavaScript has a value of its own");

// The words of both languages, matched exactly in letter case.  Words
// that only a few places make keywords and that real code uses as names
// all the time (get, set, from, require, module, constructor,
// object, global, accessor, asserts, out, using) stay names.
constexpr KeywordRow js_keyword_rows[] = {
    {"abstract", ABSTRACT},     {"as", AS},
    {"async", ASYNC},           {"await", AWAIT},
    {"break", BREAK},           {"case", CASE},
    {"catch", CATCH},           {"class", CLASS},
    {"const", CONST},           {"continue", CONTINUE},
    {"debugger", DEBUGGER},     {"declare", DECLARE},
    {"default", DEFAULT},       {"delete", DELETE},
    {"do", DO},                 {"else", ELSE},
    {"enum", ENUM},             {"export", EXPORT},
    {"extends", EXTENDS},       {"false", FALSE},
    {"finally", FINALLY},       {"for", FOR},
    {"function", FUNCTION},     {"if", IF},
    {"implements", IMPLEMENTS}, {"import", IMPORT},
    {"in", IN},                 {"infer", INFER},
    {"instanceof", INSTANCEOF}, {"interface", INTERFACE},
    {"is", IS},                 {"keyof", KEYOF},
    {"let", LET},               {"namespace", NAMESPACE},
    {"new", NEW},               {"null", NULL_LITERAL},
    {"of", OF},                 {"override", OVERRIDE},
    {"package", PACKAGE},       {"private", PRIVATE},
    {"protected", PROTECTED},   {"public", PUBLIC},
    {"readonly", READONLY},     {"return", RETURN},
    {"satisfies", SATISFIES},   {"static", STATIC},
    {"super", SUPER},           {"switch", SWITCH},
    {"this", THIS},             {"throw", THROW},
    {"true", TRUE},             {"try", TRY},
    {"type", TYPE},             {"typeof", TYPEOF},
    {"undefined", UNDEFINED},   {"var", VAR},
    {"void", VOID},             {"while", WHILE},
    {"with", WITH},             {"yield", YIELD},
};
static_assert(std::size(js_keyword_rows) == 60,
              "38 words of JavaScript, 18 of strict code and TypeScript, "
              "4 literals");
constexpr KeywordTable js_keywords = keyword_table(js_keyword_rows, CASE_EXACT);

// TypeScript's predefined types, a table of their own: they stand where a
// type stands, and in JavaScript they are names as often as not.  As
// keywords they separate a little better: in the TypeScript classes of
// the figures above the lowest copy pair stands above the highest other
// pair by 0.520 in seed 3 against 0.508 as names, the other seeds alike
// (125 pairs that are no copy share a run as names, 132 as keywords); in
// the JavaScript classes nothing changes.
constexpr KeywordRow js_type_rows[] = {
    {"any", ANY},         {"bigint", BIGINT},   {"boolean", BOOLEAN},
    {"never", NEVER},     {"number", NUMBER},   {"string", STRING_TYPE},
    {"symbol", SYMBOL},   {"unknown", UNKNOWN},
};
constexpr KeywordTable js_type_words = keyword_table(js_type_rows, CASE_EXACT);

// The operators of several characters, longest first, so that the first
// row that matches is the longest match.  Taken as one token each, they
// separate copies from chance matches better than a token a character:
// in the classes of 40 real files and 8 disguised copies of
// bench/real_class.py (seeds 1 to 6), 914 pairs that are no copy share a
// run against 1,029 with every character a token, and the lowest copy
// pair stands above the highest other pair by 0.587, 0.455, 0.030,
// 0.458, 0.035 and 0.035 against 0.559, 0.438, 0.031, 0.433, 0.035 and
// 0.035 (the 0.03 of seeds 3, 5 and 6 are two files of the package that
// are copies of each other); every copy found, line recall 100 % both
// ways.  On TypeScript (bench/disguise_ts.py, the same seeds): 132 pairs
// against 142, margins 0.510, 0.499, 0.520, 0.499, 0.499 and 0.499
// against 0.505, 0.500, 0.444, 0.500, 0.504 and 0.500.  "?." before a digit is "?" and a number (a ? .5 : 1); "/=" is
// one only where "/" divides.
struct OperatorRow {
    const char* op_text;
    Token op_token;
};

constexpr OperatorRow js_operator_rows[] = {
    {">>>=", SHIFT_RIGHT_UNSIGNED_ASSIGN},
    {"===", STRICT_EQUAL},  {"!==", STRICT_NOT_EQUAL}, {"**=", POWER_ASSIGN},
    {"<<=", SHIFT_LEFT_ASSIGN}, {">>=", SHIFT_RIGHT_ASSIGN}, {">>>", SHIFT_RIGHT_UNSIGNED},
    {"&&=", LOGICAL_AND_ASSIGN}, {"||=", LOGICAL_OR_ASSIGN}, {"?\?=", NULLISH_ASSIGN},
    {"==", EQUAL},          {"!=", NOT_EQUAL},         {"<=", LESS_EQUAL},
    {">=", GREATER_EQUAL},  {"&&", LOGICAL_AND},       {"||", LOGICAL_OR},
    {"?\?", NULLISH},       {"?.", OPTIONAL_DOT},      {"=>", ARROW},
    {"++", INCREMENT},      {"--", DECREMENT},         {"**", POWER},
    {"<<", SHIFT_LEFT},     {">>", SHIFT_RIGHT},       {"+=", PLUS_ASSIGN},
    {"-=", MINUS_ASSIGN},   {"*=", TIMES_ASSIGN},      {"/=", DIVIDE_ASSIGN},
    {"%=", REMAINDER_ASSIGN}, {"&=", AND_ASSIGN},      {"|=", OR_ASSIGN},
    {"^=", XOR_ASSIGN},
};

constexpr bool longest_first(const OperatorRow* rows, size_t n) {
    auto length = [](const char* t) {
        size_t k = 0;
        while (t[k] != 0)
            ++k;
        return k;
    };
    for (size_t k = 1; k < n; ++k)
        if (length(rows[k].op_text) > length(rows[k - 1].op_text))
            return false;
    return true;
}
static_assert(longest_first(js_operator_rows, std::size(js_operator_rows)),
              "the operators stand longest first");

// Punctuation of one character is its own character: the boundary
// strings' tokens and the operators of several characters are listed with
// the tokens of the rules, and every character the rules give as itself
// is the sources' last string.
constexpr Token js_rule_tokens[] = {
    IDENTIFIER, STRING, REGEX, ELLIPSIS, AT_SIGN, JSX_END_EMPTY, JSX_CLOSE,
    SEMICOLON, '(', ')', '[', ']', '{', '}', '<', '>',
    EQUAL, STRICT_EQUAL, NOT_EQUAL, STRICT_NOT_EQUAL, LESS_EQUAL, GREATER_EQUAL,
    LOGICAL_AND, LOGICAL_OR, NULLISH, OPTIONAL_DOT, ARROW, INCREMENT, DECREMENT,
    POWER, SHIFT_LEFT, SHIFT_RIGHT, SHIFT_RIGHT_UNSIGNED, PLUS_ASSIGN, MINUS_ASSIGN,
    TIMES_ASSIGN, DIVIDE_ASSIGN, REMAINDER_ASSIGN, POWER_ASSIGN, SHIFT_LEFT_ASSIGN,
    SHIFT_RIGHT_ASSIGN, SHIFT_RIGHT_UNSIGNED_ASSIGN, AND_ASSIGN, OR_ASSIGN, XOR_ASSIGN,
    LOGICAL_AND_ASSIGN, LOGICAL_OR_ASSIGN, NULLISH_ASSIGN,
};
constexpr TokenSources js_sources = token_sources(
    {{&js_keywords, &js_type_words}, TokenString{js_rule_tokens},
     "!#%&()*+,-./:<=>?[]^{|}~"});
