// Run boundaries of Pascal for the shared token-set code: a run does not
// end on an identifier, a number or a keyword that opens something, nor
// begin on a closing parenthesis, an end or a semicolon; begin/end,
// parentheses and square brackets are the bracket pairs of option -f.
// The tokens are the named ones of lang/pascal/pascal_words.h, and every
// string is checked against what the scanner produces.
#include <iterator>

#include "lang/pascal/pascal_words.h"
#include "lang/token_sets.h"

namespace {
constexpr Token end_tokens[] = {
    IDENTIFIER, BEGIN, '(', '[', ARRAY, CASE, CONST, DIV, EXTERN, FILE_TYPE,
    FOR, GOTO, IF, LABEL, PACKED, ROUTINE, RECORD, REPEAT, SET, TYPE, VAR,
    WHILE, WITH,
};
// A closing square bracket may begin a run.
constexpr Token start_tokens[] = {')', END, SEMICOLON};
constexpr BracketPair pairs[] = {{BEGIN, END}, {'(', ')'}, {'[', ']'}};
}  // namespace

const TokenString no_end_tokens = boundary_tokens(end_tokens, pascal_sources);
const TokenString no_start_tokens = boundary_tokens(start_tokens, pascal_sources);
const BracketList brackets = bracket_pairs(pairs, pascal_sources);
