// token_kind() of Rust (lang/token_kind.h): a word that the keyword table
// does not carry is a name; numbers, strings and characters are
// literals; a lifetime, an attribute and a raw name (r#match, which holds
// a "#") are neither.
#include "lang/rust/rust_words.h"
#include "lang/token_kind.h"

namespace {
constexpr CharClass name_head = class_of("A-Za-z_\x80-\xff");
constexpr CharClass name_tail = class_of("A-Za-z0-9_\x80-\xff");
}  // namespace

TokenKind token_kind(Token t, const char* text, int len) {
    if (t == STRING || t == CHARACTER || starts_number(text, len))
        return TOKEN_LITERAL;
    if (is_word(text, len, name_head, name_tail) &&
        find_keyword(rust_keywords, text, len, IDENTIFIER) == IDENTIFIER)
        return TOKEN_NAME;
    return TOKEN_OTHER;
}
