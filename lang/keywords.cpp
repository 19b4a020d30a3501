// lookup_word() and idf_hash().  The search narrows to exactly one
// candidate row and compares it once more for equality, so it never
// probes outside the table.
#include "lang/keywords.h"

// Byte-wise comparison of word[0..len) with a NUL-terminated row word;
// negative, zero or positive like strcmp.
static int compare_word(const char* word, int len, const char* row) {
    for (int i = 0; i < len; ++i) {
        unsigned char a = static_cast<unsigned char>(word[i]);
        unsigned char b = static_cast<unsigned char>(row[i]);
        if (b == 0 || a != b)
            return b == 0 ? 1 : int(a) - int(b);
    }
    return row[len] == 0 ? 0 : -1;
}

Token lookup_word(const char* word, int len, const KeywordRow* table,
                  int rows, Token dflt) {
    int16_t lo = 0;
    int16_t hi = static_cast<int16_t>(rows - 1);
    while (lo < hi) {
        int16_t mid = static_cast<int16_t>((lo + hi) / 2);
        if (compare_word(word, len, table[mid].kw_word) <= 0)
            hi = mid;
        else
            lo = static_cast<int16_t>(mid + 1);
    }
    return compare_word(word, len, table[lo].kw_word) == 0 ? table[lo].kw_token
                                                            : dflt;
}

Token idf_hash(const char* word, int len) {
    unsigned h = 0;
    for (int i = 0; i < len; ++i)
        h = (2 * h + static_cast<unsigned char>(word[i])) % 253;
    return static_cast<Token>(h + 1);
}
