// Run boundaries of Modula-2 for the shared token-set code: BEGIN and END
// (also the tokens of the set braces) form a bracket pair beside
// parentheses and square brackets.  A run may not end on "@", on an
// opener or on a keyword that opens a construct or a declaration, and
// may not begin on a closer or on ';'.  The tokens are the named ones of
// lang/m2/m2_words.h, checked against what the scanner produces.
#include <iterator>

#include "lang/m2/m2_words.h"
#include "lang/token_sets.h"

namespace {

constexpr Token end_tokens[] = {IDENTIFIER, BEGIN, '(', '[', ARRAY, CASE, CONST,
                                EXIT, FOR, IF, LOOP, POINTER, PROCEDURE, RECORD,
                                REPEAT, RETURN, SET, TYPE, VAR, WHILE, WITH};
constexpr Token start_tokens[] = {END, ')', ']', SEMICOLON};
constexpr BracketPair pairs[] = {{BEGIN, END}, {'(', ')'}, {'[', ']'}};

}  // namespace

const TokenString no_end_tokens = boundary_tokens(end_tokens, m2_sources);
const TokenString no_start_tokens = boundary_tokens(start_tokens, m2_sources);
const BracketList brackets = bracket_pairs(pairs, m2_sources);
