// Run boundaries of Java for the shared token-set code: a run does not
// end on a name, a number, an opening bracket, a modifier or a keyword
// that opens a declaration or a statement, nor begin on a closing
// bracket or a semicolon; braces, parentheses and square brackets are the
// bracket pairs of option -f.  Angle brackets are no pair: "<" and ">"
// are comparisons as often as they are type arguments.  The tokens are
// the named ones of lang/java/java_words.h, and every string is checked
// against what the scanner produces.
#include <iterator>

#include "lang/java/java_words.h"
#include "lang/token_sets.h"

namespace {
constexpr Token end_tokens[] = {
    IDENTIFIER, '(', '[', '{', ANNOTATION, ANNOTATION_TYPE,
    // Declarations and their modifiers.
    CLASS, INTERFACE, ENUM, RECORD, EXTENDS, IMPLEMENTS, PERMITS, THROWS,
    PUBLIC, PROTECTED, PRIVATE, STATIC, FINAL, ABSTRACT, SEALED, NATIVE,
    SYNCHRONIZED, TRANSIENT, VOLATILE, STRICTFP, IMPORT, PACKAGE,
    // Statements that go on after their keyword.
    IF, ELSE, FOR, WHILE, DO, SWITCH, CASE, DEFAULT, TRY, CATCH, FINALLY,
    NEW, RETURN, THROW, ASSERT, YIELD, INSTANCEOF,
};
constexpr Token start_tokens[] = {')', ']', '}', SEMICOLON};
constexpr BracketPair pairs[] = {{'{', '}'}, {'(', ')'}, {'[', ']'}};
}  // namespace

const TokenString no_end_tokens = boundary_tokens(end_tokens, java_sources);
const TokenString no_start_tokens = boundary_tokens(start_tokens, java_sources);
const BracketList brackets = bracket_pairs(pairs, java_sources);
