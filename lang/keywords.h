// Sorted word tables searched by binary search, and the identifier hash.
// A front end turns a word into a Token with these, so that renaming an
// identifier never changes the token stream while keywords keep theirs.
#pragma once

#include <cstdint>

#include "tokens/token_array.h"

// One row of a word table.  Tables are sorted in ascending byte order of
// their words (a prefix before its extensions); a table out of order
// makes lookups fail silently.
struct KeywordRow {
    const char* kw_word;
    Token kw_token;  // 0: the word is dropped from the token stream
};

// The token of the row whose word equals word[0..len), or dflt.  Exact and
// case-sensitive; rows is at least 1.
Token lookup_word(const char* word, int len, const KeywordRow* table,
                  int rows, Token dflt);

// A Token from 1 to 253 for a word of len bytes, read unsigned.
Token idf_hash(const char* word, int len);
