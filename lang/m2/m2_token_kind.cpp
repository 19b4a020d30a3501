// token_kind() of Modula-2 (lang/token_kind.h): a word in neither word
// table is a name (standard identifiers keep tokens of their own, so they
// count as keywords); numbers, which begin with a digit, and strings are
// literals.
#include "lang/m2/m2_words.h"
#include "lang/token_kind.h"

namespace {
constexpr CharClass name_head = class_of("A-Za-z");
constexpr CharClass name_tail = class_of("A-Za-z0-9_");
}  // namespace

TokenKind token_kind(Token t, const char* text, int len) {
    if (t == STRING || (len > 0 && is_digit(static_cast<unsigned char>(text[0]))))
        return TOKEN_LITERAL;
    if (is_word(text, len, name_head, name_tail) &&
        find_keyword(m2_reserved_words, text, len, IDENTIFIER) == IDENTIFIER &&
        find_keyword(m2_standard_identifiers, text, len, IDENTIFIER) == IDENTIFIER)
        return TOKEN_NAME;
    return TOKEN_OTHER;
}
