// Run search over token_array, reading forward_ref when it is present.
// Sums of an index and a size are formed in int, so nothing wraps; the
// search allocates nothing itself, only add_run() does.
#include "match/run_search.h"

#include <algorithm>
#include <cstring>

#include "base/options.h"
#include "lang/token_sets.h"
#include "match/forward_refs.h"
#include "match/run_store.h"
#include "tokens/token_array.h"

void compare_all() {
    for (int f = 0; f < n_new_files; ++f) {
        int a = option_given('S') ? n_new_files + 1
                : option_given('s') ? f + 1
                                    : f;
        if (option_given('e')) {
            for (int j = a; j < n_files; ++j)
                compare_file(f, j, j + 1);
        } else if (a < n_files) {
            compare_file(f, a, n_files);
        }
    }
}

void compare_file(int f, int a, int b) {
    uint16_t lo = text_table[a].tx_start;
    uint16_t hi = b < n_files ? text_table[b].tx_start : token_limit();
    Text* text = &text_table[f];
    int s = text->tx_start;
    while (s + min_run_size <= text->tx_limit) {
        Text* partner = nullptr;
        uint16_t start = 0;
        uint16_t c = longest_match(text, static_cast<uint16_t>(s), lo, hi,
                                   &partner, &start);
        if (c != 0) {
            add_run(text, static_cast<uint16_t>(s), partner, start, c);
            s += c;
        } else {
            ++s;
        }
    }
}

// True when the w tokens at s and at i agree.  The token at the far end
// is compared first: once a best exists it is the token just past the
// best, so a candidate that cannot beat the best fails at once.
// The first token is compared before the call: under -x most candidates
// that the byte search finds differ there (0.50 s of -x on 59,999 words of
// 400 went to memcmp calls that failed on their first byte).
static bool same_window(const Token* tokens, int s, int i, int w) {
    return tokens[s + w - 1] == tokens[i + w - 1] && tokens[s] == tokens[i] &&
           std::memcmp(tokens + s, tokens + i, static_cast<size_t>(w - 1)) == 0;
}

// How far the equal stretch at s and i extends from n on, up to limit.
static int extend_match(const Token* tokens, int s, int i, int n, int limit) {
    while (n + 8 <= limit) {
        uint64_t a, b;
        std::memcpy(&a, tokens + s + n, 8);
        std::memcpy(&b, tokens + i + n, 8);
        if (a != b)
            break;
        n += 8;
    }
    while (n < limit && tokens[s + n] == tokens[i + n])
        ++n;
    return n;
}

uint16_t longest_match(Text* text, uint16_t s, uint16_t lo, uint16_t hi,
                       Text** partner, uint16_t* partner_start) {
    const Token* tokens = token_array;
    // A run that begins with a token that may not start one is dropped
    // whatever it matches, so the walk over the partners, which under -x
    // visits every later position, is not started at all.
    if (!may_start_run(tokens[s]))
        return 0;
    const int end = text->tx_limit;
    const int stored = token_limit();
    Text* q = text;  // holds the candidate; moves only forward
    int best = 0;
    // Candidates below lo are passed over by the walk whatever they hold,
    // so the walk starts at the first candidate of at least lo.
    int i = forward_ref != nullptr ? (s + 1 < lo ? first_on_chain(s, lo) : forward_ref[s])
                                   : std::max(s + 1, int(lo));
    for (;; i = forward_ref != nullptr ? forward_ref[i] : i + 1) {
        if (i == 0 || i >= hi)
            return static_cast<uint16_t>(best);
        const int w = best > 0 ? best + 1 : min_run_size;
        // w only grows, so once the scanned file has no room for it no
        // later candidate can be accepted either.
        if (s + w - 1 >= end)
            return static_cast<uint16_t>(best);
        if (forward_ref == nullptr) {
            // Every later index is a candidate here; one whose token at
            // the far end of the window differs fails the quick check, so
            // the walk goes straight to the next one that agrees (a byte
            // search; -x on 59,999 words of 400: 4.8 s before, 0.35 s after).
            const Token* far = tokens + i + w - 1;
            const Token* far_end = tokens + std::min(int(hi) + w - 1, stored);
            if (far >= far_end)
                return static_cast<uint16_t>(best);
            far = static_cast<const Token*>(
                std::memchr(far, tokens[s + w - 1], static_cast<size_t>(far_end - far)));
            if (far == nullptr)
                return static_cast<uint16_t>(best);
            i = static_cast<int>(far - tokens) - (w - 1);
        }
        while (q->tx_limit <= i)
            ++q;
        const int limit = q->tx_limit;
        if (i + w - 1 >= limit || i <= s + w - 1)
            continue;
        if (!same_window(tokens, s, i, w))
            continue;
        // The chunks stay within their files and apart: the first ends at
        // or before i.
        int n = extend_match(tokens, s, i, w, std::min({end - s, limit - i, i - s}));
        int c = trim_run_end(tokens + s, static_cast<uint16_t>(n));
        if (c >= min_run_size && c > best) {
            best = c;
            *partner = q;
            *partner_start = static_cast<uint16_t>(i);
        }
    }
}
