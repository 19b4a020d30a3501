// token_kind() of Python (lang/token_kind.h): a word that the keyword
// table does not carry is a name; numbers and strings are literals.  A
// string over several lines, or an f-string, gives the span of its last
// match only (its closing quotes); its text is still a literal's.  The
// layout tokens stand for no text: the name after an INDENT is matched
// before it and handed over after it.
#include "lang/python/python_words.h"
#include "lang/token_kind.h"

namespace {
constexpr CharClass name_head = class_of("A-Za-z_\x80-\xff");
constexpr CharClass name_tail = class_of("A-Za-z0-9_\x80-\xff");
}  // namespace

TokenKind token_kind(Token t, const char* text, int len) {
    if (t == INDENT || t == DEDENT || t == NEWLINE)
        return TOKEN_LAYOUT;
    if (t == STRING || starts_number(text, len))
        return TOKEN_LITERAL;
    if (is_word(text, len, name_head, name_tail) &&
        find_keyword(python_keywords, text, len, IDENTIFIER) == IDENTIFIER)
        return TOKEN_NAME;
    return TOKEN_OTHER;
}
