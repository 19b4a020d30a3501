// Run boundaries of JavaScript and TypeScript for the shared token-set
// code: a run does not end on a name, a number, an opening bracket, a
// decorator's "@", a modifier or a keyword that opens a declaration or a
// statement, nor begin on a closing bracket, a semicolon or the end of a
// JSX element; braces, parentheses and square brackets are the bracket
// pairs of option -f.  Angle brackets are no pair: "<" and ">" compare as
// often as they open and close tags and type arguments.  The tokens are
// the named ones of lang/js/js_words.h, and every string is checked
// against what the scanner produces.
#include "lang/js/js_words.h"
#include "lang/token_sets.h"

namespace {
constexpr Token end_tokens[] = {
    IDENTIFIER, '(', '[', '{', AT_SIGN,
    // Declarations and their modifiers.
    CLASS, FUNCTION, INTERFACE, ENUM, TYPE, NAMESPACE, EXTENDS, IMPLEMENTS,
    CONST, LET, VAR, EXPORT, DEFAULT, ASYNC, STATIC, PUBLIC, PRIVATE, PROTECTED,
    ABSTRACT, READONLY, DECLARE, OVERRIDE,
    // Statements and operators that go on after their keyword.
    IF, ELSE, FOR, WHILE, DO, SWITCH, CASE, TRY, CATCH, FINALLY, NEW, RETURN,
    THROW, YIELD, AWAIT, TYPEOF, INSTANCEOF, IN, OF, DELETE, AS, KEYOF, ARROW,
};
constexpr Token start_tokens[] = {')', ']', '}', SEMICOLON, JSX_CLOSE, JSX_END_EMPTY};
constexpr BracketPair pairs[] = {{'{', '}'}, {'(', ')'}, {'[', ']'}};
}  // namespace

const TokenString no_end_tokens = boundary_tokens(end_tokens, js_sources);
const TokenString no_start_tokens = boundary_tokens(start_tokens, js_sources);
const BracketList brackets = bracket_pairs(pairs, js_sources);
