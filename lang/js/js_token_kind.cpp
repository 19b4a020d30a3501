// token_kind() of JavaScript and TypeScript (lang/token_kind.h): a word
// that gives "@" (a property's name after ".", a JSX tag or attribute
// name) or that no word table carries (a name hashed under -F) is a name,
// and so is a "#private" name; numbers, strings, template literals, JSX
// text and regular expressions are literals.
#include "lang/js/js_words.h"
#include "lang/token_kind.h"

namespace {
constexpr CharClass name_head = class_of("A-Za-z_$\\\x80-\xff");
constexpr CharClass name_tail = class_of("A-Za-z0-9_$\\\x80-\xff.:-");

bool carried(const char* text, int len) {
    return find_keyword(js_keywords, text, len, IDENTIFIER) != IDENTIFIER ||
           find_keyword(js_type_words, text, len, IDENTIFIER) != IDENTIFIER;
}
}  // namespace

TokenKind token_kind(Token t, const char* text, int len) {
    if (t == STRING || t == REGEX || starts_number(text, len))
        return TOKEN_LITERAL;
    if (len > 1 && text[0] == '#' && is_word(text + 1, len - 1, name_head, name_tail))
        return TOKEN_NAME;
    if (is_word(text, len, name_head, name_tail) && (t == IDENTIFIER || !carried(text, len)))
        return TOKEN_NAME;
    return TOKEN_OTHER;
}
