// A window index over the files' tokens as the display gave them.
#include "batch/token_index.h"

#include <algorithm>
#include <iterator>

#include "batch/in_parallel.h"

// A window's hash: a polynomial over the 16-bit tokens, 64 bits wide.
// Equal windows hash alike, so no sharing pair is ever missed; a
// collision only adds a pair that is run and found to share nothing.
static constexpr uint64_t HASH_BASE = 0x9e3779b97f4a7c15ull;

// The distinct window hashes of one file, sorted.
static std::vector<uint64_t> window_hashes(const std::vector<DisplayToken>& t, uint16_t window,
                                           uint64_t power) {
    std::vector<uint64_t> hashes;
    if (t.size() < window)
        return hashes;
    hashes.reserve(t.size() - window + 1);
    uint64_t h = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        if (i >= window)
            h -= power * (t[i - window] + 1u);
        h = h * HASH_BASE + (t[i] + 1u);
        if (i + 1 >= window)
            hashes.push_back(h);
    }
    std::sort(hashes.begin(), hashes.end());
    hashes.erase(std::unique(hashes.begin(), hashes.end()), hashes.end());
    return hashes;
}

std::vector<std::pair<int, int>> sharing_pairs(
    const std::vector<FileTokens>& files, uint16_t window,
    bool (*allowed)(int a, int b, const void* context), const void* context, int jobs) {
    uint64_t power = 1;   // HASH_BASE^(window-1)
    for (unsigned k = 1; k < window; ++k)
        power *= HASH_BASE;
    // Every (hash, file) goes to the bucket of the hash's top bits; the
    // buckets are sorted apart, and each holds whole groups of equal hashes.
    // The entries are most of the peak memory: the files are hashed a
    // slice at a time, and the buckets are sized for an even spread of
    // every window, so that a bucket seldom doubles as it fills.
    struct Entry {
        uint64_t en_hash;
        int en_file;
    };
    constexpr int BUCKET_BITS = 8;
    std::vector<std::vector<Entry>> buckets(size_t{1} << BUCKET_BITS);
    size_t windows = 0;
    for (const FileTokens& f : files)
        windows += f.ft_tokens.size() >= window ? f.ft_tokens.size() - window + 1 : 0;
    for (std::vector<Entry>& e : buckets)
        e.reserve(windows / buckets.size() + windows / (buckets.size() * 8) + 64);
    const size_t slice = 2 * static_cast<size_t>(jobs < 1 ? 1 : jobs);
    std::vector<std::vector<uint64_t>> hashes(slice);
    for (size_t first = 0; first < files.size(); first += slice) {
        size_t count = std::min(slice, files.size() - first);
        in_parallel(count, jobs, [&](size_t i) {
            hashes[i] = window_hashes(files[first + i].ft_tokens, window, power);
        });
        for (size_t i = 0; i < count; ++i) {
            for (uint64_t x : hashes[i])
                buckets[x >> (64 - BUCKET_BITS)].push_back(Entry{x, static_cast<int>(first + i)});
            std::vector<uint64_t>().swap(hashes[i]);
        }
    }
    std::vector<std::vector<uint64_t>>().swap(hashes);
    // The groups of files that share a window, each sorted by file.  Many
    // windows are shared by the same files (a template, a long copied
    // passage): each distinct group is expanded once.
    std::vector<std::vector<std::vector<int>>> bucket_groups(buckets.size());
    in_parallel(buckets.size(), jobs, [&](size_t k) {
        std::vector<Entry>& e = buckets[k];
        std::sort(e.begin(), e.end(), [](const Entry& a, const Entry& b) {
            return a.en_hash != b.en_hash ? a.en_hash < b.en_hash : a.en_file < b.en_file;
        });
        std::vector<std::vector<int>>& groups = bucket_groups[k];
        for (size_t i = 0; i < e.size();) {
            size_t j = i;
            while (j < e.size() && e[j].en_hash == e[i].en_hash)
                ++j;
            if (j - i > 1) {
                std::vector<int> g;
                for (size_t m = i; m < j; ++m)
                    g.push_back(e[m].en_file);
                groups.push_back(std::move(g));
            }
            i = j;
        }
        std::sort(groups.begin(), groups.end());
        groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
        std::vector<Entry>().swap(e);
    });
    std::vector<std::vector<int>> groups;
    for (std::vector<std::vector<int>>& g : bucket_groups)
        std::move(g.begin(), g.end(), std::back_inserter(groups));
    std::sort(groups.begin(), groups.end());
    groups.erase(std::unique(groups.begin(), groups.end()), groups.end());

    // The partners of each file a, from the groups it is in: marked once
    // each, so that no pair list of every group's pairs is ever sorted.
    std::vector<std::vector<uint32_t>> groups_of(files.size());
    for (size_t g = 0; g < groups.size(); ++g)
        for (int f : groups[g])
            groups_of[f].push_back(static_cast<uint32_t>(g));
    std::vector<std::pair<int, int>> pairs;
    std::vector<int> marked_for(files.size(), -1);
    std::vector<int> partners;
    for (size_t f = 0; f < files.size(); ++f) {
        int a = static_cast<int>(f);
        partners.clear();
        for (uint32_t g : groups_of[f]) {
            const std::vector<int>& members = groups[g];
            for (auto b = std::upper_bound(members.begin(), members.end(), a); b != members.end(); ++b)
                if (marked_for[*b] != a) {
                    marked_for[*b] = a;
                    partners.push_back(*b);
                }
        }
        std::sort(partners.begin(), partners.end());
        for (int b : partners)
            if (allowed(a, b, context))
                pairs.emplace_back(a, b);
    }
    return pairs;
}
