// Scores count tokens, not run sizes: a file's covered tokens are those
// that some counted passage holds, each token once.  A run's heading gives
// only its lines and its size, so each run is first located in the two
// files' token lists (the display's tokens, line by line): the first
// start on its first line whose run of that size ends on its last line,
// reads the same in both files and holds no token of the scanned file
// that a larger run of the pair holds (the programs never give two runs
// those).  A passage that one file holds twice then covers the partner's
// tokens once, and no score can pass 1.
//
// A run between two files that both begin with the handed-out template
// often goes on a token or two past it, where the files agree by chance.
// So the tokens that a base run covers are taken out of every passage: a
// passage is base where base tokens cover it, and when what is left of it
// on either side is less than a run (-r), it is base as a whole.
// Likewise the tokens under windows that more than --max-shared
// submissions hold (the window index finds them) are taken out: a passage
// that is left with less than a run is shared as a whole.
#include "batch/score/pair_merge.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>

#include "batch/in_parallel.h"
#include "batch/pair_rule.h"

namespace {

// Pairs are collected here while runs come in, then moved to br_pairs.
// A pair that two runs compare (the plan may cover pairs by overlapping
// sets of files) is compared alike in both: the first run's passages are
// its passages.
struct PendingPair {
    int pp_run;
    std::vector<Passage> pp_passages;
};
std::map<std::pair<int, int>, PendingPair> pending;

// Tokens [from, to) of a file, or lines first to last.
struct Span {
    uint32_t from, to;
};

// The union of spans, sorted and with touching spans joined.
std::vector<Span> merged(std::vector<Span> spans) {
    std::sort(spans.begin(), spans.end(),
              [](const Span& a, const Span& b) { return a.from < b.from; });
    std::vector<Span> out;
    for (const Span& s : spans) {
        if (s.to <= s.from)
            continue;
        if (!out.empty() && s.from <= out.back().to)
            out.back().to = std::max(out.back().to, s.to);
        else
            out.push_back(s);
    }
    return out;
}

uint64_t length(const std::vector<Span>& union_of) {
    uint64_t total = 0;
    for (const Span& s : union_of)
        total += s.to - s.from;
    return total;
}

// The tokens of s that the union (merged) holds.
uint64_t overlap(const std::vector<Span>& union_of, Span s) {
    auto it = std::upper_bound(union_of.begin(), union_of.end(), s.from,
                               [](uint32_t x, const Span& g) { return x < g.to; });
    uint64_t total = 0;
    for (; it != union_of.end() && it->from < s.to; ++it)
        total += std::min(it->to, s.to) - std::max(it->from, s.from);
    return total;
}

// The tokens of a that b holds, both merged.
uint64_t overlap(const std::vector<Span>& a, const std::vector<Span>& b) {
    uint64_t total = 0;
    for (const Span& s : a)
        total += overlap(b, s);
    return total;
}

// The starts a run of n tokens may have in f when it begins on line first
// and ends on line last: [*lo, *hi).
void run_starts(const FileTokens& f, uint32_t first, uint32_t last, uint32_t n,
                uint32_t* lo, uint32_t* hi) {
    uint32_t first_from, first_to, last_from, last_to;
    line_tokens(f, first, first, &first_from, &first_to);
    line_tokens(f, last, last, &last_from, &last_to);
    *lo = std::max(first_from, last_from + 1 > n ? last_from + 1 - n : 0u);
    *hi = last_to >= n ? std::min(first_to, last_to - n + 1) : 0;
    if (*hi < *lo)
        *hi = *lo;
}

// Locates the runs between one pair of files, x the scanned one.  The
// programs never give two runs of a pair the same tokens of the scanned
// file, so a run is placed at the first start that reads the same in both
// files and holds no token already given to a run of the pair; runs are
// placed largest first.  Lines of code hold a few tokens, and every pair
// of starts is tried; a paragraph of prose can be one line of thousands,
// and then the starts are found through an index of the partner's windows.
struct PairLocator {
    const FileTokens& pl_x;
    const FileTokens& pl_y;
    uint32_t pl_window;                  // the smallest run of the pair
    std::vector<Span> pl_taken;          // tokens of x given to a run, merged
    bool pl_indexed = false;
    std::unordered_map<uint64_t, std::vector<uint32_t>> pl_y_starts;   // by window hash
    std::vector<std::pair<uint32_t, uint64_t>> pl_x_hits;   // starts in x whose window y has

