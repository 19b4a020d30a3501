// Run boundaries of Pascal for the shared token-set code: a run does not
// end on an identifier, a number or a keyword that opens something, nor
// begin on a closing parenthesis, an end or a semicolon; begin/end,
// parentheses and square brackets are the bracket pairs of option -f.
// The keyword tokens are those of lang/pascal/pascal_scanner.cpp.
#include <iterator>

#include "lang/token_sets.h"

namespace {
constexpr Token EXTERN = 5;
constexpr Token end_tokens[] = {
    '@',  // identifiers and numbers
    '{',  // begin
    '(', '[',
    'A',  // array
    'c',  // case
    'C',  // const
    '/',  // div
    EXTERN,
    'F',  // file
    'f',  // for
    'g',  // goto
    'i',  // if
    'l',  // label
    'P',  // packed
    'p',  // function, procedure
    'r',  // record
    'R',  // repeat
    's',  // set
    'T',  // type
    'v',  // var
    'w',  // while
    'W',  // with
};
// A closing square bracket may begin a run.
constexpr Token start_tokens[] = {')', '}', ';'};
constexpr Token openers[] = {'{', '(', '['};
constexpr Token closers[] = {'}', ')', ']'};
static_assert(valid_token_string(end_tokens));
static_assert(valid_token_string(start_tokens));
static_assert(valid_token_string(openers));
static_assert(valid_token_string(closers));
static_assert(std::size(openers) == std::size(closers),
              "every opener has its closer");
}  // namespace

const TokenString no_end_tokens{end_tokens};
const TokenString no_start_tokens{start_tokens};
const TokenString Openers{openers};
const TokenString Closers{closers};
