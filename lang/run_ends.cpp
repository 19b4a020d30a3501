// Where a run that starts in one stretch of tokens may end, prepared once
// for the stretch (the questions are in lang/token_sets.h).  Relies on the
// token strings through may_end_run(), opener_pair() and closer_pair(), on
// the option counters, and on resize_storage(): when the tables cannot be
// had the answers come from trim_run_end() itself.
//
// Without -f a run from s may end at k when the token at s + k - 1 may end
// a run; that does not depend on s, so one array of the last such point at
// or before each index and one of the first at or after it answer every
// question.
//
// Under -f, with P(x) the count of every bracket pair over the tokens
// before index x (openers up, closers down), the run from s may end at k
// exactly when the token before s + k is a closer, P(s + k) equals P(s),
// and s + k is at most stop(s): the first closer at which some pair falls
// below its count at s, where balanced_prefix() gives up.  The points
// after a closer are kept sorted by (P, index), so that those with the P
// of s form one ascending range, searched by halving.
#include <algorithm>

#include "base/options.h"
#include "base/storage.h"
#include "lang/token_sets.h"

enum RunEndMode { RE_TRIM, RE_ENDS, RE_BALANCE };

static RunEndMode re_mode;
static const Token* re_tokens;
static int re_n;
static int re_pairs;

// RE_ENDS: re_prev[x] is the last k <= x and re_next[x] the first k >= x
// (k >= 1) at which the token before k may end a run; 0 when none.
static uint16_t* re_prev;
static uint16_t* re_next;
// RE_BALANCE: re_level[x * re_pairs + j] is P(x) of pair j; re_stop[s] is
// stop(s) (re_n when no pair falls); re_points the points after a closer,
// sorted by (P, index), re_point_count of them.
static int32_t* re_level;
static uint16_t* re_stop;
static uint16_t* re_points;
static int re_point_count;
static uint16_t* re_first_at;  // scratch of the stop search
static size_t re_room;         // positions the tables hold

template <typename T>
static bool grow(T** table, size_t count) {
    void* grown = resize_storage(*table, count * sizeof(T));
    if (grown == nullptr)
        return false;
    *table = static_cast<T*>(grown);
    return true;
}

static bool make_room(size_t positions) {
    if (positions <= re_room)
        return true;
    size_t pairs = static_cast<size_t>(std::max(re_pairs, 1));
    if (!grow(&re_prev, positions) || !grow(&re_next, positions) ||
        !grow(&re_level, positions * pairs) || !grow(&re_stop, positions) ||
        !grow(&re_points, positions) || !grow(&re_first_at, 2 * positions + 1))
        return false;
    re_room = positions;
    return true;
}

static void prepare_ends() {
    uint16_t last = 0;
    re_prev[0] = 0;
    for (int x = 1; x <= re_n; ++x) {
        if (may_end_run(re_tokens[x - 1]))
            last = static_cast<uint16_t>(x);
        re_prev[x] = last;
    }
    uint16_t first = 0;
    for (int x = re_n; x >= 1; --x) {
        if (may_end_run(re_tokens[x - 1]))
            first = static_cast<uint16_t>(x);
        re_next[x] = first;
    }
    re_next[0] = re_n >= 1 ? re_next[1] : 0;
}

static const int32_t* level(int x) { return re_level + x * re_pairs; }

// Order of the points: by P, then by index.
static bool before(const int32_t* level_a, int a, const int32_t* level_b,
                   int b) {
    for (int j = 0; j < re_pairs; ++j)
        if (level_a[j] != level_b[j])
            return level_a[j] < level_b[j];
    return a < b;
}

static void prepare_balance() {
    const int pairs = re_pairs;
    for (int j = 0; j < pairs; ++j)
        re_level[j] = 0;
    re_point_count = 0;
    for (int x = 0; x < re_n; ++x) {
        const int32_t* from = level(x);
        int32_t* to = re_level + (x + 1) * pairs;
        std::copy(from, from + pairs, to);
        int open = opener_pair(re_tokens[x]);
        if (open >= 0)
            ++to[open];
        int close = closer_pair(re_tokens[x]);
        if (close >= 0) {
            --to[close];
            re_points[re_point_count++] = static_cast<uint16_t>(x + 1);
        }
    }
    // stop(s) per pair: the first y >= s after which the pair's count is
    // one below its count at s (counts move by one, so that is the first
    // fall below it, and it happens at a closer of the pair).  Walking
    // backwards, re_first_at[v + re_n] is the first such y seen for the
    // count v.
    for (int s = 0; s < re_n; ++s)
        re_stop[s] = static_cast<uint16_t>(re_n);
    for (int j = 0; j < pairs; ++j) {
        std::fill(re_first_at, re_first_at + 2 * re_n + 1,
                  static_cast<uint16_t>(re_n));
        for (int y = re_n - 1; y >= 0; --y) {
            re_first_at[level(y + 1)[j] + re_n] = static_cast<uint16_t>(y);
            int below = level(y)[j] - 1 + re_n;
            if (below >= 0 && re_first_at[below] < re_stop[y])
                re_stop[y] = re_first_at[below];
        }
    }
    std::sort(re_points, re_points + re_point_count,
              [](uint16_t a, uint16_t b) { return before(level(a), a, level(b), b); });
}

bool prepare_run_ends(const Token* tokens, uint16_t n) {
    re_tokens = tokens;
    re_n = n;
    re_pairs = bracket_pair_count();
    re_mode = RE_TRIM;
    if (!make_room(static_cast<size_t>(n) + 1))
        return false;
    if (option_given('f')) {
        re_mode = RE_BALANCE;
        prepare_balance();
    } else {
        re_mode = RE_ENDS;
        prepare_ends();
    }
    return true;
}

// The first point of s's range (same P as s) that is at least `from`.
static const uint16_t* point_from(int s, int from) {
    const int32_t* key = level(s);
    return std::lower_bound(re_points, re_points + re_point_count, from,
                            [key](uint16_t point, int at) {
                                return before(level(point), point, key, at);
                            });
}

static bool same_level(int a, int b) {
    return std::equal(level(a), level(a) + re_pairs, level(b));
}

uint16_t run_end_at_most(uint16_t s, uint16_t len) {
    switch (re_mode) {
    case RE_ENDS: {
        int k = re_prev[s + len];
        return static_cast<uint16_t>(k > s ? k - s : 0);
    }
    case RE_BALANCE: {
        int last = std::min(s + len, int(re_stop[s]));
        const uint16_t* after = point_from(s, last + 1);
        if (after == re_points)
            return 0;
        int x = after[-1];
        return static_cast<uint16_t>(x > s && same_level(x, s) ? x - s : 0);
    }
    case RE_TRIM:
        break;
    }
    return trim_run_end(re_tokens + s, len);
}

uint16_t run_end_at_least(uint16_t s, uint16_t len) {
    if (len > re_n - s)
        return 0;
    switch (re_mode) {
    case RE_ENDS: {
        int k = re_next[s + len];
        return static_cast<uint16_t>(k != 0 ? k - s : 0);
    }
    case RE_BALANCE: {
        const uint16_t* at = point_from(s, s + len);
        if (at == re_points + re_point_count)
            return 0;
        int x = *at;
        return static_cast<uint16_t>(x <= re_stop[s] && same_level(x, s) ? x - s : 0);
    }
    case RE_TRIM:
        break;
    }
    return len;
}