    // The first start from i on whose n tokens hold no taken token.
    uint32_t free_from(uint32_t i, uint32_t n) const {
        auto it = std::upper_bound(pl_taken.begin(), pl_taken.end(), i,
                                   [](uint32_t v, const Span& s) { return v < s.to; });
        while (it != pl_taken.end() && it->from < i + n) {
            i = it->to;
            ++it;
        }
        return i;
    }

    void take(Span s) {
        pl_taken.push_back(s);
        pl_taken = merged(std::move(pl_taken));
    }

    bool same(uint32_t i, uint32_t j, uint32_t n) const {
        return std::equal(pl_x.ft_tokens.begin() + i, pl_x.ft_tokens.begin() + i + n,
                          pl_y.ft_tokens.begin() + j);
    }

    void build_index() {
        pl_indexed = true;
        // The window index's own hash (token_index.h); equal windows
        // hash alike, and every start found is checked token by token.
        // No run is longer than one run's tokens, a 16-bit count.
        if (pl_window > UINT16_MAX)
            return;
        uint16_t w = static_cast<uint16_t>(pl_window);
        std::vector<uint64_t> y_hashes = window_hashes_at(pl_y.ft_tokens, w);
        for (uint32_t j = 0; j < y_hashes.size(); ++j)
            pl_y_starts[y_hashes[j]].push_back(j);
        if (y_hashes.empty())
            return;
        std::vector<uint64_t> x_hashes = window_hashes_at(pl_x.ft_tokens, w);
        for (uint32_t i = 0; i < x_hashes.size(); ++i)
            if (pl_y_starts.count(x_hashes[i]))
                pl_x_hits.emplace_back(i, x_hashes[i]);
    }

    // Where a run of n tokens from line xf to xl of x and from line yf to
    // yl of y lies; false when no start fits (a file changed since its
    // tokens were read), with the starts of its first lines instead.
    bool locate(uint16_t xf, uint16_t xl, uint16_t yf, uint16_t yl, uint32_t n,
                uint32_t* at_x, uint32_t* at_y) {
        uint32_t x_lo, x_hi, y_lo, y_hi;
        run_starts(pl_x, xf, xl, n, &x_lo, &x_hi);
        run_starts(pl_y, yf, yl, n, &y_lo, &y_hi);
        *at_x = x_lo;
        *at_y = y_lo;
        if (x_lo == x_hi || y_lo == y_hi || n == 0)
            return false;
        bool found = false;
        if (uint64_t{x_hi - x_lo} * (y_hi - y_lo) <= 4096) {
            for (uint32_t i = free_from(x_lo, n); !found && i < x_hi; i = free_from(i + 1, n))
                for (uint32_t j = y_lo; !found && j < y_hi; ++j)
                    if (same(i, j, n)) {
                        *at_x = i;
                        *at_y = j;
                        found = true;
                    }
        } else {
            if (!pl_indexed)
                build_index();
            auto hit = std::lower_bound(pl_x_hits.begin(), pl_x_hits.end(),
                                        std::make_pair(x_lo, uint64_t{0}));
            while (!found && hit != pl_x_hits.end() && hit->first < x_hi) {
                uint32_t i = free_from(hit->first, n);
                if (i != hit->first) {   // taken: on past what is taken
                    hit = std::lower_bound(hit, pl_x_hits.end(), std::make_pair(i, uint64_t{0}));
                    continue;
                }
                const std::vector<uint32_t>& starts = pl_y_starts[hit->second];
                for (auto j = std::lower_bound(starts.begin(), starts.end(), y_lo);
                     !found && j != starts.end() && *j < y_hi; ++j)
                    if (same(i, *j, n)) {
                        *at_x = i;
                        *at_y = *j;
                        found = true;
                    }
                ++hit;
            }
        }
        if (found)
            take(Span{*at_x, *at_x + n});
        return found;
    }
};

// The tokens [at, at + n) of a file of `size` tokens, kept inside it.
Span tokens_at(uint32_t at, uint32_t n, size_t size) {
    uint32_t end = static_cast<uint32_t>(std::min<uint64_t>(uint64_t{at} + n, size));
    return Span{std::min(at, end), end};
}

// The ranking of pairs of files and of submissions alike: most similar
// first, then by coverage, then by the tokens covered on both sides; a
// tie keeps the order the pairs were found in (the sort is stable).
struct Rank {
    double rk_similarity;
    double rk_coverage;
    uint64_t rk_covered;

