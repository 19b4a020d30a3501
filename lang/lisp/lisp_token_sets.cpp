// Run boundaries of Lisp: a run never begins on a closing parenthesis or
// bracket and never ends on an opening one, and under -f the bracket
// balance pairs ( with ) and [ with ].  Read by lang/token_sets.cpp;
// checked against what the scanner produces (lang/lisp/lisp_words.h).
#include <iterator>

#include "lang/lisp/lisp_words.h"
#include "lang/token_sets.h"

namespace {
constexpr Token end_tokens[] = {'(', '['};
constexpr Token start_tokens[] = {')', ']'};
constexpr BracketPair pairs[] = {{'(', ')'}, {'[', ']'}};
}  // namespace

const TokenString no_end_tokens = boundary_tokens(end_tokens, lisp_sources);
const TokenString no_start_tokens = boundary_tokens(start_tokens, lisp_sources);
const BracketList brackets = bracket_pairs(pairs, lisp_sources);
