// Pairs between class files are grouped by the connected parts of the
// graph they form.  A part that fits into one run is one run's worth
// (several small parts share a run: pairs across parts share no window,
// so comparing them finds nothing and costs little).  A part too large
// for one run is cut, in file order, into blocks of at most half a run,
// and each pair of blocks that holds a pair to compare is one run; so is
// each block on its own.  Pairs with base files are run apart, the base
// files on the old side, since old files are never scanned otherwise.
#include "batch/plan/run_plan.h"

#include <algorithm>
#include <numeric>


namespace {

struct Size {
    uint64_t tokens = 0;
    uint64_t lines = 0;
    uint64_t arg_bytes = 0;   // the names on the run's command line
    bool fits(uint64_t limit_tokens, uint64_t limit_lines,
              uint64_t limit_arg_bytes = RUN_ARG_BYTES) const {
        return tokens <= limit_tokens && lines <= limit_lines && arg_bytes <= limit_arg_bytes;
    }
    void add(const BatchFile& f) {
        tokens += f.bf_tokens;
        lines += f.bf_lines;
        // The kernel counts each argument's bytes, its terminating NUL and
        // its pointer against the limit.
        arg_bytes += file_path(f).size() + 1 + sizeof(char*);
    }
    void add(const Size& other) {
        tokens += other.tokens;
        lines += other.lines;
        arg_bytes += other.arg_bytes;
    }
};

// The most pairs a file may have on average for a part to be covered by
// sets of files instead of blocks.
constexpr uint64_t COVER_PAIRS_PER_FILE = 256;

struct Planner {
    const BatchReport& report;
    bool new_old_only;
    uint32_t run_tokens;      // the most tokens one run is given
    std::vector<Job> jobs;
    std::vector<std::pair<int, int>>* too_large;

    Size size_of(const std::vector<int>& files) const {
        Size s;
        for (int f : files)
            s.add(report.br_files[f]);
        return s;
    }

    // One run over files (any order given), split at the new/old border.
    void add_job(std::vector<int> files, bool cross, std::vector<int> old_side = {}) {
        std::sort(files.begin(), files.end());
        Job j{{}, {}, new_old_only || cross, false};
        if (cross) {
            j.jb_new = files;
            std::sort(old_side.begin(), old_side.end());
            j.jb_old = old_side;
        } else {
            for (int f : files)
                (report.br_files[f].bf_role == ROLE_NEW ? j.jb_new : j.jb_old).push_back(f);
            if (j.jb_new.empty() || (j.jb_new_old_only && j.jb_old.empty()))
                return;
        }
        jobs.push_back(std::move(j));
    }

    // The pairs of one connected part, files sorted.
    void plan_part(const std::vector<int>& files, const std::vector<std::pair<int, int>>& pairs) {
        std::vector<std::vector<int>> blocks;
        Size current;
        for (int f : files) {
            Size with = current;
            with.add(report.br_files[f]);
            if (blocks.empty() ||
                !with.fits(run_tokens / 2, RUN_LINE_LIMIT / 2, RUN_ARG_BYTES / 2)) {
                blocks.push_back({});
                current = Size{};
            }
            blocks.back().push_back(f);
            current.add(report.br_files[f]);
        }
        std::vector<int> block_of(report.br_files.size(), -1);
        for (size_t b = 0; b < blocks.size(); ++b)
            for (int f : blocks[b])
                block_of[f] = static_cast<int>(b);
        size_t n = blocks.size();
        std::vector<char> needed(n * n, 0);
        for (auto [a, b] : pairs) {
            size_t x = block_of[a], y = block_of[b];
            Size both = size_of({a, b});
            if (!both.fits(run_tokens, RUN_LINE_LIMIT))
                too_large->emplace_back(a, b);
            else
                needed[x * n + y] = 1;
        }
        size_t block_runs = 0;
        for (char c : needed)
            block_runs += c;
        // Pairs that are few among many files (code that shares little but
        // boilerplate) are covered by sets of files instead, when that
        // takes fewer runs.  A run's cost is mostly reading its files: one
        // of 32 files of 1,800 tokens took 4.5 ms for its 496 pairs, and as
        // much for one file against 31.
        // Growing a set visits every pair of each file put in it: at 550
        // pairs a file (10,000 generated files, nothing pruned) the cover
        // took 10 s to plan, more than it saved; at 180 (3,000 real files)
        // 1.2 s, for 4,500 runs instead of 20,100.
        if (pairs.size() <= COVER_PAIRS_PER_FILE * files.size()) {
            std::vector<std::vector<int>> sets = cover_sets(files, pairs);
            if (sets.size() < block_runs) {
                for (std::vector<int>& set : sets)
                    add_job(std::move(set), false);
                return;
            }
        }
        for (size_t x = 0; x < n; ++x) {
            if (needed[x * n + x])
                add_job(blocks[x], false);
            for (size_t y = x + 1; y < n; ++y) {
                if (!needed[x * n + y])
                    continue;
                std::vector<int> all = blocks[x];
                all.insert(all.end(), blocks[y].begin(), blocks[y].end());
                if (size_of(all).fits(run_tokens, RUN_LINE_LIMIT))
                    add_job(blocks[x], true, blocks[y]);
                else
                    pair_by_pair(blocks[x], blocks[y], pairs);
            }
        }
    }

