// What kind of source text a token stands for, which the spans program
// (driver/spans_main.cpp) prints beside each token so that tokalike-batch
// can tell a renamed name or a changed literal from a keyword spelled
// another way.  Every front end defines token_kind() in its folder
// (lang/<name>/<name>_token_kind.cpp) from its own word tables; the
// comparison programs never call it.
#pragma once

#include "base/token.h"
#include "lang/scan_rules.h"

enum TokenKind : char {
    TOKEN_NAME = 'n',     // a name that no word table carries
    TOKEN_LITERAL = 'l',  // a number, a string, a character
    TOKEN_OTHER = '-',    // a keyword, punctuation
    TOKEN_LAYOUT = ' ',   // stands for no text of its own (an indentation)
};

// The kind of token t, produced by a match of the len bytes at text (the
// last match of the token, for a token that several matches make; no
// bytes for one that came without a match).  TOKEN_LAYOUT depends on t
// alone: such a token may come out between a match and the token it
// made, which a front end holds back (Python's INDENT before the first
// name of a block).
TokenKind token_kind(Token t, const char* text, int len);

// Whether the len bytes are one word: a byte of head, then bytes of tail.
// A token whose text is more (END and the name after it in Modula-2) or
// other (a punctuation byte) is no name.
inline bool is_word(const char* text, int len, const CharClass& head, const CharClass& tail) {
    if (len < 1 || !head.cc_has[static_cast<unsigned char>(text[0])])
        return false;
    for (int i = 1; i < len; ++i)
        if (!tail.cc_has[static_cast<unsigned char>(text[i])])
            return false;
    return true;
}

inline bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }

// A number as C, Java and Python write one: a digit, or a dot and a digit.
inline bool starts_number(const char* text, int len) {
    if (len < 1)
        return false;
    unsigned char c = static_cast<unsigned char>(text[0]);
    return is_digit(c) || (c == '.' && len > 1 && is_digit(static_cast<unsigned char>(text[1])));
}
