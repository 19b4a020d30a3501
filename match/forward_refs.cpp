// Hashing of token windows into chains of forward references.  The hash
// is computed afresh at every entered position (no rolling update), with
// a signed 16-bit accumulator whose wrap-around is part of the function.
#include "match/forward_refs.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/options.h"
#include "base/storage.h"
#include "lang/token_sets.h"
#include "tokens/text_table.h"
#include "tokens/token_array.h"

uint16_t* forward_ref = nullptr;

// The pruned chains laid out as arrays, so that a walk that may start only
// at lo need not pass every earlier entry: under -e a new file is compared
// with each later file in turn, and the walk from a position to each of
// them went through every chain entry in the files between (538 small
// files with -r 1 -e -s: 300 s, nearly all of it there).  chain_order
// holds each chain's positions together, ascending; chain_slot[i] is where
// position i stands there (NO_SLOT for one on no chain) and chain_end[i]
// where its chain's entries end.  Absent when their storage cannot be had;
// first_on_chain() then walks.
static uint16_t* chain_order = nullptr;
static bool chains_tried;  // lay_out_chains() has run for these chains
static uint16_t* chain_slot = nullptr;
static uint16_t* chain_end = nullptr;
constexpr uint16_t NO_SLOT = 0xFFFF;

int hash_window(uint16_t j) {
    int16_t h = 0;
    const Token* t = token_array + j;
    for (int k = 0; k < min_run_size; ++k) {
        h = static_cast<int16_t>(static_cast<uint16_t>(2 * h + t[k]));
        if (h < 0) {
            h = static_cast<int16_t>(h % HASH_SIZE);
            if (h < 0)
                h = static_cast<int16_t>(h + HASH_SIZE);
        }
    }
    return h % HASH_SIZE;
}

// One step of hash_window without a branch.  The accumulator never stays
// negative, so between steps it lies in 0..32767 and w = 2h + t, wrapped
// to 16 bits, is what the reference computes before its test.  For a
// negative w, w + 3 * 10639 lies in -851..31916; adding 10639 when that
// is negative, then taking off 2 * 10639 and 10639 where they fit, leaves
// the remainder taken upward (0..10638), as the reference does with its
// truncating remainder and correction.  Written over plain 16-bit values
// so that a loop of steps over side-by-side windows compiles to vector
// code.
static inline uint16_t hash_step(uint16_t h, Token t) {
    int16_t w = static_cast<int16_t>(static_cast<uint16_t>(2 * h + t));
    int16_t r = static_cast<int16_t>(w + 3 * HASH_SIZE);
    r = static_cast<int16_t>(r < 0 ? r + HASH_SIZE : r);
    r = static_cast<int16_t>(r >= 2 * HASH_SIZE ? r - 2 * HASH_SIZE : r);
    r = static_cast<int16_t>(r >= HASH_SIZE ? r - HASH_SIZE : r);
    return static_cast<uint16_t>(w < 0 ? r : w);
}

// Windows hashed side by side: independent accumulators, so the steps do
// not wait on each other, and each step of 32 windows is a few vector
// instructions.  58,000 windows of 24 tokens: 4.3 ms one at a time with
// the reference's branch, 0.57 ms this way.
constexpr int HASH_LANES = 32;

#if defined(__SSE2__)
// The step written out for eight windows a register, four registers side
// by side.  For a negative v, x = ~v = 65535 - v (0 to 32767) and the
// remainder taken upward is v + 10639 (q + 1) with q = x / 10639, which
// is the upper half of x * 50463 shifted by 13 (50463 = 2^29 / 10639
// rounded up; exact for x below 2^16): a dozen instructions per register
// and step, where the compiler's code for hash_step takes four times as
// many (58,000 windows of 24 tokens: 0.40 ms against 0.57 ms).  Returns
// how many windows it hashed, a multiple of 32.
static int hash_vectors(const Token* t, int size, int count, uint16_t* hashes) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i ones = _mm_set1_epi16(-1);
    const __m128i one = _mm_set1_epi16(1);
    const __m128i reciprocal = _mm_set1_epi16(static_cast<short>(50463));
    const __m128i divisor = _mm_set1_epi16(HASH_SIZE);
    int k = 0;
    for (; k + HASH_LANES <= count; k += HASH_LANES) {
        __m128i h[4] = {zero, zero, zero, zero};
        for (int step = 0; step < size; ++step) {
            const Token* at = t + k + step;
            __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16));
            __m128i tokens[4] = {_mm_unpacklo_epi8(low, zero), _mm_unpackhi_epi8(low, zero),
                                 _mm_unpacklo_epi8(high, zero), _mm_unpackhi_epi8(high, zero)};
            for (int r = 0; r < 4; ++r) {
                __m128i v = _mm_add_epi16(_mm_slli_epi16(h[r], 1), tokens[r]);
                __m128i q = _mm_srli_epi16(_mm_mulhi_epu16(_mm_xor_si128(v, ones), reciprocal), 13);
                __m128i up = _mm_add_epi16(v, _mm_mullo_epi16(_mm_add_epi16(q, one), divisor));
                __m128i negative = _mm_srai_epi16(v, 15);
                h[r] = _mm_or_si128(_mm_and_si128(negative, up), _mm_andnot_si128(negative, v));
            }
        }
        alignas(16) uint16_t lanes[HASH_LANES];
        for (int r = 0; r < 4; ++r)
            _mm_store_si128(reinterpret_cast<__m128i*>(lanes + 8 * r), h[r]);
        for (int lane = 0; lane < HASH_LANES; ++lane)
            hashes[k + lane] = static_cast<uint16_t>(lanes[lane] % HASH_SIZE);
    }
    return k;
}
#endif

