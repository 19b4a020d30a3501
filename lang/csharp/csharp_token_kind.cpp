// token_kind() of C# (lang/token_kind.h): a word that the keyword table
// does not carry is a name, and so is a keyword written after "@"; a
// directive, which begins with "#", is not; numbers, strings and
// character literals are literals.
#include "lang/csharp/csharp_words.h"
#include "lang/token_kind.h"

namespace {
constexpr CharClass name_head = class_of("A-Za-z_\\\x80-\xff");
constexpr CharClass name_tail = class_of("A-Za-z0-9_\\\x80-\xff");
}  // namespace

TokenKind token_kind(Token t, const char* text, int len) {
    if (t == STRING || t == CHARACTER || starts_number(text, len))
        return TOKEN_LITERAL;
    if (len > 1 && text[0] == '@' && is_word(text + 1, len - 1, name_head, name_tail))
        return TOKEN_NAME;
    if (is_word(text, len, name_head, name_tail) &&
        find_keyword(csharp_keywords, text, len, IDENTIFIER) == IDENTIFIER)
        return TOKEN_NAME;
    return TOKEN_OTHER;
}
