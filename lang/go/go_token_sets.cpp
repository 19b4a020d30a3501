// Run boundaries of Go for the shared token-set code: a run does not end
// on a name, a number, an opening bracket or a keyword that opens a
// declaration, a type or a statement, nor begin on a closing bracket or a
// semicolon; braces, parentheses and square brackets are the bracket
// pairs of option -f.  The tokens are the named ones of
// lang/go/go_words.h, and every string is checked against what the
// scanner produces.
#include <iterator>

#include "lang/go/go_words.h"
#include "lang/token_sets.h"

namespace {
constexpr Token end_tokens[] = {
    IDENTIFIER, '(', '[', '{',
    // Declarations and the types that go on after their keyword.
    FUNC, TYPE, VAR, CONST, STRUCT, INTERFACE, MAP, CHAN, IMPORT, PACKAGE,
    // Statements that go on after their keyword.
    IF, ELSE, FOR, RANGE, SWITCH, SELECT, CASE, DEFAULT, GO, DEFER, RETURN,
    GOTO,
};
constexpr Token start_tokens[] = {')', ']', '}', SEMICOLON};
constexpr BracketPair pairs[] = {{'{', '}'}, {'(', ')'}, {'[', ']'}};
}  // namespace

const TokenString no_end_tokens = boundary_tokens(end_tokens, go_sources);
const TokenString no_start_tokens = boundary_tokens(start_tokens, go_sources);
const BracketList brackets = bracket_pairs(pairs, go_sources);
