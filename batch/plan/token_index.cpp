// A window index over the files' tokens as the display gave them.
#include "batch/plan/token_index.h"

#include <algorithm>
#include <iterator>
#include <tuple>

#include "batch/in_parallel.h"

// A window's hash: a polynomial over the 16-bit tokens, 64 bits wide.
// Equal windows hash alike, so no sharing pair is ever missed; a
// collision only adds a pair that is run and found to share nothing (or,
// with a limit on sharing, can make a rare window count as common, the
// same in every run of the same files).
static constexpr uint64_t HASH_BASE = 0x9e3779b97f4a7c15ull;

// Calls at(i, hash) for the window of every start i, in order.
template <typename At>
static void roll_windows(const std::vector<DisplayToken>& t, uint16_t window, uint64_t power,
                         At at) {
    uint64_t h = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        if (i >= window)
            h -= power * (t[i - window] + 1u);
        h = h * HASH_BASE + (t[i] + 1u);
        if (i + 1 >= window)
            at(i + 1 - window, h);
    }
}

// The distinct window hashes of one file, sorted.
static std::vector<uint64_t> window_hashes(const std::vector<DisplayToken>& t, uint16_t window,
                                           uint64_t power) {
    std::vector<uint64_t> hashes;
    if (t.size() < window)
        return hashes;
    hashes.reserve(t.size() - window + 1);
    roll_windows(t, window, power, [&](size_t, uint64_t h) { hashes.push_back(h); });
    std::sort(hashes.begin(), hashes.end());
    hashes.erase(std::unique(hashes.begin(), hashes.end()), hashes.end());
    return hashes;
}

namespace {

// The files that hold one window.  A group of a common window pairs only
// class files with base files.
struct Group {
    std::vector<int> gr_files;    // sorted
    std::vector<char> gr_live;    // per file: the window holds a token outside common ones
    bool gr_base_only;

