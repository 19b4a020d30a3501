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

// The hash is (2h + c) mod 253 byte by byte, that is the sum of each byte
// times 2 to the power of the bytes after it, mod 253; so a group of
// bytes can be summed on its own and joined with a shift.  Words are
// taken eight bytes at a time, and the last one to eight bytes without a
// branch on their count: a loop of a byte at a time ends in a mispredicted
// branch at almost every word, and the dependent table load per byte that
// it replaces cost as much again.
//
// For the last n bytes of a word (1 to 8): which byte each of eight loads
// takes (min(k, n - 1), so nothing past the word is read) and which of
// them count.  Tables rather than comparisons, so that the compiler does
// not turn the loads back into a branch per byte.
struct TailTables {
    uint8_t tt_at[9][8];
    uint64_t tt_keep[9];
    constexpr TailTables() : tt_at(), tt_keep() {
        for (int n = 1; n <= 8; ++n)
            for (int k = 0; k < 8; ++k) {
                tt_at[n][k] = static_cast<uint8_t>(k < n ? k : n - 1);
                if (k < n)
                    tt_keep[n] |= uint64_t(0xFF) << (8 * k);
            }
    }
};
static constexpr TailTables tail_tables;

// Of the eight bytes from w on, the first n (1 to 8), each times 2 to the
// power of the bytes after it within those n.
static uint64_t group_sum(const unsigned char* w, int n) {
    const uint8_t* at = tail_tables.tt_at[n];
    uint64_t bytes = 0;
    for (int k = 0; k < 8; ++k)
        bytes |= uint64_t(w[at[k]]) << (8 * k);
    bytes &= tail_tables.tt_keep[n];
    uint64_t sum = 0;
    for (int k = 0; k < 8; ++k)
        sum += ((bytes >> (8 * k)) & 0xFF) << (7 - k);
    return sum >> (8 - n);
}

Token idf_hash(const char* word, int len) {
    if (len <= 0)
        return 1;
    const unsigned char* w = reinterpret_cast<const unsigned char*>(word);
    uint64_t h = 0;
    int i = 0;
    for (; len - i > 8; i += 8)
        h = ((h << 8) + group_sum(w + i, 8)) % 253;
    int n = len - i;
    h = ((h << n) + group_sum(w + i, n)) % 253;
    return static_cast<Token>(h + 1);
}
