// token_kind() of Kotlin (lang/token_kind.h): a word that is no hard
// keyword, and that is no modifier or soft keyword where the scanner
// made one of it (its token then is the word's own), is a name, and so is
// a name in backquotes and a "$name" in a string; an annotation, which
// begins with "@", is not; numbers, strings and character literals are
// literals.
#include "lang/kotlin/kotlin_words.h"
#include "lang/token_kind.h"

namespace {
constexpr CharClass name_head = class_of("A-Za-z_\x80-\xff");
constexpr CharClass name_tail = class_of("A-Za-z0-9_\x80-\xff");
}  // namespace

TokenKind token_kind(Token t, const char* text, int len) {
    if (t == STRING || t == CHARACTER || starts_number(text, len))
        return TOKEN_LITERAL;
    if (len > 0 && (text[0] == '`' || (text[0] == '$' && len > 1)))
        return TOKEN_NAME;
    if (!is_word(text, len, name_head, name_tail) ||
        find_keyword(kotlin_keywords, text, len, IDENTIFIER) != IDENTIFIER)
        return TOKEN_OTHER;
    Token modifier = find_keyword(kotlin_modifiers, text, len, IDENTIFIER);
    Token soft = find_keyword(kotlin_soft, text, len, IDENTIFIER);
    if ((modifier != IDENTIFIER && t == modifier) || (soft != IDENTIFIER && t == soft))
        return TOKEN_OTHER;
    return TOKEN_NAME;
}
