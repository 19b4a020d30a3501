// lookup_word() and idf_hash().  The search narrows to exactly one
// candidate row and compares it once more for equality, so it never
// probes outside the table.
#include "lang/keywords.h"

#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>

#include "lang/scan_input.h"
#endif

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
// taken eight bytes at a time, and the last one to eight bytes with two
// loads and one branch: a loop of a byte at a time ends in a mispredicted
// branch at almost every word, and the dependent table load per byte that
// it replaces cost as much again (idf_hash was a third of the text
// scanner's time that way).
//
// The bytes b0..b7 of an eight-byte group, b0 lowest, each times 2 to the
// power of the bytes after it in the group: 128, 64, ..., 1.  Two
// multiplications do it: the even bytes in 16-bit lanes times 2, 8, 32
// and 128 in reverse lane order sum up in the top lane, and so do the odd
// ones times 1, 4, 16 and 64; no lane reaches 2^16, so nothing carries.
static uint64_t weigh_group(uint64_t bytes) {
    constexpr uint64_t LANES = 0x00FF00FF00FF00FF;
    constexpr uint64_t EVEN = 2 | 8ull << 16 | 32ull << 32 | 128ull << 48;
    constexpr uint64_t ODD = 1 | 4ull << 16 | 16ull << 32 | 64ull << 48;
    return ((bytes & LANES) * EVEN >> 48) + ((bytes >> 8 & LANES) * ODD >> 48);
}

// Little-endian loads, so that byte k of the word is byte k of the value.
static uint64_t load_bytes(const unsigned char* w, int n) {
    uint64_t value = 0;
    for (int k = 0; k < n; ++k)
        value |= uint64_t(w[k]) << (8 * k);
    return value;
}

// The first n bytes from w (1 to 8) as a group, never reading past them:
// two overlapping loads of four bytes, or of single bytes below four (the
// first, the middle and the last, which covers 1 to 3).
static uint64_t word_tail(const unsigned char* w, int n) {
    if (n >= 4)
        return load_bytes(w, 4) | load_bytes(w + n - 4, 4) << (8 * (n - 4));
    return uint64_t(w[0]) | uint64_t(w[n >> 1]) << (8 * (n >> 1)) |
           uint64_t(w[n - 1]) << (8 * (n - 1));
}

#if defined(__SSE2__)
// Masks that keep the first n of sixteen bytes.
struct KeepTables {
    unsigned char kt_keep[17][16];
    constexpr KeepTables() : kt_keep() {
        for (int n = 0; n <= 16; ++n)
            for (int k = 0; k < n; ++k)
                kt_keep[n][k] = 0xFF;
    }
};
alignas(16) static constexpr KeepTables keep_tables{};

// The first n bytes (1 to 16) from w, each times 2 to the power of the
// bytes after it within those n, from one sixteen-byte load: the sixteen
// bytes widened to 16 bits and multiplied by 128, 64, ..., 1 in two
// halves (pmaddwd), the first half then worth 256 times more; the sum of
// all sixteen weights is exact in 32 bits.  The bytes w[n..16) must be
// readable; they do not count.
static uint64_t weigh_sixteen(const unsigned char* w, int n) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i weights = _mm_setr_epi16(128, 64, 32, 16, 8, 4, 2, 1);
    __m128i bytes = _mm_and_si128(
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(w)),
        _mm_load_si128(reinterpret_cast<const __m128i*>(keep_tables.kt_keep[n])));
    __m128i first = _mm_madd_epi16(_mm_unpacklo_epi8(bytes, zero), weights);
    __m128i second = _mm_madd_epi16(_mm_unpackhi_epi8(bytes, zero), weights);
    __m128i sum = _mm_add_epi32(_mm_slli_epi32(first, 8), second);
    sum = _mm_add_epi32(sum, _mm_shuffle_epi32(sum, 0x4E));
    sum = _mm_add_epi32(sum, _mm_shuffle_epi32(sum, 0xB1));
    return static_cast<uint32_t>(_mm_cvtsi128_si32(sum)) >> (16 - n);
}

// Words that the scanner matched lie in its buffer, which keeps
// SOURCE_SLACK (16) readable bytes past its data: sixteen bytes can be
// loaded from anywhere in a word there.  The text scanner's words cost 71
// instructions each the portable way, with a mispredicted branch for one
// word in two, and 56 without a branch this way (the scanner benchmark:
// 137 against 192 MB/s in one run).
static bool in_scan_buffer(const unsigned char* w, int len) {
    const SourceFile& sf = scan_in.si_src;
    uintptr_t from = reinterpret_cast<uintptr_t>(sf.sf_data);
    uintptr_t at = reinterpret_cast<uintptr_t>(w);
    return sf.sf_data != nullptr && at >= from && at + len <= from + sf.sf_end;
}
#endif

Token idf_hash(const char* word, int len) {
    if (len <= 0)
        return 1;
    const unsigned char* w = reinterpret_cast<const unsigned char*>(word);
    uint64_t h = 0;
    int i = 0;
#if defined(__SSE2__)
    static_assert(SOURCE_SLACK >= 16);
    if (in_scan_buffer(w, len)) {
        for (; len - i > 16; i += 16)
            h = ((h << 16) + weigh_sixteen(w + i, 16)) % 253;
        int n = len - i;
        h = ((h << n) + weigh_sixteen(w + i, n)) % 253;
        return static_cast<Token>(h + 1);
    }
#endif
    for (; len - i > 8; i += 8)
        h = ((h << 8) + weigh_group(load_bytes(w + i, 8))) % 253;
    int n = len - i;
    // The group weighs its bytes as if there were eight; the n that are
    // there are worth 2^(8 - n) less.
    h = ((h << n) + (weigh_group(word_tail(w + i, n)) >> (8 - n))) % 253;
    return static_cast<Token>(h + 1);
}