    bool ranks_before(const Rank& o) const {
        if (rk_similarity != o.rk_similarity)
            return rk_similarity > o.rk_similarity;
        if (rk_coverage != o.rk_coverage)
            return rk_coverage > o.rk_coverage;
        return rk_covered > o.rk_covered;
    }
};

Rank rank_of(const PairReport& p) {
    return Rank{p.pr_similarity, p.pr_coverage, uint64_t{p.pr_covered[0]} + p.pr_covered[1]};
}

Rank rank_of(const SubmissionPair& s) {
    return Rank{s.sp_similarity, s.sp_coverage, s.sp_covered[0] + s.sp_covered[1]};
}

double score(uint64_t part, uint64_t whole) {
    return whole == 0 ? 0 : double(part) / double(whole);
}

}  // namespace

void add_run_headings(BatchReport* report, const std::vector<int>& pass_files,
                      const ParsedRun& run, int run_index) {
    for (const Heading& h : run.pr_headings) {
        int a = pass_files[h.hd_file[0]], b = pass_files[h.hd_file[1]];
        if (a < 0 || b < 0)
            continue;
        bool base_a = report->br_files[a].bf_role == ROLE_BASE;
        bool base_b = report->br_files[b].bf_role == ROLE_BASE;
        if (base_a != base_b) {
            int side = base_a ? 1 : 0;
            report->br_base_runs.push_back(BaseRun{
                base_a ? b : a, base_a ? a : b, h.hd_first[side], h.hd_last[side],
                h.hd_first[1 - side], h.hd_last[1 - side], h.hd_tokens, 0});
            continue;
        }
        if (!pair_compared(*report, a, b))
            continue;
        Passage p{{h.hd_first[0], h.hd_first[1]}, {h.hd_last[0], h.hd_last[1]},
                  h.hd_tokens, false, false, h.hd_tokens, {0, 0}};
        if (a > b) {
            std::swap(a, b);
            std::swap(p.pg_first[0], p.pg_first[1]);
            std::swap(p.pg_last[0], p.pg_last[1]);
        }
        auto at = pending.try_emplace({a, b}, PendingPair{run_index, {}}).first;
        if (at->second.pp_run == run_index)
            at->second.pp_passages.push_back(p);
    }
}

namespace {

// The files' tokens as the merge reads them: a file past the end of the
// list (none were read) has none.
struct TokenSource {
    const std::vector<FileTokens>& ts_tokens;

