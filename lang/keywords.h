// Sorted word tables searched by binary search, and the identifier hash.
// A front end turns a word into a Token with these, so that renaming an
// identifier never changes the token stream while keywords keep theirs.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tokens/token.h"

// One row of a word table.  Tables are sorted in ascending byte order of
// their words (a prefix before its extensions); a table out of order
// makes lookups fail silently.
struct KeywordRow {
    const char* kw_word;
    Token kw_token;  // 0: the word is dropped from the token stream
};

// Whether the words of rows[0..n) ascend strictly in byte order, as
// lookup_word() requires.  Every front end checks each of its tables with
// it in a static_assert, so a table out of order stops the build.
constexpr bool words_sorted(const KeywordRow* rows, size_t n) {
    for (size_t k = 1; k < n; ++k) {
        const char* a = rows[k - 1].kw_word;
        const char* b = rows[k].kw_word;
        while (*a != 0 && *a == *b) {
            ++a;
            ++b;
        }
        // The earlier word must be a proper prefix or smaller at the
        // first difference, compared as unsigned bytes.
        if (static_cast<unsigned char>(*a) >= static_cast<unsigned char>(*b))
            return false;
    }
    return true;
}

// The token of the row whose word equals word[0..len), or dflt.  Exact and
// case-sensitive; rows is at least 1.
Token lookup_word(const char* word, int len, const KeywordRow* table,
                  int rows, Token dflt);

// A Token from 1 to 253 for a word of len bytes, read unsigned.
Token idf_hash(const char* word, int len);
