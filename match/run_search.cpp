// Run search over token_array, reading forward_ref when it is present,
// and the run ends of the scanned file (lang/run_ends.cpp), prepared once
// per file.  Sums of an index and a size are formed in int, so nothing
// wraps; besides those tables and the list of positions that reach a
// partner under -e (below), only add_run() allocates.
#include "match/run_search.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "base/options.h"
#include "base/storage.h"
#include "lang/token_sets.h"
#include "match/forward_refs.h"
#include "match/run_store.h"
#include "tokens/token_array.h"

// The scanned file whose run ends are prepared, while compare_all() scans
// it against one partner after another; -1 when compare_file() must
// prepare them itself.
static int prepared_file = -1;

// same_after[p]: how many tokens from p on equal token_array[p] (at least
// 1), over all stored tokens; present while compare_all() runs, when it
// could be allocated.  Two windows whose first stretches of one token end
// at different places differ where the shorter one ends, which tells a
// candidate apart without comparing the window: on long stretches of one
// token, in two halves held apart by a token that may not end a run, the
// walk compared thousands of tokens per candidate (58,907 brackets in
// Pascal: 3 s).
static uint16_t* same_after = nullptr;

static void find_stretches() {
    const int stored = token_limit();
    same_after = static_cast<uint16_t*>(resize_storage(nullptr, stored * sizeof(uint16_t)));
    if (same_after == nullptr)
        return;
    for (int p = stored - 1; p >= 0; --p)
        same_after[p] = p + 1 < stored && token_array[p + 1] == token_array[p]
                            ? static_cast<uint16_t>(same_after[p + 1] + 1)
                            : 1;
}

// Under -e a scanned file is compared with each later file in turn, and
// at most of its positions the chain holds no window of the partner: a
// walk from there finds nothing.  The positions of the scanned file whose
// chain still reaches the partner, kept in order and shrunk as the
// partners move on, are the only ones scanned: 3,060 real Pascal files
// compared in 1,368 runs of 19 files on average took 26 s of processor
// time in all, 17 s this way.  Null when its storage cannot be had; every
// position is then scanned.
static uint16_t* reaching = nullptr;
static int reaching_count = 0;

// Whether a walk from s can meet an index of at least lo: a position
// whose chain ends before lo gives no run with a partner from lo on.
static bool may_reach(uint16_t s, uint16_t lo) {
    return forward_ref == nullptr || chain_reach(s) >= lo;
}

static void list_reaching(int f) {
    const Text* text = &text_table[f];
    reaching_count = 0;
    for (int s = text->tx_start; s + min_run_size <= text->tx_limit; ++s)
        if (forward_ref[s] != 0)
            reaching[reaching_count++] = static_cast<uint16_t>(s);
}

// compare_file(f, j, j + 1) over the listed positions of f, the positions
// that cannot reach j or a later file dropped from the list.  A position
// left out gives no run, so it would only have moved the scan on by one.
static void compare_listed(int f, int j) {
    uint16_t lo = text_table[j].tx_start;
    uint16_t hi = j + 1 < n_files ? text_table[j + 1].tx_start : token_limit();
    Text* text = &text_table[f];
    int next = text->tx_start;  // the scan does not stop before next
    int kept = 0;
    for (int k = 0; k < reaching_count; ++k) {
        uint16_t s = reaching[k];
        if (!may_reach(s, lo))
            continue;
        reaching[kept++] = s;
        if (s < next)
            continue;
        Text* partner = nullptr;
        uint16_t start = 0;
        uint16_t c = longest_match(text, s, lo, hi, &partner, &start);
        if (c != 0) {
            add_run(text, s, partner, start, c);
            next = s + c;
        }
    }
    reaching_count = kept;
}

void compare_all() {
    // The list first: a test that refuses the search's first request for
    // storage takes the path without it.
    if (option_given('e') && forward_ref != nullptr)
        reaching = static_cast<uint16_t*>(
            resize_storage(nullptr, size_t{token_limit()} * sizeof(uint16_t)));
    find_stretches();
    for (int f = 0; f < n_new_files; ++f) {
        const Text* text = &text_table[f];
        prepare_run_ends(token_array + text->tx_start,
                         static_cast<uint16_t>(text->tx_limit - text->tx_start));
        prepared_file = f;
        int a = option_given('S') ? n_new_files + 1
                : option_given('s') ? f + 1
                                    : f;
        if (option_given('e')) {
            if (reaching != nullptr)
                list_reaching(f);
            for (int j = a; j < n_files; ++j) {
                if (reaching != nullptr)
                    compare_listed(f, j);
                else
                    compare_file(f, j, j + 1);
            }
        } else if (a < n_files) {
            compare_file(f, a, n_files);
        }
    }
    prepared_file = -1;
    release_storage(same_after);
    same_after = nullptr;
    release_storage(reaching);
    reaching = nullptr;
}

