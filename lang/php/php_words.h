// The tokens of PHP's keywords, literals and the pieces the rules make
// (an attribute, the echo of "<?=", the text outside the tags), each
// named once, and the word table that carries the keywords.  The scanner
// looks words up in the table, in any letter case as PHP does; the
// run-boundary strings name the same constants, so that a token can
// change in one place only.  Relies on lang/keywords.h.
#pragma once

#include <iterator>

#include "lang/keywords.h"
#include "lang/token_sets.h"

// Reserved words.  The common ones are a letter of their meaning (the
// letters Java's front end gives the words both languages have); the
// rarer ones 128 plus a letter (shown "#a" and so on).
constexpr Token ABSTRACT = 'A';
constexpr Token AND_WORD = 128 + '&';
constexpr Token ARRAY = 'a';
constexpr Token AS = 128 + 'a';
constexpr Token BREAK = 'B';
constexpr Token CALLABLE = 128 + 'b';
constexpr Token CASE = 'c';
constexpr Token CATCH = 'C';
constexpr Token CLASS = 'k';
constexpr Token CLONE = 128 + 'c';
constexpr Token CONST = 128 + 'k';
constexpr Token CONTINUE = 'K';
constexpr Token DECLARE = 128 + 'D';
constexpr Token DEFAULT = 'd';
constexpr Token DO = 'D';
constexpr Token ECHO = 'E';
constexpr Token ELSE = 'e';
constexpr Token ELSEIF = 'z';
constexpr Token EMPTY = 128 + 'm';
constexpr Token ENDDECLARE = 128 + ('D' - 64);
constexpr Token ENDFOR = 128 + ('F' - 64);
constexpr Token ENDFOREACH = 128 + ('H' - 64);
constexpr Token ENDIF = 128 + ('I' - 64);
constexpr Token ENDSWITCH = 128 + ('S' - 64);
constexpr Token ENDWHILE = 128 + ('W' - 64);
constexpr Token ENUM = 128 + 'E';
constexpr Token EVAL = 128 + 'v';
constexpr Token EXIT = 'X';
constexpr Token EXTENDS = 'x';
constexpr Token FINAL = 'F';
constexpr Token FINALLY = 128 + 'F';
constexpr Token FN = 128 + 'u';
constexpr Token FOR = 'f';
constexpr Token FOREACH = 'h';
constexpr Token FUNCTION = 'u';
constexpr Token GLOBAL = 'g';
constexpr Token GOTO = 128 + 'g';
constexpr Token IF = 'i';
constexpr Token IMPLEMENTS = 128 + 'X';
constexpr Token INCLUDE = 'I';
constexpr Token INCLUDE_ONCE = 128 + 'I';
constexpr Token INSTANCEOF = 128 + 'i';
constexpr Token INSTEADOF = 128 + 'o';
constexpr Token INTERFACE = 'j';
constexpr Token ISSET = 'q';
constexpr Token LIST = 'l';
constexpr Token MATCH = 'M';
constexpr Token NAMESPACE = 128 + 'N';  // only where no namespace line matched
constexpr Token NEW = 'N';
constexpr Token OR_WORD = 128 + '|';
constexpr Token PRINT = 'm';
constexpr Token PRIVATE = 'p';
constexpr Token PROTECTED = 'P';
constexpr Token PUBLIC = 'U';
constexpr Token READONLY = 'Q';
constexpr Token REQUIRE = 'R';
constexpr Token REQUIRE_ONCE = 128 + 'R';
constexpr Token RETURN = 'r';
constexpr Token STATIC = 'S';
constexpr Token SWITCH = 'w';
constexpr Token THROW = 'T';
constexpr Token TRAIT = 128 + 't';
constexpr Token TRY = 'y';
constexpr Token UNSET = 128 + 'U';
constexpr Token USE = 'Z';  // only where no use line matched
constexpr Token VAR = 'v';
constexpr Token WHILE = 'W';
constexpr Token XOR_WORD = 128 + '^';
constexpr Token YIELD = 'Y';
// The literals that are words, and the names of the class at hand.
constexpr Token TRUE = '1';
constexpr Token FALSE = '0';
constexpr Token NULL_LITERAL = 'o';
constexpr Token SELF = 's';
constexpr Token PARENT = 't';

// Tokens the rules make without a table.
constexpr Token IDENTIFIER = '@';  // names, $variables and numbers
constexpr Token STRING = '"';      // every string, heredoc and nowdoc, a line of text
constexpr Token ATTRIBUTE = 128 + '@';  // "#[" up to its "]"
constexpr Token SEMICOLON = ';';        // under -f only

