// token_kind() of Lisp (lang/token_kind.h): every atom outside the word
// table is a name unless it reads as a number (a digit, or a sign or a
// dot and then a digit) or a "#" form ("#\a", "#x1F"), which are
// literals, as strings are.  A symbol may hold any atom byte, so no shape
// of a name is asked for.
#include "lang/lisp/lisp_words.h"
#include "lang/token_kind.h"

TokenKind token_kind(Token t, const char* text, int len) {
    if (t == STRING)
        return TOKEN_LITERAL;
    if (t != ATOM || len < 1)
        return TOKEN_OTHER;
    unsigned char c = static_cast<unsigned char>(text[0]);
    bool sign = c == '+' || c == '-' || c == '.';
    if (is_digit(c) || c == '#' ||
        (sign && len > 1 && is_digit(static_cast<unsigned char>(text[1]))))
        return TOKEN_LITERAL;
    return TOKEN_NAME;
}
