// Run boundaries of C and C++ for the shared token-set code: a run does
// not end on a name, a number, an opening bracket or a keyword or
// directive that opens a statement or a declaration, nor begin on a
// closing bracket or a semicolon; braces, parentheses and square brackets
// are the bracket pairs of option -f.  The tokens are the named ones of
// lang/cpp/cpp_words.h, and every string is checked against what the
// scanner produces.
#include <iterator>

#include "lang/cpp/cpp_words.h"
#include "lang/token_sets.h"

namespace {
// The declaration words and the directives belong here by measurement:
// in five classes of 60 real files from gcc-12-source with 12 disguised
// copies each (bench/real_class.py --lang cpp --files 60 --copies 12,
// seeds 1 to 5), the class of seed 5 listed 34 unrelated pairs, the
// highest at 0.583, against 36 and 0.589 with the statement words alone;
// the other classes came out alike, and every copy at 1.000 either way.
constexpr Token end_tokens[] = {
    IDENTIFIER, '(', '[', '{',
    // Statements.
    IF, ELSE, FOR, WHILE, DO, SWITCH, CASE, DEFAULT, RETURN, GOTO, TRY,
    CATCH, THROW,
    // Declarations, and the words that begin them.
    STRUCT, UNION, ENUM, CLASS, NAMESPACE, TEMPLATE, TYPEDEF, USING,
    TYPENAME, STATIC, EXTERN, INLINE, CONST, CONSTEXPR, VIRTUAL, AUTO,
    VOID, CHAR, SHORT, INT, LONG, FLOAT, DOUBLE, SIGNED, UNSIGNED, BOOL,
    PUBLIC, PRIVATE, PROTECTED, OPERATOR,
    // Directives, but the one that closes.
    DEFINE, UNDEF, IF_DIRECTIVE, IFDEF, IFNDEF, ELIF, ELIFDEF, ELIFNDEF,
    ELSE_DIRECTIVE, LINE, ERROR, WARNING, PRAGMA, EMBED, DIRECTIVE_DEFAULT,
};
constexpr Token start_tokens[] = {')', ']', '}', SEMICOLON};
constexpr BracketPair pairs[] = {{'{', '}'}, {'(', ')'}, {'[', ']'}};
}  // namespace

const TokenString no_end_tokens = boundary_tokens(end_tokens, cpp_sources);
const TokenString no_start_tokens = boundary_tokens(start_tokens, cpp_sources);
const BracketList brackets = bracket_pairs(pairs, cpp_sources);
