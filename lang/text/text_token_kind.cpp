// token_kind() of plain text (lang/token_kind.h): every token is a word,
// a literal when it begins with a digit, else a name.  Two words share a
// token only by their hash, so a changed word inside a passage is rare.
#include "lang/token_kind.h"

TokenKind token_kind(Token, const char* text, int len) {
    return len > 0 && is_digit(static_cast<unsigned char>(text[0])) ? TOKEN_LITERAL : TOKEN_NAME;
}
