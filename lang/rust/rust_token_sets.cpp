// Run boundaries of Rust for the shared token-set code: a run does not
// end on a name, a number, an opening bracket, an attribute, a lifetime,
// a modifier or a keyword that opens an item, a type or a statement, nor
// begin on a closing bracket or a semicolon; braces, parentheses and
// square brackets are the bracket pairs of option -f.  Angle brackets are
// no pair: "<" and ">" are comparisons as often as they are type
// arguments.  The tokens are the named ones of lang/rust/rust_words.h,
// and every string is checked against what the scanner produces.
#include <iterator>

#include "lang/rust/rust_words.h"
#include "lang/token_sets.h"

namespace {
constexpr Token end_tokens[] = {
    IDENTIFIER, '(', '[', '{', ATTRIBUTE, INNER_ATTRIBUTE, LIFETIME,
    // Items, their modifiers and the types that go on after their keyword.
    FN, STRUCT, ENUM, TRAIT, IMPL, TYPE, MOD, USE, CONST, STATIC, PUB, EXTERN,
    UNSAFE, ASYNC, DYN, WHERE, LET, MUT, REF, MOVE,
    // Statements and expressions that go on after their keyword.
    IF, ELSE, FOR, IN, WHILE, LOOP, MATCH, RETURN, AS,
};
constexpr Token start_tokens[] = {')', ']', '}', SEMICOLON};
constexpr BracketPair pairs[] = {{'{', '}'}, {'(', ')'}, {'[', ']'}};
}  // namespace

const TokenString no_end_tokens = boundary_tokens(end_tokens, rust_sources);
const TokenString no_start_tokens = boundary_tokens(start_tokens, rust_sources);
const BracketList brackets = bracket_pairs(pairs, rust_sources);