void compare_file(int f, int a, int b) {
    if (prepared_file != f) {
        const Text* scanned = &text_table[f];
        prepare_run_ends(token_array + scanned->tx_start,
                         static_cast<uint16_t>(scanned->tx_limit - scanned->tx_start));
    }
    uint16_t lo = text_table[a].tx_start;
    uint16_t hi = b < n_files ? text_table[b].tx_start : token_limit();
    Text* text = &text_table[f];
    int s = text->tx_start;
    while (s + min_run_size <= text->tx_limit) {
        Text* partner = nullptr;
        uint16_t start = 0;
        uint16_t c = may_reach(static_cast<uint16_t>(s), lo)
                         ? longest_match(text, static_cast<uint16_t>(s), lo, hi, &partner, &start)
                         : 0;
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

// Candidates on the chain whose far token differs, before the walk looks
// for the next index whose far token agrees instead; and the least skip
// for which it goes on searching from the same position.  -r 1 on 59,999
// words of 51, where the far token is common, took 220 ms instead of 70
// when every later miss searched.
constexpr int FAR_MISSES_BEFORE_SEARCH = 32;
constexpr int SEARCH_WORTH = 1024;

// The first candidate of the walk from s at index `from` or later, the
// walk being at candidate i: on s's chain, or `from` itself when every
// index is a candidate.  A few steps along the chain first: a short skip
// (a candidate that overlaps in ordinary text) needs no chain layout.
static int candidate_from(uint16_t s, int i, int from) {
    if (forward_ref == nullptr)
        return from;
    for (int step = 0; step < 8 && i != 0; ++step) {
        if (i >= from)
            return i;
        i = forward_ref[i];
    }
    if (i == 0 || from > UINT16_MAX)
        return 0;
    return first_on_chain(s, static_cast<uint16_t>(from));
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
    const uint16_t at = static_cast<uint16_t>(s - text->tx_start);
    // A candidate's size is where the run may end at or before the end of
    // its match, so it only grows with the match.  No candidate gives more
    // than `reach`, the last place in the file where a run from s may end:
    // no walk when that is below a run, and none past a run of that size.
    // And a candidate is accepted exactly when it matches at least `w`
    // tokens, the first place where a run from s may end beyond the best
    // so far: the quick check is made that wide, which on a stretch where
    // no run may end, or only far off, rejects every candidate at once (it
    // took 20 s on 8,000 identifiers, and more than 120 s on 59,999, when
    // each candidate was extended and cut back to nothing).
    const int reach = run_end_at_most(at, static_cast<uint16_t>(end - s));
    if (reach < min_run_size)
        return 0;
    int w = run_end_at_least(at, static_cast<uint16_t>(min_run_size));
    if (w == 0)
        return 0;
    Text* q = text;  // holds the candidate; moves only forward
    int best = 0;
    // Candidates below lo are passed over by the walk whatever they hold,
    // so the walk starts at the first candidate of at least lo.
    int i = forward_ref != nullptr ? (s + 1 < lo ? first_on_chain(s, lo) : forward_ref[s])
                                   : std::max(s + 1, int(lo));
    int far_misses = 0;
    bool stay = false;  // i is already the next candidate
    for (;; i = stay ? i : forward_ref != nullptr ? forward_ref[i] : i + 1) {
        stay = false;
        // The skips below go straight to the next candidate that can hold
        // w tokens; the candidates they pass over could not.
        for (;;) {
            if (i == 0 || i >= hi)
                return static_cast<uint16_t>(best);
            if (i < s + w) {  // the two stretches would overlap
                i = candidate_from(s, i, s + w);
                continue;
            }
            while (q->tx_limit <= i)
                ++q;
            if (i + w > q->tx_limit) {  // no room in this file
                i = candidate_from(s, i, q->tx_limit);
                continue;
            }
            break;
        }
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
            while (q->tx_limit <= i)
                ++q;
            if (i + w > q->tx_limit)
                continue;
        }
        const int limit = q->tx_limit;
        // Where a long chain of equal windows meets a far token that few
        // of them hold (a run from s may end only past a long stretch of
        // one token), the chain is walked one failing candidate at a time;
        // after a few, the walk goes to the next index whose far token
        // agrees, as the byte search above does (26,000 openers twice over
        // in Java: 0.66 s before, with a failing candidate per position).
        if (forward_ref != nullptr && tokens[i + w - 1] != tokens[s + w - 1] &&
            ++far_misses > FAR_MISSES_BEFORE_SEARCH) {
            const Token* far = tokens + i + w;
            const Token* far_end = tokens + std::min(int(hi) + w - 1, stored);
            if (far >= far_end)
                return static_cast<uint16_t>(best);
            far = static_cast<const Token*>(
                std::memchr(far, tokens[s + w - 1], static_cast<size_t>(far_end - far)));
            if (far == nullptr)
                return static_cast<uint16_t>(best);
            int target = static_cast<int>(far - tokens) - (w - 1);
            // A search that skips little means the far token is common
            // here: the walk goes on one candidate at a time.
            far_misses = target - i < SEARCH_WORTH ? INT_MIN : 0;
            i = candidate_from(s, i, target);
            stay = true;
            continue;
        }
        if (same_after != nullptr) {
            // Stretches that end at different places, the shorter within
            // the window: the windows differ.  In the stretch of i, the
            // next index that may agree is the one whose stretch is as
            // long as s's, when i's is longer; else none before its end.
            const int e = same_after[s];
            const int f = same_after[i];
            if (e != f && std::min(e, f) < w) {
                i = candidate_from(s, i, f > e ? i + (f - e) : i + f);
                stay = true;
                continue;
            }
        }
        if (!same_window(tokens, s, i, w))
            continue;
        // The chunks stay within their files and apart: the first ends at
        // or before i.
        int n = extend_match(tokens, s, i, w, std::min({end - s, limit - i, i - s, reach}));
        int c = run_end_at_most(at, static_cast<uint16_t>(n));
        // Without the tables of lang/run_ends.cpp, w is only a lower bound
        // of where a run may end, and c can fall short of it.
        if (c < w)
            continue;
        best = c;
        *partner = q;
        *partner_start = static_cast<uint16_t>(i);
        if (best == reach)
            return static_cast<uint16_t>(best);
        w = run_end_at_least(at, static_cast<uint16_t>(best + 1));
        if (w == 0)
            return static_cast<uint16_t>(best);
    }
}
