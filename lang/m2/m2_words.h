// The two word tables of the Modula-2 front end and the identifier
// classification over them, with the flag that keeps a module heading and
// its import lists out of the token stream.  Relies on lookup_word() and
// idf_hash() (lang/keywords.h) and on the matched text of the scanner.
#pragma once

#include "tokens/token.h"

// Set by scan_start(); cleared for good, within the file, by the first
// reserved word that carries a token.
extern bool before_first_keyword;

// Tokens of reserved words that other files of the front end name: the
// rule for END and the name after it emits TK_END without a lookup, and
// the run-boundary strings hold TK_BEGIN, TK_END and TK_RETURN.  The
// rows of reserved_words must carry the same values, which m2_words.cpp
// checks while it is compiled.
constexpr Token TK_BEGIN = '{';
constexpr Token TK_END = '}';
constexpr Token TK_RETURN = 18;

// The token of the identifier just matched (match_text, match_len), or 0
// for none: reserved words first, then, once the first keyword has been
// seen, the standard identifiers; any other identifier gives "@", or its
// hash when `hashing` is set.
Token classify_identifier(bool hashing);
