// The bound of a pair's covered tokens from the windows it shares.
#include "batch/plan/min_bound.h"

#include <algorithm>

#include "batch/in_parallel.h"
#include "batch/plan/run_plan.h"

namespace {

// One file's windows: the distinct hashes, sorted, and per start the
// index of its hash among them; and per token the count of counted tokens
// before it, so that the counted tokens of any span are one difference.
struct FileWindows {
    std::vector<uint64_t> fw_keys;
    std::vector<uint32_t> fw_slot;      // per start
    std::vector<uint32_t> fw_counted;   // size + 1 entries
};

FileWindows file_windows(const FileTokens& f, const std::vector<TokenSpan>& common,
                         uint16_t window) {
    FileWindows w;
    std::vector<uint64_t> at = window_hashes_at(f.ft_tokens, window);
    w.fw_keys = at;
    std::sort(w.fw_keys.begin(), w.fw_keys.end());
    w.fw_keys.erase(std::unique(w.fw_keys.begin(), w.fw_keys.end()), w.fw_keys.end());
    w.fw_slot.resize(at.size());
    for (size_t i = 0; i < at.size(); ++i)
        w.fw_slot[i] = static_cast<uint32_t>(
            std::lower_bound(w.fw_keys.begin(), w.fw_keys.end(), at[i]) - w.fw_keys.begin());
    size_t n = f.ft_tokens.size();
    std::vector<char> not_counted(n, 0);
    for (const TokenSpan& s : common)
        for (uint32_t t = s.ts_from; t < s.ts_to && t < n; ++t)
            not_counted[t] = 1;
    w.fw_counted.assign(n + 1, 0);
    for (size_t t = 0; t < n; ++t)
        w.fw_counted[t + 1] = w.fw_counted[t] + (not_counted[t] ? 0 : 1);
    return w;
}

// Marks in x_shared (per key of x) and y_shared the keys both files hold.
void mark_shared(const FileWindows& x, const FileWindows& y, std::vector<char>* x_shared,
                 std::vector<char>* y_shared) {
    x_shared->assign(x.fw_keys.size(), 0);
    y_shared->assign(y.fw_keys.size(), 0);
    size_t i = 0, j = 0;
    while (i < x.fw_keys.size() && j < y.fw_keys.size()) {
        if (x.fw_keys[i] < y.fw_keys[j]) {
            ++i;
        } else if (y.fw_keys[j] < x.fw_keys[i]) {
            ++j;
        } else {
            (*x_shared)[i++] = 1;
            (*y_shared)[j++] = 1;
        }
    }
}

// The counted tokens of x under the union of its windows whose key is
// marked shared.
uint64_t covered_at_most(const FileWindows& x, const std::vector<char>& shared,
                         uint16_t window) {
    uint64_t total = 0;
    size_t from = 0, to = 0;   // the union's current stretch [from, to)
    for (size_t i = 0; i < x.fw_slot.size(); ++i) {
        if (!shared[x.fw_slot[i]])
            continue;
        if (i > to) {
            total += x.fw_counted[to] - x.fw_counted[from];
            from = i;
        }
        to = i + window;
    }
    total += x.fw_counted[to] - x.fw_counted[from];
    return total;
}

// As the report scores a pair (pair_merge): a division of the counts.
double score(uint64_t part, uint64_t whole) {
    return whole == 0 ? 0 : double(part) / double(whole);
}

}  // namespace

std::vector<std::pair<int, int>> pairs_that_can_reach(
    const BatchReport& report, const std::vector<FileTokens>& files,
    const std::vector<std::vector<TokenSpan>>& common,
    const std::vector<std::pair<int, int>>& pairs, uint16_t window, uint32_t run_tokens,
    const ScoreLimit& min, const ScoreLimit& fail_above, int jobs, std::vector<LeftOut>* left) {
    const std::vector<BatchFile>& bf = report.br_files;
    auto fits = [&](int a, int b) {
        uint64_t names = file_path(bf[a]).size() + file_path(bf[b]).size() + 2 + 2 * sizeof(char*);
        return uint64_t{bf[a].bf_tokens} + bf[b].bf_tokens <= run_tokens &&
               uint64_t{bf[a].bf_lines} + bf[b].bf_lines <= RUN_LINE_LIMIT &&
               names <= RUN_ARG_BYTES;
    };
    auto bounded = [&](const std::pair<int, int>& p) {
        return bf[p.first].bf_role != ROLE_BASE && bf[p.second].bf_role != ROLE_BASE &&
               fits(p.first, p.second);
    };
    // The windows of the files in a pair that is bounded, one file at a time.
    std::vector<char> needed(files.size(), 0);
    for (const auto& p : pairs)
        if (bounded(p))
            needed[p.first] = needed[p.second] = 1;
    static const std::vector<TokenSpan> none;
    std::vector<FileWindows> windows(files.size());
    in_parallel(files.size(), jobs, [&](size_t f) {
        if (needed[f])
            windows[f] = file_windows(files[f], f < common.size() ? common[f] : none, window);
    });
    std::vector<char> keep(pairs.size(), 1);
    std::vector<double> similarity_at_most(pairs.size()), coverage_at_most(pairs.size());
    // The pairs in slices, each slice on one thread with its own marks.
    const size_t slice = 256;
    size_t slices = (pairs.size() + slice - 1) / slice;
    in_parallel(slices, jobs, [&](size_t s) {
        std::vector<char> x_shared, y_shared;
        for (size_t k = s * slice; k < pairs.size() && k < (s + 1) * slice; ++k) {
            if (!bounded(pairs[k]))
                continue;
            int a = pairs[k].first, b = pairs[k].second;
            mark_shared(windows[a], windows[b], &x_shared, &y_shared);
            uint64_t ca = covered_at_most(windows[a], x_shared, window);
            uint64_t cb = covered_at_most(windows[b], y_shared, window);
            uint64_t ta = bf[a].bf_tokens, tb = bf[b].bf_tokens;
            double similarity = score(ca + cb, ta + tb);
            double coverage = std::max(score(ca, ta), score(cb, tb));
            bool can = !(limited_score(min, similarity, coverage) < min.sl_value);
            if (fail_above.sl_given)
                can = can || limited_score(fail_above, similarity, coverage) > fail_above.sl_value;
            keep[k] = can;
            similarity_at_most[k] = similarity;
            coverage_at_most[k] = coverage;
        }
    });
    std::vector<std::pair<int, int>> kept;
    for (size_t k = 0; k < pairs.size(); ++k) {
        if (keep[k])
            kept.push_back(pairs[k]);
        else
            left->push_back(LeftOut{pairs[k], similarity_at_most[k], coverage_at_most[k]});
    }
    return kept;
}