void hash_windows(uint16_t j, int count, uint16_t* hashes) {
    const Token* t = token_array + j;
    const int size = min_run_size;  // not reread after each store
    int k = 0;
#if defined(__SSE2__)
    k = hash_vectors(t, size, count, hashes);
#endif
    for (; k + HASH_LANES <= count; k += HASH_LANES) {
        uint16_t h[HASH_LANES] = {};
        for (int step = 0; step < size; ++step)
            for (int lane = 0; lane < HASH_LANES; ++lane)
                h[lane] = hash_step(h[lane], t[k + lane + step]);
        for (int lane = 0; lane < HASH_LANES; ++lane)
            hashes[k + lane] = static_cast<uint16_t>(h[lane] % HASH_SIZE);
    }
    for (; k < count; ++k) {
        uint16_t h = 0;
        for (int step = 0; step < size; ++step)
            h = hash_step(h, t[k + step]);
        hashes[k] = static_cast<uint16_t>(h % HASH_SIZE);
    }
}

uint16_t window_sample(uint16_t j) {
    return static_cast<uint16_t>(token_array[j] * 256 +
                                 token_array[j + min_run_size - 1]);
}

static void chain_windows(uint16_t* hash_table, uint16_t* window_hashes) {
    // Hashes of a block of windows at a time, also of those whose first
    // token may not start a run: hashing one more window costs less than
    // picking out the ones to hash.
    constexpr int BLOCK = 256;
    uint16_t hashes[BLOCK];
    for (int f = 0; f < n_files; ++f) {
        const Text& text = text_table[f];
        int last = text.tx_limit - min_run_size;  // last entered position
        for (int from = text.tx_start; from <= last; from += BLOCK) {
            int count = std::min(BLOCK, last - from + 1);
            hash_windows(static_cast<uint16_t>(from), count, hashes);
            for (int k = 0; k < count; ++k) {
                int j = from + k;
                if (!may_start_run(token_array[j]))
                    continue;
                uint16_t h = hashes[k];
                if (window_hashes != nullptr)
                    window_hashes[j] = h;
                if (hash_table[h] != 0)
                    forward_ref[hash_table[h]] = static_cast<uint16_t>(j);
                hash_table[h] = static_cast<uint16_t>(j);
            }
        }
    }
}

// Keeps in each chain only the windows that agree in first and last
// token.  i ascends, so the walk from i reads only raw links of later
// positions.
static void prune_chains(const uint64_t* has_later) {
    for (int i = 0; i + min_run_size < token_limit(); ++i) {
        if (has_later != nullptr && !(has_later[i / 64] >> (i % 64) & 1)) {
            forward_ref[i] = 0;  // nothing later agrees: the walk would end
            continue;
        }
        uint16_t sample = window_sample(static_cast<uint16_t>(i));
        uint16_t e = forward_ref[i];
        while (e != 0 && window_sample(e) != sample)
            e = forward_ref[e];
        forward_ref[i] = e;
    }
}

// Most windows of prose agree with no later one in hash and sample, and
// the pruning walk from each of them runs to the end of its bucket's chain
// through links anywhere in forward_ref: 0.9 ms of a 6.5 ms run on 59,000
// words.  One pass downwards over a bitmap of (hash, sample) pairs, mixed
// into MARK_BITS bits, tells which windows may have a later one that
// agrees; the others end their chain at once, and only those walk.  A
// collision in the bitmap costs a walk, never a wrong link.
constexpr int MARK_BITS = 20;