    bool operator<(const Group& o) const {
        return std::tie(gr_files, gr_live, gr_base_only) <
               std::tie(o.gr_files, o.gr_live, o.gr_base_only);
    }
    bool operator==(const Group& o) const {
        return gr_files == o.gr_files && gr_live == o.gr_live &&
               gr_base_only == o.gr_base_only;
    }
};

// A hash of what a group holds: equal groups hash alike.
uint64_t group_key(const Group& g) {
    uint64_t h = g.gr_base_only ? 1 : 0;
    for (size_t i = 0; i < g.gr_files.size(); ++i)
        h = (h ^ (uint64_t(uint32_t(g.gr_files[i])) << 1 | (g.gr_live[i] ? 1 : 0))) *
            HASH_BASE;
    return h >> 32;
}

struct Entry {
    uint64_t en_hash;
    int en_file;
};

// Whether the files e[from, to) (one window) belong to more than `limit`
// submissions; base files (-1) belong to none.
bool held_by_more(const std::vector<Entry>& e, size_t from, size_t to,
                  const std::vector<int>& submission_of, long limit) {
    if (limit <= 0 || to - from <= static_cast<size_t>(limit))
        return false;
    std::vector<int> held;
    held.reserve(to - from);
    for (size_t m = from; m < to; ++m)
        if (submission_of[e[m].en_file] >= 0)
            held.push_back(submission_of[e[m].en_file]);
    std::sort(held.begin(), held.end());
    return std::unique(held.begin(), held.end()) - held.begin() > limit;
}

// The buckets of a window index by the top bits of the hashes.
constexpr int BUCKET_BITS = 8;
constexpr size_t BUCKETS = size_t{1} << BUCKET_BITS;
using Buckets = std::vector<std::vector<Entry>>;

// Every (hash, file) goes to the bucket of the hash's top bits; the
// buckets are sorted apart, and each holds whole groups of equal hashes.
// The entries are most of the peak memory: the buckets are sized for
// an even spread of every window, so that a bucket seldom doubles as
// it fills, and the files are hashed a slice at a time, a quarter of
// them.  A slice is hashed on all threads, then the buckets filled
// from it on all threads: each file's sorted hashes hold each bucket's
// as one stretch.  (3,060 real files: 0.45 s when slices were of 30
// files and the buckets filled on one thread, 0.08 s this way.)
Buckets fill_buckets(const std::vector<FileTokens>& files, uint16_t window, uint64_t power,
                     int jobs) {
    Buckets buckets(BUCKETS);
    size_t windows = 0;
    for (const FileTokens& f : files)
        windows += f.ft_tokens.size() >= window ? f.ft_tokens.size() - window + 1 : 0;
    for (std::vector<Entry>& e : buckets)
        e.reserve(windows / buckets.size() + windows / (buckets.size() * 8) + 64);
    constexpr size_t SLICES = 4;
    const size_t slice = files.size() / SLICES + 1;
    std::vector<std::vector<uint64_t>> hashes(slice);
    // at[i * (BUCKETS + 1) + k]: where bucket k's hashes begin in those of
    // the slice's file i.
    std::vector<uint32_t> at(slice * (BUCKETS + 1));
    for (size_t first = 0; first < files.size(); first += slice) {
        size_t count = std::min(slice, files.size() - first);
        in_parallel(count, jobs, [&](size_t i) {
            hashes[i] = window_hashes(files[first + i].ft_tokens, window, power);
            uint32_t* from = &at[i * (BUCKETS + 1)];
            size_t h = 0;
            for (size_t k = 0; k < BUCKETS; ++k) {
                from[k] = static_cast<uint32_t>(h);
                while (h < hashes[i].size() && hashes[i][h] >> (64 - BUCKET_BITS) == k)
                    ++h;
            }
            from[BUCKETS] = static_cast<uint32_t>(h);
        });
        in_parallel(BUCKETS, jobs, [&](size_t k) {
            for (size_t i = 0; i < count; ++i)
                for (uint32_t h = at[i * (BUCKETS + 1) + k]; h < at[i * (BUCKETS + 1) + k + 1];
                     ++h)
                    buckets[k].push_back(Entry{hashes[i][h], static_cast<int>(first + i)});
        });
        for (size_t i = 0; i < count; ++i)
            std::vector<uint64_t>().swap(hashes[i]);
    }
    std::vector<std::vector<uint64_t>>().swap(hashes);
    std::vector<uint32_t>().swap(at);
    return buckets;
}

// Each bucket sorted; with a limit, its windows that too many
// submissions hold, in the order of their hashes, as the buckets are.
// Gives those windows of every bucket, sorted.
std::vector<uint64_t> sort_buckets(Buckets& buckets, const std::vector<int>& submission_of,
                                   long max_shared, int jobs) {
    std::vector<std::vector<uint64_t>> bucket_common(buckets.size());
    in_parallel(buckets.size(), jobs, [&](size_t k) {
        std::vector<Entry>& e = buckets[k];
        std::sort(e.begin(), e.end(), [](const Entry& a, const Entry& b) {
            return a.en_hash != b.en_hash ? a.en_hash < b.en_hash : a.en_file < b.en_file;
        });
        for (size_t i = 0; i < e.size();) {
            size_t j = i;
            while (j < e.size() && e[j].en_hash == e[i].en_hash)
                ++j;
            if (held_by_more(e, i, j, submission_of, max_shared))
                bucket_common[k].push_back(e[i].en_hash);
            i = j;
        }
    });
    std::vector<uint64_t> common;
    for (std::vector<uint64_t>& c : bucket_common)
        common.insert(common.end(), c.begin(), c.end());
    std::vector<std::vector<uint64_t>>().swap(bucket_common);
    return common;
}

// Most windows are not common: one bit of a filter by the hash's low
// bits tells so, where a search of the common hashes took 0.1 s of
// the index of 3,060 real files.
struct CommonWindows {
    std::vector<uint64_t> cw_hashes;   // sorted
    static constexpr int FILTER_BITS = 22;
    std::vector<uint64_t> cw_filter;

