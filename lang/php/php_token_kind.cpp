// token_kind() of PHP (lang/token_kind.h): a variable ($name) is a name,
// and so is a word that the keyword table does not carry in any letter
// case; numbers, strings, heredoc and nowdoc and the
// text outside the tags are literals; an attribute is neither.
#include "lang/php/php_words.h"
#include "lang/token_kind.h"

namespace {
constexpr CharClass name_head = class_of("A-Za-z_\x80-\xff");
constexpr CharClass name_tail = class_of("A-Za-z0-9_\x80-\xff");
}  // namespace

TokenKind token_kind(Token t, const char* text, int len) {
    if (t == STRING || starts_number(text, len))
        return TOKEN_LITERAL;
    if (len > 1 && text[0] == '$' && is_word(text + 1, len - 1, name_head, name_tail))
        return TOKEN_NAME;
    if (is_word(text, len, name_head, name_tail) &&
        find_keyword(php_keywords, text, len, IDENTIFIER) == IDENTIFIER)
        return TOKEN_NAME;
    return TOKEN_OTHER;
}
