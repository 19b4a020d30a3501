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

// (2h + c) mod 253 for every h below 253 and every byte c: one load per
// byte instead of a division.
struct HashStep {
    uint8_t hs_next[2 * 252 + 255 + 1];
    constexpr HashStep() : hs_next() {
        for (unsigned v = 0; v < sizeof hs_next; ++v)
            hs_next[v] = static_cast<uint8_t>(v % 253);
    }
};
static constexpr HashStep hash_step;

Token idf_hash(const char* word, int len) {
    unsigned h = 0;
    for (int i = 0; i < len; ++i)
        h = hash_step.hs_next[2 * h + static_cast<unsigned char>(word[i])];
    return static_cast<Token>(h + 1);
}