    explicit CommonWindows(std::vector<uint64_t> hashes)
        : cw_hashes(std::move(hashes)),
          cw_filter(cw_hashes.empty() ? 0 : (size_t{1} << FILTER_BITS) / 64, 0) {
        for (uint64_t h : cw_hashes) {
            uint64_t bit = h & ((uint64_t{1} << FILTER_BITS) - 1);
            cw_filter[bit / 64] |= uint64_t{1} << (bit % 64);
        }
    }
    bool empty() const { return cw_hashes.empty(); }
    bool holds(uint64_t h) const {
        if (cw_hashes.empty())
            return false;
        uint64_t bit = h & ((uint64_t{1} << FILTER_BITS) - 1);
        return (cw_filter[bit / 64] >> (bit % 64) & 1) != 0 &&
               std::binary_search(cw_hashes.begin(), cw_hashes.end(), h);
    }
};

// The tokens under common windows, file by file, and the windows that
// hold a token outside them: only such a window can put a counted
// token into a passage.  A passage counts only with tokens outside
// common windows on both sides, and a window of the passage over such
// a token is rare (every window over it is) and held by both files; so
// a pair of class files is kept when it shares a rare window that
// holds such a token of one file and one (maybe another) that holds
// such a token of the other.
// Fills common_tokens (one entry per file); gives per file its rare
// windows that lie inside common tokens only, sorted.
std::vector<std::vector<uint64_t>> dead_windows(const std::vector<FileTokens>& files,
                                                uint16_t window, uint64_t power,
                                                const CommonWindows& common, int jobs,
                                                std::vector<std::vector<TokenSpan>>* common_tokens) {
    common_tokens->assign(files.size(), {});
    std::vector<std::vector<uint64_t>> dead(files.size());   // rare windows inside common tokens
    if (!common.empty()) {
        in_parallel(files.size(), jobs, [&](size_t f) {
            std::vector<TokenSpan>& spans = (*common_tokens)[f];
            const std::vector<DisplayToken>& t = files[f].ft_tokens;
            if (t.size() < window)
                return;
            std::vector<uint64_t> at(t.size() - window + 1);
            roll_windows(t, window, power, [&](size_t i, uint64_t h) {
                at[i] = h;
                if (!common.holds(h))
                    return;
                uint32_t from = static_cast<uint32_t>(i), to = static_cast<uint32_t>(i + window);
                if (!spans.empty() && from <= spans.back().ts_to)
                    spans.back().ts_to = to;
                else
                    spans.push_back(TokenSpan{from, to});
            });
            // Windows wholly inside one common span; the rest are live.
            std::vector<uint64_t> live;
            size_t s = 0;
            for (size_t i = 0; i < at.size(); ++i) {
                while (s < spans.size() && spans[s].ts_to < i + window)
                    ++s;
                if (s < spans.size() && spans[s].ts_from <= i)
                    dead[f].push_back(at[i]);
                else
                    live.push_back(at[i]);
            }
            // A window dead at one place and live at another is live.
            // (Each list without repeats first: the difference of sorted
            // ranges counts them.)
            for (std::vector<uint64_t>* v : {&live, &dead[f]}) {
                std::sort(v->begin(), v->end());
                v->erase(std::unique(v->begin(), v->end()), v->end());
            }
            std::vector<uint64_t> only_dead;
            std::set_difference(dead[f].begin(), dead[f].end(), live.begin(), live.end(),
                                std::back_inserter(only_dead));
            dead[f] = std::move(only_dead);
        });
    }

    return dead;
}

// The groups of files that share a window, each sorted by file.  Many
// windows are shared by the same files (a template, a long copied
// passage): each distinct group is expanded once.
// Gives each bucket's groups; the buckets are let go.
std::vector<std::vector<Group>> bucket_groups_of(Buckets& buckets,
                                                 const std::vector<int>& submission_of,
                                                 const CommonWindows& common,
                                                 const std::vector<std::vector<uint64_t>>& dead,
                                                 int jobs) {
    std::vector<std::vector<Group>> bucket_groups(buckets.size());
    in_parallel(buckets.size(), jobs, [&](size_t k) {
        std::vector<Entry>& e = buckets[k];
        std::vector<Group>& groups = bucket_groups[k];
        for (size_t i = 0; i < e.size();) {
            size_t j = i;
            while (j < e.size() && e[j].en_hash == e[i].en_hash)
                ++j;
            bool common_window = common.holds(e[i].en_hash);
            bool with_base = false;
            for (size_t m = i; m < j && common_window && !with_base; ++m)
                with_base = submission_of[e[m].en_file] < 0;
            if (j - i > 1 && (!common_window || with_base)) {
                Group g{{}, {}, common_window};
                bool any_live = false;
                for (size_t m = i; m < j; ++m) {
                    const std::vector<uint64_t>& d = dead[e[m].en_file];
                    bool live = common_window ||
                                !std::binary_search(d.begin(), d.end(), e[m].en_hash);
                    g.gr_files.push_back(e[m].en_file);
                    g.gr_live.push_back(live);
                    any_live = any_live || live;
                }
                if (any_live)
                    groups.push_back(std::move(g));
            }
            i = j;
        }
        std::sort(groups.begin(), groups.end());
        groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
        std::vector<Entry>().swap(e);
    });
    return bucket_groups;
}

// A group in two buckets is kept once: the groups are dealt out again
// by a hash of what they hold and each share sorted on its own thread
// (one sort of them all took 0.1 s of the index of 3,060 real files).
std::vector<Group> distinct_groups(std::vector<std::vector<Group>> bucket_groups, int jobs) {
    size_t shares = bucket_groups.size();
    std::vector<std::vector<Group>> dealt(bucket_groups.size() * shares);
    in_parallel(bucket_groups.size(), jobs, [&](size_t k) {
        for (Group& g : bucket_groups[k])
            dealt[k * shares + group_key(g) % shares].push_back(std::move(g));
        std::vector<Group>().swap(bucket_groups[k]);
    });
    std::vector<std::vector<Group>> alike(shares);
    in_parallel(shares, jobs, [&](size_t j) {
        for (size_t k = 0; k < bucket_groups.size(); ++k) {
            std::vector<Group>& d = dealt[k * shares + j];
            std::move(d.begin(), d.end(), std::back_inserter(alike[j]));
            std::vector<Group>().swap(d);
        }
        std::sort(alike[j].begin(), alike[j].end());
        alike[j].erase(std::unique(alike[j].begin(), alike[j].end()), alike[j].end());
    });
    std::vector<std::vector<Group>>().swap(dealt);
    std::vector<std::vector<Group>>().swap(bucket_groups);
    std::vector<Group> groups;
    for (std::vector<Group>& a : alike)
        std::move(a.begin(), a.end(), std::back_inserter(groups));
    std::vector<std::vector<Group>>().swap(alike);
    return groups;
}

// The partners of each file a, from the groups it is in: marked once
// each, so that no pair list of every group's pairs is ever sorted.
// seen_for[b] & 1: a shares a window live in a; & 2: one live in b.
std::vector<std::pair<int, int>> sharing_partners(
    size_t file_count, const std::vector<Group>& groups, const std::vector<int>& submission_of,
    bool (*allowed)(int a, int b, const void* context), const void* context) {
    std::vector<std::pair<int, int>> pairs;
    std::vector<std::vector<uint32_t>> groups_of(file_count);
    for (size_t g = 0; g < groups.size(); ++g)
        for (int f : groups[g].gr_files)
            groups_of[f].push_back(static_cast<uint32_t>(g));
    std::vector<int> marked_for(file_count, -1);
    std::vector<uint8_t> seen(file_count, 0);
    std::vector<int> partners;
    for (size_t f = 0; f < file_count; ++f) {
        int a = static_cast<int>(f);
        bool a_base = submission_of[a] < 0;
        partners.clear();
        for (uint32_t g : groups_of[f]) {
            const Group& group = groups[g];
            auto from = std::upper_bound(group.gr_files.begin(), group.gr_files.end(), a);
            size_t self = static_cast<size_t>(from - group.gr_files.begin()) - 1;
            uint8_t a_live = group.gr_live[self] ? 1 : 0;
            for (auto b = from; b != group.gr_files.end(); ++b) {
                if (group.gr_base_only && a_base == (submission_of[*b] < 0))
                    continue;
                uint8_t mark = a_live | (group.gr_live[b - group.gr_files.begin()] ? 2 : 0);
                if (marked_for[*b] != a) {
                    marked_for[*b] = a;
                    seen[*b] = 0;
                    partners.push_back(*b);
                }
                seen[*b] |= mark;
            }
        }
        std::sort(partners.begin(), partners.end());
        for (int b : partners)
            if (seen[b] == 3 && allowed(a, b, context))
                pairs.emplace_back(a, b);
    }
    return pairs;
}

}  // namespace