constexpr Token php_named_tokens[] = {
    ABSTRACT, AND_WORD, ARRAY, AS, BREAK, CALLABLE, CASE, CATCH, CLASS, CLONE,
    CONST, CONTINUE, DECLARE, DEFAULT, DO, ECHO, ELSE, ELSEIF, EMPTY,
    ENDDECLARE, ENDFOR, ENDFOREACH, ENDIF, ENDSWITCH, ENDWHILE, ENUM, EVAL,
    EXIT, EXTENDS, FINAL, FINALLY, FN, FOR, FOREACH, FUNCTION, GLOBAL, GOTO,
    IF, IMPLEMENTS, INCLUDE, INCLUDE_ONCE, INSTANCEOF, INSTEADOF, INTERFACE,
    ISSET, LIST, MATCH, NAMESPACE, NEW, OR_WORD, PRINT, PRIVATE, PROTECTED,
    PUBLIC, READONLY, REQUIRE, REQUIRE_ONCE, RETURN, STATIC, SWITCH, THROW,
    TRAIT, TRY, UNSET, USE, VAR, WHILE, XOR_WORD, YIELD, TRUE, FALSE,
    NULL_LITERAL, SELF, PARENT, IDENTIFIER, STRING, ATTRIBUTE, SEMICOLON,
};
static_assert(distinct_tokens(php_named_tokens),
              "every named token of PHP has a value of its own");

// The reserved words of PHP 8.3 that are no names, the three literals,
// self and parent, matched in any letter case (written in lower case
// here).  "die" is exit under another name; "and", "or" and "xor" keep
// tokens of their own, apart from "&&" and "||", which bind otherwise.
// The type names (int, string, bool, mixed, ...) stay names: a type is
// written where a name would be.
constexpr KeywordRow php_keyword_rows[] = {
    {"abstract", ABSTRACT},     {"and", AND_WORD},
    {"array", ARRAY},           {"as", AS},
    {"break", BREAK},           {"callable", CALLABLE},
    {"case", CASE},             {"catch", CATCH},
    {"class", CLASS},           {"clone", CLONE},
    {"const", CONST},           {"continue", CONTINUE},
    {"declare", DECLARE},       {"default", DEFAULT},
    {"die", EXIT, "exit"},      {"do", DO},
    {"echo", ECHO},             {"else", ELSE},
    {"elseif", ELSEIF},         {"empty", EMPTY},
    {"enddeclare", ENDDECLARE}, {"endfor", ENDFOR},
    {"endforeach", ENDFOREACH}, {"endif", ENDIF},
    {"endswitch", ENDSWITCH},   {"endwhile", ENDWHILE},
    {"enum", ENUM},             {"eval", EVAL},
    {"exit", EXIT},             {"extends", EXTENDS},
    {"false", FALSE},           {"final", FINAL},
    {"finally", FINALLY},       {"fn", FN},
    {"for", FOR},               {"foreach", FOREACH},
    {"function", FUNCTION},     {"global", GLOBAL},
    {"goto", GOTO},             {"if", IF},
    {"implements", IMPLEMENTS}, {"include", INCLUDE},
    {"include_once", INCLUDE_ONCE}, {"instanceof", INSTANCEOF},
    {"insteadof", INSTEADOF},   {"interface", INTERFACE},
    {"isset", ISSET},           {"list", LIST},
    {"match", MATCH},           {"namespace", NAMESPACE},
    {"new", NEW},               {"null", NULL_LITERAL},
    {"or", OR_WORD},            {"parent", PARENT},
    {"print", PRINT},           {"private", PRIVATE},
    {"protected", PROTECTED},   {"public", PUBLIC},
    {"readonly", READONLY},     {"require", REQUIRE},
    {"require_once", REQUIRE_ONCE}, {"return", RETURN},
    {"self", SELF},             {"static", STATIC},
    {"switch", SWITCH},         {"throw", THROW},
    {"trait", TRAIT},           {"true", TRUE},
    {"try", TRY},               {"unset", UNSET},
    {"use", USE},               {"var", VAR},
    {"while", WHILE},           {"xor", XOR_WORD},
    {"yield", YIELD},
};
static_assert(std::size(php_keyword_rows) == 75, "70 reserved words, 3 literals, self and parent");
constexpr KeywordTable php_keywords = keyword_table(php_keyword_rows, CASE_FOLDED);

// Punctuation is its own character: the boundary strings' tokens are
// listed with the tokens of the rules, and every character the rules give
// as itself is the sources' last string.
constexpr Token php_rule_tokens[] = {
    IDENTIFIER, STRING, ATTRIBUTE, SEMICOLON, '(', ')', '[', ']', '{', '}',
};
constexpr TokenSources php_sources = token_sources(
    {{&php_keywords}, TokenString{php_rule_tokens},
     "!$%&()*+,-./:;<=>?[\\]^`{|}~"});
