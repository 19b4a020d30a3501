// Run boundaries of C# for the shared token-set code: a run does not end
// on a name, a number, an opening bracket, a modifier, a keyword that
// opens a declaration or a statement or a directive that opens a
// section, nor begin on a closing bracket or a semicolon; braces,
// parentheses and square brackets are the bracket pairs of option -f.
// Angle brackets are no pair: "<" and ">" are comparisons as often as
// they are type arguments.  The tokens are the named ones of
// lang/csharp/csharp_words.h, and every string is checked against what
// the scanner produces.
#include "lang/csharp/csharp_words.h"
#include "lang/token_sets.h"

namespace {
constexpr Token end_tokens[] = {
    IDENTIFIER, '(', '[', '{',
    // Declarations and their modifiers.
    CLASS, INTERFACE, STRUCT, ENUM, DELEGATE, EVENT, NAMESPACE, OPERATOR,
    IMPLICIT, EXPLICIT, PUBLIC, PROTECTED, PRIVATE, INTERNAL, STATIC,
    READONLY, CONST, SEALED, ABSTRACT, VIRTUAL, OVERRIDE, EXTERN, UNSAFE,
    VOLATILE, FIXED, PARAMS, REF, OUT, IN,
    // Statements that go on after their keyword.
    IF, ELSE, FOR, FOREACH, WHILE, DO, SWITCH, CASE, DEFAULT, TRY, CATCH,
    FINALLY, NEW, RETURN, THROW, USING, LOCK, YIELD, GOTO, IS, AS, CHECKED,
    UNCHECKED,
    // Directives, but those that close.
    IF_DIRECTIVE, ELIF, ELSE_DIRECTIVE, DEFINE, UNDEF, REGION, PRAGMA,
    NULLABLE, ERROR, WARNING, LINE, DIRECTIVE_DEFAULT,
};
constexpr Token start_tokens[] = {')', ']', '}', SEMICOLON};
constexpr BracketPair pairs[] = {{'{', '}'}, {'(', ')'}, {'[', ']'}};
}  // namespace

const TokenString no_end_tokens = boundary_tokens(end_tokens, csharp_sources);
const TokenString no_start_tokens = boundary_tokens(start_tokens, csharp_sources);
const BracketList brackets = bracket_pairs(pairs, csharp_sources);
