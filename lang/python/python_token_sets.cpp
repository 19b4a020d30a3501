// Run boundaries of Python for the shared token-set code: a run does not
// end on a name, a number, an opening bracket, an INDENT or a keyword
// that opens a construct, nor on a DEDENT, which stands at the start of
// the next statement's line and would add that line to the run; nor does
// it begin on a closing bracket, a DEDENT or a statement end; brackets, braces and INDENT/DEDENT are the pairs of
// option -f.  The tokens are the named ones of lang/python/python_words.h,
// and every string is checked against what the scanner produces.
#include <iterator>

#include "lang/python/python_words.h"
#include "lang/token_sets.h"

namespace {
constexpr Token end_tokens[] = {
    IDENTIFIER, '(', '[', '{', INDENT, DEDENT, AT_SIGN, ASYNC, CLASS, DEF, ELIF, ELSE,
    EXCEPT, FINALLY, FOR, IF, LAMBDA, TRY, WHILE, WITH,
};
constexpr Token start_tokens[] = {')', ']', '}', DEDENT, NEWLINE};
constexpr BracketPair pairs[] = {{'(', ')'}, {'[', ']'}, {'{', '}'}, {INDENT, DEDENT}};
}  // namespace

const TokenString no_end_tokens = boundary_tokens(end_tokens, python_sources);
const TokenString no_start_tokens = boundary_tokens(start_tokens, python_sources);
const BracketList brackets = bracket_pairs(pairs, python_sources);
