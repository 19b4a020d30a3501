// Run boundaries of Kotlin for the shared token-set code: a run does not
// end on a name, a number, an opening bracket, an annotation, a modifier
// or a keyword that opens a declaration or an expression that goes on,
// nor begin on a closing bracket or a semicolon; braces, parentheses and
// square brackets are the bracket pairs of option -f.  Angle brackets are
// no pair: "<" and ">" are comparisons as often as they are type
// arguments.  The tokens are the named ones of
// lang/kotlin/kotlin_words.h, and every string is checked against what
// the scanner produces.
#include "lang/kotlin/kotlin_words.h"
#include "lang/token_sets.h"

namespace {
constexpr Token end_tokens[] = {
    IDENTIFIER, '(', '[', '{', ANNOTATION,
    // Declarations and their modifiers.
    CLASS, INTERFACE, OBJECT, FUN, VAL, VAR, TYPEALIAS, CONSTRUCTOR, INIT, BY,
    ABSTRACT, ACTUAL, ANNOTATION_WORD, COMPANION, CONST, CROSSINLINE, DATA, ENUM,
    EXPECT, EXTERNAL, FINAL, INFIX, INLINE, INNER, INTERNAL, LATEINIT, NOINLINE,
    OPEN, OPERATOR, OUT, OVERRIDE, PRIVATE, PROTECTED, PUBLIC, REIFIED, SEALED,
    SUSPEND, TAILREC, VALUE, VARARG, PACKAGE,
    // Expressions that go on after their keyword.
    IF, ELSE, FOR, WHILE, DO, WHEN, TRY, CATCH, FINALLY, RETURN, THROW, IN, IS,
    AS,
};
constexpr Token start_tokens[] = {')', ']', '}', SEMICOLON};
constexpr BracketPair pairs[] = {{'{', '}'}, {'(', ')'}, {'[', ']'}};
}  // namespace

const TokenString no_end_tokens = boundary_tokens(end_tokens, kotlin_sources);
const TokenString no_start_tokens = boundary_tokens(start_tokens, kotlin_sources);
const BracketList brackets = bracket_pairs(pairs, kotlin_sources);
