// Run boundaries of Lisp: a run never begins on a closing parenthesis or
// bracket and never ends on an opening one, and under -f the bracket
// balance pairs ( with ) and [ with ].  Read by lang/token_sets.cpp.
#include <iterator>

#include "lang/token_sets.h"

namespace {
constexpr Token end_tokens[] = {'(', '['};
constexpr Token start_tokens[] = {')', ']'};
constexpr Token openers[] = {'(', '['};
constexpr Token closers[] = {')', ']'};
static_assert(valid_token_string(end_tokens));
static_assert(valid_token_string(start_tokens));
static_assert(valid_token_string(openers));
static_assert(valid_token_string(closers));
static_assert(std::size(openers) == std::size(closers));
}  // namespace

const TokenString no_end_tokens{end_tokens};
const TokenString no_start_tokens{start_tokens};
const TokenString Openers{openers};
const TokenString Closers{closers};