WindowIndex index_windows(const std::vector<FileTokens>& files,
                          const std::vector<int>& submission_of, uint16_t window,
                          long max_shared, bool (*allowed)(int a, int b, const void* context),
                          const void* context, int jobs) {
    WindowIndex index;
    uint64_t power = 1;   // HASH_BASE^(window-1)
    for (unsigned k = 1; k < window; ++k)
        power *= HASH_BASE;
    Buckets buckets = fill_buckets(files, window, power, jobs);
    CommonWindows common(sort_buckets(buckets, submission_of, max_shared, jobs));
    std::vector<std::vector<uint64_t>> dead =
        dead_windows(files, window, power, common, jobs, &index.wi_common);
    std::vector<std::vector<Group>> bucket_groups =
        bucket_groups_of(buckets, submission_of, common, dead, jobs);
    std::vector<std::vector<uint64_t>>().swap(dead);
    std::vector<Group> groups = distinct_groups(std::move(bucket_groups), jobs);
    index.wi_pairs = sharing_partners(files.size(), groups, submission_of, allowed, context);
    return index;
}

std::vector<uint64_t> window_hashes_at(const std::vector<DisplayToken>& t, uint16_t window) {
    std::vector<uint64_t> at;
    if (window == 0 || t.size() < window)
        return at;
    uint64_t power = 1;
    for (unsigned k = 1; k < window; ++k)
        power *= HASH_BASE;
    at.reserve(t.size() - window + 1);
    roll_windows(t, window, power, [&](size_t, uint64_t h) { at.push_back(h); });
    return at;
}

std::vector<std::pair<int, int>> sharing_pairs(
    const std::vector<FileTokens>& files, uint16_t window,
    bool (*allowed)(int a, int b, const void* context), const void* context, int jobs) {
    std::vector<int> own(files.size());
    for (size_t f = 0; f < files.size(); ++f)
        own[f] = static_cast<int>(f);
    return index_windows(files, own, window, 0, allowed, context, jobs).wi_pairs;
}
