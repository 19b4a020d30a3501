// Run boundaries of Modula-2 for the shared token-set code: BEGIN and END
// ('{' and '}', also the tokens of the set braces) form a bracket pair
// beside parentheses and square brackets.  A run may not end on "@", on
// an opener or on a keyword that opens a construct or a declaration, and
// may not begin on a closer or on ';'.
#include <iterator>

#include "lang/m2/m2_words.h"
#include "lang/token_sets.h"

namespace {

constexpr Token end_tokens[] = {'@', TK_BEGIN, '(', '[', 'A', 'c', 'C', 'E', 'F', 'i', 'l',
                                'p', 'P', 'r', 'R', TK_RETURN, 's', 'T', 'v', 'w', 'W'};
constexpr Token start_tokens[] = {TK_END, ')', ']', ';'};
constexpr Token openers[] = {TK_BEGIN, '(', '['};
constexpr Token closers[] = {TK_END, ')', ']'};

static_assert(valid_token_string(end_tokens) && valid_token_string(start_tokens) &&
              valid_token_string(openers) && valid_token_string(closers));
static_assert(std::size(openers) == std::size(closers),
              "every opener needs its closer");

}  // namespace

const TokenString no_end_tokens{end_tokens};
const TokenString no_start_tokens{start_tokens};
const TokenString Openers{openers};
const TokenString Closers{closers};
