// Token strings of a language with BEGIN/END, parentheses and brackets,
// for the tests of the shared token-set code.
#include "lang/token_sets.h"

namespace {
constexpr Token RETURN = 18;
constexpr Token end_tokens[] = {'@', '{', '(', '[', 'A', 'c', 'C', 'E', 'F', 'i', 'l',
                                'p', 'P', 'r', 'R', RETURN, 's', 'T', 'v', 'w', 'W'};
constexpr Token start_tokens[] = {'}', ')', ']', ';'};
constexpr BracketPair pairs[] = {{'{', '}'}, {'(', ')'}, {'[', ']'}};
}  // namespace

const TokenString no_end_tokens{end_tokens};
const TokenString no_start_tokens{start_tokens};
const BracketList brackets{pairs};
