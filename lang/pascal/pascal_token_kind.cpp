// token_kind() of Pascal (lang/token_kind.h): a word that the keyword
// table does not carry is a name in any letter case, so "BEGIN" against
// "begin" is no rename; numbers and strings are literals.
#include "lang/pascal/pascal_words.h"
#include "lang/token_kind.h"

namespace {
constexpr CharClass name_head = class_of("A-Za-z");
constexpr CharClass name_tail = class_of("A-Za-z0-9_");
}  // namespace

TokenKind token_kind(Token t, const char* text, int len) {
    if (t == STRING || (len > 0 && is_digit(static_cast<unsigned char>(text[0]))))
        return TOKEN_LITERAL;
    if (is_word(text, len, name_head, name_tail) &&
        find_keyword(pascal_keywords, text, len, IDENTIFIER) == IDENTIFIER)
        return TOKEN_NAME;
    return TOKEN_OTHER;
}