    // Sets of files, each fitting one run, such that every pair that fits
    // a run lies in some set.  Each set grows from the file with the most
    // pairs left to cover, by the file with the most such pairs with the
    // set, while the set fits.  files is sorted, pairs sorted.
    std::vector<std::vector<int>> cover_sets(const std::vector<int>& files,
                                             const std::vector<std::pair<int, int>>& pairs) {
        size_t n = files.size();
        std::vector<std::vector<uint32_t>> edges_of(n);   // edge ids
        std::vector<std::pair<uint32_t, uint32_t>> edges;
        for (auto [a, b] : pairs) {
            if (!size_of({a, b}).fits(run_tokens, RUN_LINE_LIMIT))
                continue;
            uint32_t x = static_cast<uint32_t>(
                std::lower_bound(files.begin(), files.end(), a) - files.begin());
            uint32_t y = static_cast<uint32_t>(
                std::lower_bound(files.begin(), files.end(), b) - files.begin());
            edges_of[x].push_back(static_cast<uint32_t>(edges.size()));
            edges_of[y].push_back(static_cast<uint32_t>(edges.size()));
            edges.emplace_back(x, y);
        }
        std::vector<char> covered(edges.size(), 0), in_set(n, 0);
        std::vector<uint32_t> left(n);
        for (size_t v = 0; v < n; ++v)
            left[v] = static_cast<uint32_t>(edges_of[v].size());
        auto other = [&](uint32_t e, uint32_t v) {
            return edges[e].first == v ? edges[e].second : edges[e].first;
        };
        // A vertex's edges without the covered ones, dropped as they are met.
        auto uncovered = [&](uint32_t v) -> const std::vector<uint32_t>& {
            std::vector<uint32_t>& list = edges_of[v];
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [&](uint32_t e) { return covered[e] != 0; }),
                       list.end());
            return list;
        };
        // The files in reach of a growing set by their gain (the pairs they
        // have left with it), highest last; entries whose gain has moved on
        // are skipped when met.
        std::vector<int32_t> gain(n, 0);
        std::vector<std::vector<uint32_t>> by_gain(1);
        std::vector<uint32_t> touched;
        std::vector<std::vector<int>> sets;
        for (;;) {
            uint32_t seed = 0;
            for (uint32_t v = 1; v < n; ++v)
                if (left[v] > left[seed])
                    seed = v;
            if (n == 0 || left[seed] == 0)
                break;
            std::vector<uint32_t> members{seed};
            in_set[seed] = 1;
            Size size;
            size.add(report.br_files[files[seed]]);
            size_t top = 0;
            auto reach = [&](uint32_t v) {
                for (uint32_t e : uncovered(v)) {
                    uint32_t o = other(e, v);
                    if (in_set[o] || gain[o] < 0)
                        continue;
                    if (gain[o] == 0)
                        touched.push_back(o);
                    size_t g = static_cast<size_t>(++gain[o]);
                    if (g >= by_gain.size())
                        by_gain.resize(g + 1);
                    by_gain[g].push_back(o);
                    top = std::max(top, g);
                }
            };
            reach(seed);
            // A set that is nearly full refuses most files: after a few
            // refusals it is closed.
            int refused = 0;
            while (refused < 8 && top > 0) {
                if (by_gain[top].empty()) {
                    --top;
                    continue;
                }
                uint32_t v = by_gain[top].back();
                by_gain[top].pop_back();
                if (in_set[v] || gain[v] != static_cast<int32_t>(top))
                    continue;
                Size with = size;
                with.add(report.br_files[files[v]]);
                if (!with.fits(run_tokens, RUN_LINE_LIMIT)) {
                    gain[v] = -1;   // no room for it in this set
                    ++refused;
                    continue;
                }
                size = with;
                in_set[v] = 1;
                members.push_back(v);
                reach(v);
            }
            for (uint32_t v : touched)
                gain[v] = 0;
            touched.clear();
            for (std::vector<uint32_t>& b : by_gain)
                b.clear();
            std::vector<int> set;
            for (uint32_t v : members) {
                for (uint32_t e : uncovered(v)) {
                    uint32_t o = other(e, v);
                    if (in_set[o]) {
                        covered[e] = 1;
                        --left[v];
                        --left[o];
                    }
                }
                set.push_back(files[v]);
            }
            for (uint32_t v : members)
                in_set[v] = 0;
            sets.push_back(std::move(set));
        }
        return sets;
    }

    // Blocks too large together (one of them a single large file): each
    // file of the first block with as many partners of the second as fit.
    // pairs is sorted.
    void pair_by_pair(const std::vector<int>& first, const std::vector<int>& second,
                      const std::vector<std::pair<int, int>>& pairs) {
        for (int a : first) {
            std::vector<int> partners;
            auto from = std::lower_bound(pairs.begin(), pairs.end(), std::make_pair(a, 0));
            for (auto it = from; it != pairs.end() && it->first == a; ++it) {
                int y = it->second;
                if (std::binary_search(second.begin(), second.end(), y) &&
                    size_of({a, y}).fits(run_tokens, RUN_LINE_LIMIT))
                    partners.push_back(y);
            }
            pack_against({a}, partners);
        }
    }

    // Runs of scanned files `side` against the old-side files `partners`,
    // as many partners to a run as fit.
    void pack_against(const std::vector<int>& side, const std::vector<int>& partners,
                      bool base = false) {
        Size fixed = size_of(side);
        std::vector<int> group;
        Size s = fixed;
        for (int p : partners) {
            Size with = s;
            with.add(report.br_files[p]);
            if (!group.empty() && !with.fits(run_tokens, RUN_LINE_LIMIT)) {
                push_cross(side, group, base);
                group.clear();
                s = fixed;
            }
            group.push_back(p);
            s.add(report.br_files[p]);
        }
        if (!group.empty())
            push_cross(side, group, base);
    }

    void push_cross(const std::vector<int>& side, const std::vector<int>& old_side, bool base) {
        jobs.push_back(Job{side, old_side, true, base});
    }
};