static uint64_t* mark_later_agreement(const uint16_t* window_hashes) {
    const int limit = token_limit();
    size_t mark_words = (size_t(1) << MARK_BITS) / 64;
    uint64_t* seen = static_cast<uint64_t*>(resize_storage(nullptr, mark_words * 8));
    uint64_t* later = static_cast<uint64_t*>(resize_storage(nullptr, (limit / 64 + 1) * 8));
    if (seen == nullptr || later == nullptr) {
        release_storage(seen);
        release_storage(later);
        return nullptr;
    }
    std::memset(seen, 0, mark_words * 8);
    std::memset(later, 0, (limit / 64 + 1) * 8);
    for (int j = limit - 1; j >= 0; --j) {
        if (window_hashes[j] == NO_SLOT)
            continue;
        uint64_t key = uint64_t(window_hashes[j]) << 16 | window_sample(static_cast<uint16_t>(j));
        uint64_t bit = (key * 0x9E3779B97F4A7C15u) >> (64 - MARK_BITS);
        uint64_t mask = uint64_t(1) << (bit % 64);
        if (seen[bit / 64] & mask)
            later[j / 64] |= uint64_t(1) << (j % 64);
        seen[bit / 64] |= mask;
    }
    release_storage(seen);
    return later;
}

static void release_chain_arrays() {
    release_storage(chain_order);
    release_storage(chain_slot);
    release_storage(chain_end);
    chain_order = chain_slot = chain_end = nullptr;
}

static void lay_out_chains() {
    size_t bytes = token_limit() * sizeof(uint16_t);
    chain_order = static_cast<uint16_t*>(resize_storage(nullptr, bytes));
    chain_slot = static_cast<uint16_t*>(resize_storage(nullptr, bytes));
    chain_end = static_cast<uint16_t*>(resize_storage(nullptr, bytes));
    if (chain_order == nullptr || chain_slot == nullptr || chain_end == nullptr) {
        release_chain_arrays();
        return;
    }
    std::memset(chain_slot, 0xFF, bytes);
    // Chains are disjoint and ascend, so the first member met going up is
    // the head of its chain.
    uint16_t used = 0;
    for (int i = 1; i < token_limit(); ++i) {
        if (chain_slot[i] != NO_SLOT || forward_ref[i] == 0)
            continue;
        uint16_t first = used;
        for (uint16_t e = static_cast<uint16_t>(i); e != 0; e = forward_ref[e]) {
            chain_slot[e] = used;
            chain_order[used++] = e;
        }
        for (uint16_t k = first; k < used; ++k)
            chain_end[chain_order[k]] = used;
    }
}

uint16_t first_on_chain(uint16_t s, uint16_t lo) {
    if (chain_order == nullptr && !chains_tried) {
        chains_tried = true;
        lay_out_chains();
    }
    if (chain_order == nullptr) {
        uint16_t e = forward_ref[s];
        while (e != 0 && e < lo)
            e = forward_ref[e];
        return e;
    }
    uint16_t slot = chain_slot[s];
    if (slot == NO_SLOT)
        return 0;
    const uint16_t* from = chain_order + slot + 1;
    const uint16_t* end = chain_order + chain_end[s];
    const uint16_t* at = std::lower_bound(from, end, lo);
    return at == end ? 0 : *at;
}

uint16_t chain_reach(uint16_t s) {
    if (forward_ref[s] == 0)
        return 0;
    if (chain_order == nullptr)
        return UINT16_MAX;
    return chain_order[chain_end[s] - 1];
}

void make_forward_refs() {
    uint16_t* hash_table = nullptr;
    if (!option_given('x')) {
        hash_table = static_cast<uint16_t*>(
            resize_storage(nullptr, HASH_SIZE * sizeof(uint16_t)));
        forward_ref = static_cast<uint16_t*>(
            resize_storage(nullptr, token_limit() * sizeof(uint16_t)));
    }
    if (hash_table == nullptr || forward_ref == nullptr) {
        release_storage(hash_table);
        release_storage(forward_ref);
        forward_ref = nullptr;
        std::printf(">>> Not enough memory for the hash tables, ");
        std::printf("this is going to take time!\n\n");
        return;
    }
    std::memset(hash_table, 0, HASH_SIZE * sizeof(uint16_t));
    std::memset(forward_ref, 0, token_limit() * sizeof(uint16_t));
    size_t bytes = token_limit() * sizeof(uint16_t);
    uint16_t* window_hashes = static_cast<uint16_t*>(resize_storage(nullptr, bytes));
    if (window_hashes != nullptr)
        std::memset(window_hashes, 0xFF, bytes);
    chain_windows(hash_table, window_hashes);
    release_storage(hash_table);
    uint64_t* has_later = nullptr;
    if (window_hashes != nullptr)
        has_later = mark_later_agreement(window_hashes);
    release_storage(window_hashes);
    prune_chains(has_later);
    release_storage(has_later);
    // A partner range that begins past the scanned file (-e, -S) makes a
    // walk start late in its chain often; so does the run search where a
    // run from the scan position may end only far off, and it lays the
    // chains out at its first long skip (first_on_chain() below): laid
    // out for every run they cost 0.8 ms of the 3.5 ms of 59,000 words of
    // prose, where no skip is long.
    chains_tried = option_given('e') || option_given('S');
    if (chains_tried)
        lay_out_chains();
}

void free_forward_refs() {
    release_chain_arrays();
    chains_tried = false;
    release_storage(forward_ref);
    forward_ref = nullptr;
}
