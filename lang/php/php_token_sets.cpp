// Run boundaries of PHP for the shared token-set code: a run does not end
// on a name, a variable, a number, an opening bracket, an attribute, a
// modifier or a keyword that opens a declaration or a statement, nor
// begin on a closing bracket or a semicolon; braces, parentheses and
// square brackets are the bracket pairs of option -f.  The tokens are the
// named ones of lang/php/php_words.h, and every string is checked against
// what the scanner produces.
#include "lang/php/php_words.h"
#include "lang/token_sets.h"

namespace {
constexpr Token end_tokens[] = {
    IDENTIFIER, '(', '[', '{', ATTRIBUTE,
    // Declarations and their modifiers.
    CLASS, INTERFACE, TRAIT, ENUM, FUNCTION, FN, EXTENDS, IMPLEMENTS, CONST,
    PUBLIC, PROTECTED, PRIVATE, STATIC, FINAL, ABSTRACT, READONLY, VAR, USE,
    NAMESPACE, GLOBAL,
    // Statements that go on after their keyword.
    IF, ELSEIF, ELSE, FOR, FOREACH, WHILE, DO, SWITCH, MATCH, CASE, DEFAULT,
    TRY, CATCH, FINALLY, NEW, RETURN, THROW, ECHO, PRINT, YIELD, INSTANCEOF,
    AS, INCLUDE, INCLUDE_ONCE, REQUIRE, REQUIRE_ONCE, DECLARE, CLONE, GOTO,
};
constexpr Token start_tokens[] = {')', ']', '}', SEMICOLON};
constexpr BracketPair pairs[] = {{'{', '}'}, {'(', ')'}, {'[', ']'}};
}  // namespace

const TokenString no_end_tokens = boundary_tokens(end_tokens, php_sources);
const TokenString no_start_tokens = boundary_tokens(start_tokens, php_sources);
const BracketList brackets = bracket_pairs(pairs, php_sources);