// Union-find over the files, for the connected parts.
int find_root(std::vector<int>& parent, int x) {
    while (parent[x] != x)
        x = parent[x] = parent[parent[x]];
    return x;
}

}  // namespace

namespace {

// The class pairs: the files joined by pairs into connected parts; a part
// too large for one run is planned on its own (plan_part), the others
// packed together.
void plan_class_pairs(Planner& p, const std::vector<std::pair<int, int>>& class_pairs) {
    const std::vector<BatchFile>& files = p.report.br_files;
    std::vector<int> parent(files.size());
    std::iota(parent.begin(), parent.end(), 0);
    for (auto [a, b] : class_pairs)
        parent[find_root(parent, a)] = find_root(parent, b);
    std::vector<std::vector<int>> parts(files.size());
    std::vector<std::vector<std::pair<int, int>>> part_pairs(files.size());
    for (auto pr : class_pairs) {
        int r = find_root(parent, pr.first);
        part_pairs[r].push_back(pr);
    }
    for (size_t f = 0; f < files.size(); ++f)
        if (!part_pairs[find_root(parent, static_cast<int>(f))].empty())
            parts[find_root(parent, static_cast<int>(f))].push_back(static_cast<int>(f));

    // Parts that fit into one run, largest first, each into the first run
    // with room left.
    std::vector<int> small;
    for (size_t r = 0; r < files.size(); ++r) {
        if (parts[r].empty())
            continue;
        if (p.size_of(parts[r]).fits(p.run_tokens, RUN_LINE_LIMIT))
            small.push_back(static_cast<int>(r));
        else
            p.plan_part(parts[r], part_pairs[r]);
    }
    std::stable_sort(small.begin(), small.end(), [&](int x, int y) {
        return p.size_of(parts[x]).tokens > p.size_of(parts[y]).tokens;
    });
    std::vector<std::vector<int>> bins;
    std::vector<Size> bin_size;
    for (int r : small) {
        Size s = p.size_of(parts[r]);
        size_t b = 0;
        for (; b < bins.size(); ++b) {
            Size with = bin_size[b];
            with.add(s);
            if (with.fits(p.run_tokens, RUN_LINE_LIMIT))
                break;
        }
        if (b == bins.size()) {
            bins.push_back({});
            bin_size.push_back(Size{});
        }
        bins[b].insert(bins[b].end(), parts[r].begin(), parts[r].end());
        bin_size[b].add(s);
    }
    for (std::vector<int>& b : bins)
        p.add_job(b, false);
}

// Base pairs: the files that share a window with some base file, run
// against all base files (as many as fit beside them).
void plan_base_pairs(Planner& p, const std::vector<std::pair<int, int>>& base_pairs) {
    const std::vector<BatchFile>& files = p.report.br_files;
    std::vector<int> with_base, bases;
    for (auto [a, b] : base_pairs) {
        with_base.push_back(a);
        bases.push_back(b);
    }
    std::sort(with_base.begin(), with_base.end());
    with_base.erase(std::unique(with_base.begin(), with_base.end()), with_base.end());
    std::sort(bases.begin(), bases.end());
    bases.erase(std::unique(bases.begin(), bases.end()), bases.end());
    for (auto [a, b] : base_pairs)
        if (!p.size_of({a, b}).fits(p.run_tokens, RUN_LINE_LIMIT))
            p.too_large->emplace_back(a, b);
    Size base_size = p.size_of(bases);
    std::vector<int> side;
    Size s = base_size;
    for (int a : with_base) {
        Size alone = base_size;
        alone.add(files[a]);
        if (!alone.fits(p.run_tokens, RUN_LINE_LIMIT)) {
            // Not beside all base files at once: beside as many as fit.
            std::vector<int> partners;
            for (auto [x, y] : base_pairs)
                if (x == a && p.size_of({a, y}).fits(p.run_tokens, RUN_LINE_LIMIT))
                    partners.push_back(y);
            p.pack_against({a}, partners, true);
            continue;
        }
        Size with = s;
        with.add(files[a]);
        if (!with.fits(p.run_tokens, RUN_LINE_LIMIT)) {
            p.push_cross(side, bases, true);
            side.clear();
            s = base_size;
        }
        side.push_back(a);
        s.add(files[a]);
    }
    if (!side.empty())
        p.push_cross(side, bases, true);
}

}  // namespace

std::vector<Job> plan_jobs(const BatchReport& report,
                           const std::vector<std::pair<int, int>>& pairs, uint32_t run_tokens,
                           std::vector<std::pair<int, int>>* too_large) {
    Planner p{report, report.br_options.po_new_old_only, run_tokens, {}, too_large};
    std::vector<std::pair<int, int>> class_pairs, base_pairs;
    for (auto pr : pairs)
        (report.br_files[pr.second].bf_role == ROLE_BASE ? base_pairs : class_pairs).push_back(pr);
    plan_class_pairs(p, class_pairs);
    plan_base_pairs(p, base_pairs);
    std::sort(too_large->begin(), too_large->end());
    return p.jobs;
}