    const FileTokens& of(int file) const {
        static const FileTokens no_tokens{};
        return static_cast<size_t>(file) < ts_tokens.size() ? ts_tokens[file] : no_tokens;
    }
    // A passage's tokens on one side.
    Span span_of(int file, const Passage& p, int side) const {
        return tokens_at(p.pg_at[side], p.pg_tokens, of(file).ft_tokens.size());
    }
};

// Each file's tokens shared with a base file, merged; each base run is
// located on the way (bs_at).
std::vector<std::vector<Span>> base_tokens(BatchReport* report, const TokenSource& tokens) {
    std::vector<std::vector<Span>> base(report->br_files.size());
    // Each file's runs with each base file, largest first.
    std::map<std::pair<int, int>, std::vector<BaseRun*>> by_pair;
    for (BaseRun& b : report->br_base_runs)
        by_pair[{b.bs_file, b.bs_base}].push_back(&b);
    for (auto& [key, runs] : by_pair) {
        std::stable_sort(runs.begin(), runs.end(), [](const BaseRun* p, const BaseRun* q) {
            return p->bs_tokens > q->bs_tokens;
        });
        PairLocator locator{tokens.of(key.first), tokens.of(key.second), runs.back()->bs_tokens,
                            {}, false, {}, {}};
        for (BaseRun* b : runs) {
            uint32_t at_base;
            locator.locate(b->bs_first, b->bs_last, b->bs_base_first, b->bs_base_last,
                           b->bs_tokens, &b->bs_at, &at_base);
            base[b->bs_file].push_back(
                tokens_at(b->bs_at, b->bs_tokens, tokens.of(b->bs_file).ft_tokens.size()));
        }
    }
    for (std::vector<Span>& spans : base)
        spans = merged(std::move(spans));
    return base;
}

using Located = std::vector<std::pair<const std::pair<int, int>, PendingPair>*>;

// Every passage's tokens on both sides (pg_at), on all threads, a pair at
// a time: 3,000 real files, 46,268 pairs, 0.3 s on one.
void locate_passages(const Located& located, const TokenSource& tokens, int jobs) {
    in_parallel(located.size(), jobs, [&](size_t i) {
        const std::pair<int, int>& key = located[i]->first;
        std::vector<Passage*> order;
        for (Passage& p : located[i]->second.pp_passages)
            order.push_back(&p);
        if (order.empty())
            return;
        std::stable_sort(order.begin(), order.end(), [](const Passage* p, const Passage* q) {
            return p->pg_tokens > q->pg_tokens;
        });
        PairLocator locator{tokens.of(key.first), tokens.of(key.second), order.back()->pg_tokens,
                            {}, false, {}, {}};
        for (Passage* p : order)
            locator.locate(p->pg_first[0], p->pg_last[0], p->pg_first[1], p->pg_last[1],
                           p->pg_tokens, &p->pg_at[0], &p->pg_at[1]);
    });
}

// What of each file no score counts: the tokens under windows that many
// submissions hold (common), and with them those of base passages.
struct Uncounted {
    std::vector<std::vector<Span>> uc_base;
    std::vector<std::vector<Span>> uc_common;
    std::vector<std::vector<Span>> uc_either;   // both, merged
};

Uncounted uncounted_tokens(std::vector<std::vector<Span>> base,
                           const std::vector<std::vector<TokenSpan>>& shared_windows) {
    size_t n = base.size();
    Uncounted u{std::move(base), std::vector<std::vector<Span>>(n),
                std::vector<std::vector<Span>>(n)};
    for (size_t f = 0; f < n && f < shared_windows.size(); ++f)
        for (const TokenSpan& t : shared_windows[f])
            u.uc_common[f].push_back(Span{t.ts_from, t.ts_to});
    for (size_t f = 0; f < n; ++f) {
        u.uc_either[f] = u.uc_base[f];
        u.uc_either[f].insert(u.uc_either[f].end(), u.uc_common[f].begin(), u.uc_common[f].end());
        u.uc_either[f] = merged(std::move(u.uc_either[f]));
    }
    return u;
}

// Marks and sums one pair's passages, scores it and sorts its passages
// (largest first, then by lines).  True when some passage holds tokens
// outside boilerplate on both sides: the window index pairs no files
// without one.
bool score_pair(const BatchReport& report, PairReport& pr, const TokenSource& tokens,
                const Uncounted& uncounted, uint16_t run_size) {
    const std::vector<std::vector<Span>>& common = uncounted.uc_common;
    const std::vector<std::vector<Span>>& base = uncounted.uc_base;
    const std::vector<std::vector<Span>>& not_counted = uncounted.uc_either;
    auto span_of = [&](int file, const Passage& p, int side) {
        return tokens.span_of(file, p, side);
    };
    std::vector<Span> lines[2], held[2];
    // Whether some passage holds tokens outside boilerplate on both
    // sides: the window index pairs no files without one.
    bool beside_boilerplate = false;
    for (Passage& p : pr.pr_passages) {
        bool both = true;
        for (int side = 0; side < 2; ++side) {
            Span s = span_of(pr.pr_file[side], p, side);
            both = both && overlap(common[pr.pr_file[side]], s) < s.to - s.from;
        }
        beside_boilerplate = beside_boilerplate || both;
        uint64_t counted = p.pg_tokens;
        for (int side = 0; side < 2; ++side) {
            Span s = span_of(pr.pr_file[side], p, side);
            counted = std::min(counted, s.to - s.from - overlap(base[pr.pr_file[side]], s));
        }
        p.pg_counted = static_cast<uint32_t>(counted);
        p.pg_base = counted < p.pg_tokens && counted < run_size;
        if (!p.pg_base) {
            for (int side = 0; side < 2; ++side) {
                Span s = span_of(pr.pr_file[side], p, side);
                counted = std::min(counted,
                                   s.to - s.from - overlap(not_counted[pr.pr_file[side]], s));
            }
            p.pg_shared = counted < p.pg_counted && counted < run_size;
            p.pg_counted = static_cast<uint32_t>(counted);
        }
        if (p.pg_base || p.pg_shared)
            continue;
        ++pr.pr_runs;
        pr.pr_longest = std::max(pr.pr_longest, p.pg_counted);
        pr.pr_run_tokens += p.pg_counted;
        for (int side = 0; side < 2; ++side) {
            lines[side].push_back(Span{p.pg_first[side], p.pg_last[side] + 1u});
            held[side].push_back(span_of(pr.pr_file[side], p, side));
        }
    }
    std::sort(pr.pr_passages.begin(), pr.pr_passages.end(),
              [](const Passage& x, const Passage& y) {
                  if (x.pg_tokens != y.pg_tokens)
                      return x.pg_tokens > y.pg_tokens;
                  if (x.pg_first[0] != y.pg_first[0])
                      return x.pg_first[0] < y.pg_first[0];
                  return x.pg_first[1] < y.pg_first[1];
              });
    for (int side = 0; side < 2; ++side) {
        std::vector<Span> u = merged(held[side]);
        pr.pr_covered[side] =
            static_cast<uint32_t>(length(u) - overlap(u, not_counted[pr.pr_file[side]]));
        pr.pr_lines[side] = static_cast<uint32_t>(length(merged(lines[side])));
    }
    uint64_t ta = report.br_files[pr.pr_file[0]].bf_tokens;
    uint64_t tb = report.br_files[pr.pr_file[1]].bf_tokens;
    pr.pr_similarity = score(uint64_t{pr.pr_covered[0]} + pr.pr_covered[1], ta + tb);
    pr.pr_coverage = std::max(score(pr.pr_covered[0], ta), score(pr.pr_covered[1], tb));
    return beside_boilerplate;
}

// With --submissions: the pairs of files of two submissions summed into
// br_submission_pairs (not yet ranked).
void sum_submission_pairs(BatchReport* report, const TokenSource& tokens,
                          const std::vector<std::vector<Span>>& not_counted) {
    auto span_of = [&](int file, const Passage& p, int side) {
        return tokens.span_of(file, p, side);
    };
    std::map<std::pair<int, int>, SubmissionPair> by_sub;
    for (size_t i = 0; i < report->br_pairs.size(); ++i) {
        const PairReport& pr = report->br_pairs[i];
        int sa = report->br_files[pr.pr_file[0]].bf_submission;
        int sb = report->br_files[pr.pr_file[1]].bf_submission;
        auto key = sa > sb ? std::make_pair(sb, sa) : std::make_pair(sa, sb);
        SubmissionPair& sp = by_sub[key];
        sp.sp_submission[0] = key.first;
        sp.sp_submission[1] = key.second;
        sp.sp_pairs.push_back(static_cast<int>(i));
        sp.sp_runs += pr.pr_runs;
        sp.sp_longest = std::max(sp.sp_longest, pr.pr_longest);
        sp.sp_run_tokens += pr.pr_run_tokens;
    }
    // A submission's covered tokens and lines: each file's tokens (lines)
    // held by a counted passage with any file of the other submission,
    // each once.
    for (auto& [key, sp] : by_sub) {
        std::map<int, std::vector<Span>> held, lines;
        for (int i : sp.sp_pairs) {
            const PairReport& pr = report->br_pairs[i];
            for (const Passage& p : pr.pr_passages)
                if (!p.pg_base && !p.pg_shared)
                    for (int side = 0; side < 2; ++side) {
                        int file = pr.pr_file[side];
                        held[file].push_back(span_of(file, p, side));
                        lines[file].push_back(Span{p.pg_first[side], p.pg_last[side] + 1u});
                    }
        }
        for (auto& [file, spans] : held) {
            int side = report->br_files[file].bf_submission == key.first ? 0 : 1;
            std::vector<Span> u = merged(spans);
            sp.sp_covered[side] += length(u) - overlap(u, not_counted[file]);
            sp.sp_lines[side] += length(merged(lines[file]));
        }
    }
    std::vector<uint64_t> sub_tokens(report->br_submissions.size(), 0);
    for (const BatchFile& f : report->br_files)
        if (f.bf_submission >= 0)
            sub_tokens[f.bf_submission] += f.bf_tokens;
    report->br_submission_pairs.clear();
    for (auto& [key, sp] : by_sub) {
        sp.sp_tokens[0] = sub_tokens[key.first];
        sp.sp_tokens[1] = sub_tokens[key.second];
        sp.sp_similarity =
            score(sp.sp_covered[0] + sp.sp_covered[1], sp.sp_tokens[0] + sp.sp_tokens[1]);
        sp.sp_coverage = std::max(score(sp.sp_covered[0], sp.sp_tokens[0]),
                                  score(sp.sp_covered[1], sp.sp_tokens[1]));
        report->br_submission_pairs.push_back(sp);
    }
}

}  // namespace

void finish_report(BatchReport* report, const std::vector<FileTokens>& tokens,
                   const std::vector<std::vector<TokenSpan>>& shared_windows,
                   bool drop_boilerplate, uint16_t run_size, int jobs) {
    TokenSource source{tokens};
    Uncounted uncounted = uncounted_tokens(base_tokens(report, source), shared_windows);
    Located located;
    for (auto& entry : pending)
        located.push_back(&entry);
    locate_passages(located, source, jobs);
    // Scored on all threads too, each pair into its place, so that the
    // pairs keep the order of their files before they are ranked.
    report->br_pairs.assign(located.size(), PairReport{});
    std::vector<char> kept(located.size(), 0);
    in_parallel(located.size(), jobs, [&](size_t i) {
        const std::pair<int, int>& key = located[i]->first;
        PairReport& pr = report->br_pairs[i];
        pr = PairReport{{key.first, key.second}, std::move(located[i]->second.pp_passages), 0, 0,
                        0, {0, 0}, {0, 0}, 0, 0};
        bool beside_boilerplate = score_pair(*report, pr, source, uncounted, run_size);
        kept[i] = !drop_boilerplate || beside_boilerplate;
    });
    size_t listed = 0;
    for (size_t i = 0; i < kept.size(); ++i) {
        if (!kept[i])
            continue;
        if (listed != i)
            report->br_pairs[listed] = std::move(report->br_pairs[i]);
        ++listed;
    }
    report->br_pairs.resize(listed);
    pending.clear();
    std::stable_sort(report->br_pairs.begin(), report->br_pairs.end(),
                     [](const PairReport& x, const PairReport& y) {
                         return rank_of(x).ranks_before(rank_of(y));
                     });
    if (!report->br_by_submission)
        return;
    sum_submission_pairs(report, source, uncounted.uc_either);
    std::stable_sort(report->br_submission_pairs.begin(), report->br_submission_pairs.end(),
                     [](const SubmissionPair& x, const SubmissionPair& y) {
                         return rank_of(x).ranks_before(rank_of(y));
                     });
}
