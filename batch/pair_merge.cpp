// Scores count only the passages that are neither base nor shared.  The
// matched tokens are the sum of the run sizes; the chunks on the scanned
// side never overlap, but on the partner side they may (a passage copied
// twice into one file matches the same lines twice), so both scores are
// capped at 1.
//
// A run between two files that both begin with the handed-out template
// often goes on a token or two past it, where the files agree by chance:
// it does not lie within the base passage, yet almost all of it is base.
// So the base runs' tokens inside a run's lines are taken off its size;
// a run left with fewer tokens than a run may have is base as a whole,
// and otherwise only the rest counts.  Likewise a passage is shared with
// a submission when that submission's chunks cover at least half of its
// lines, not all of them.
#include "batch/pair_merge.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace {

// Pairs are collected here while runs come in, then moved to br_pairs.
std::map<std::pair<int, int>, std::vector<Passage>> pending;

bool compared(const BatchReport& r, int a, int b, bool new_old_only) {
    const BatchFile& x = r.br_files[a];
    const BatchFile& y = r.br_files[b];
    if (a == b || x.bf_role == ROLE_BASE || y.bf_role == ROLE_BASE)
        return false;
    if (x.bf_role == ROLE_OLD && y.bf_role == ROLE_OLD)
        return false;
    if (new_old_only && x.bf_role == y.bf_role)
        return false;
    return x.bf_submission != y.bf_submission;
}

struct Range {
    uint16_t first, last;
};

// Whether [first, last] lies within the union of ranges (sorted by first).
bool covered(const std::vector<Range>& ranges, uint16_t first, uint16_t last) {
    uint32_t reach = first;   // the first line not yet known covered
    for (const Range& g : ranges) {
        if (g.first > reach)
            break;
        if (g.last + 1u > reach)
            reach = g.last + 1u;
        if (reach > last)
            return true;
    }
    return reach > last;
}

uint32_t lines_in(std::vector<Range> ranges) {
    std::sort(ranges.begin(), ranges.end(),
              [](const Range& a, const Range& b) { return a.first < b.first; });
    uint32_t total = 0, next = 0;   // next: the first line not yet counted
    for (const Range& g : ranges) {
        uint32_t from = std::max<uint32_t>(g.first, next);
        if (g.last + 1u > from) {
            total += g.last + 1u - from;
            next = g.last + 1u;
        }
    }
    return total;
}

double capped(double x) {
    return x > 1.0 ? 1.0 : x;
}

}  // namespace

void add_run_headings(BatchReport* report, const std::vector<int>& pass_files,
                      const ParsedRun& run, bool new_old_only) {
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
                h.hd_first[1 - side], h.hd_last[1 - side], h.hd_tokens});
            continue;
        }
        if (!compared(*report, a, b, new_old_only))
            continue;
        Passage p{{h.hd_first[0], h.hd_first[1]}, {h.hd_last[0], h.hd_last[1]},
                  h.hd_tokens, false, false, h.hd_tokens};
        if (a > b) {
            std::swap(a, b);
            std::swap(p.pg_first[0], p.pg_first[1]);
            std::swap(p.pg_last[0], p.pg_last[1]);
        }
        pending[{a, b}].push_back(p);
    }
}

void finish_report(BatchReport* report, long max_shared, uint16_t run_size) {
    size_t n = report->br_files.size();
    // Each file's lines shared with a base file.
    std::vector<std::vector<Range>> base_lines(n);
    std::vector<std::vector<const BaseRun*>> base_runs(n);
    for (const BaseRun& b : report->br_base_runs) {
        base_lines[b.bs_file].push_back(Range{b.bs_first, b.bs_last});
        base_runs[b.bs_file].push_back(&b);
    }
    // The tokens of base runs within lines [first, last] of a file.
    auto base_tokens = [&](int file, uint16_t first, uint16_t last) {
        uint64_t sum = 0;
        for (const BaseRun* b : base_runs[file])
            if (b->bs_first >= first && b->bs_last <= last)
                sum += b->bs_tokens;
        return sum;
    };
    for (std::vector<Range>& v : base_lines)
        std::sort(v.begin(), v.end(),
                  [](const Range& a, const Range& b) { return a.first < b.first; });

    // Each file's chunks with the submission of the partner file, for
    // --max-shared: how many other submissions share a passage's lines.
    struct Chunk {
        Range range;
        int submission;
    };
    std::vector<std::vector<Chunk>> chunks(n);
    if (max_shared >= 0)
        for (auto& [key, passages] : pending)
            for (const Passage& p : passages) {
                chunks[key.first].push_back(Chunk{{p.pg_first[0], p.pg_last[0]},
                                                  report->br_files[key.second].bf_submission});
                chunks[key.second].push_back(Chunk{{p.pg_first[1], p.pg_last[1]},
                                                   report->br_files[key.first].bf_submission});
            }
    // The other submissions whose chunks in the file cover at least half
    // of the lines of r.
    auto sharers = [&](int file, Range r) {
        std::map<int, std::vector<Range>> by_submission;
        for (const Chunk& c : chunks[file])
            if (c.range.first <= r.last && r.first <= c.range.last &&
                c.submission != report->br_files[file].bf_submission)
                by_submission[c.submission].push_back(
                    Range{std::max(c.range.first, r.first), std::min(c.range.last, r.last)});
        uint32_t lines = r.last + 1u - r.first;
        long count = 0;
        for (auto& [submission, ranges] : by_submission)
            count += 2 * lines_in(ranges) >= lines;
        return count;
    };

    report->br_pairs.clear();
    for (auto& [key, passages] : pending) {
        PairReport pr{{key.first, key.second}, std::move(passages), 0, 0, 0, {0, 0}, 0, 0};
        std::vector<Range> lines[2];
        for (Passage& p : pr.pr_passages) {
            uint64_t in_base = 0;
            for (int side = 0; side < 2; ++side) {
                int file = pr.pr_file[side];
                if (covered(base_lines[file], p.pg_first[side], p.pg_last[side]))
                    p.pg_base = true;
                in_base = std::max(in_base, base_tokens(file, p.pg_first[side], p.pg_last[side]));
            }
            p.pg_counted = p.pg_tokens;
            if (!p.pg_base && in_base > 0) {
                if (in_base + run_size > p.pg_tokens)
                    p.pg_base = true;
                else
                    p.pg_counted = static_cast<uint32_t>(p.pg_tokens - in_base);
            }
            if (max_shared >= 0 && !p.pg_base)
                for (int side = 0; side < 2; ++side)
                    if (sharers(pr.pr_file[side], Range{p.pg_first[side], p.pg_last[side]}) >
                        max_shared)
                        p.pg_shared = true;
            if (p.pg_base || p.pg_shared)
                continue;
            ++pr.pr_runs;
            pr.pr_longest = std::max(pr.pr_longest, p.pg_counted);
            pr.pr_matched += p.pg_counted;
            for (int side = 0; side < 2; ++side)
                lines[side].push_back(Range{p.pg_first[side], p.pg_last[side]});
        }
        std::sort(pr.pr_passages.begin(), pr.pr_passages.end(),
                  [](const Passage& x, const Passage& y) {
                      if (x.pg_tokens != y.pg_tokens)
                          return x.pg_tokens > y.pg_tokens;
                      if (x.pg_first[0] != y.pg_first[0])
                          return x.pg_first[0] < y.pg_first[0];
                      return x.pg_first[1] < y.pg_first[1];
                  });
        for (int side = 0; side < 2; ++side)
            pr.pr_lines[side] = lines_in(lines[side]);
        uint64_t ta = report->br_files[key.first].bf_tokens;
        uint64_t tb = report->br_files[key.second].bf_tokens;
        pr.pr_similarity = ta + tb == 0 ? 0 : capped(2.0 * double(pr.pr_matched) / double(ta + tb));
        uint64_t small = std::min(ta, tb);
        pr.pr_coverage = small == 0 ? 0 : capped(double(pr.pr_matched) / double(small));
        report->br_pairs.push_back(std::move(pr));
    }
    pending.clear();
    std::stable_sort(report->br_pairs.begin(), report->br_pairs.end(),
                     [](const PairReport& x, const PairReport& y) {
                         if (x.pr_similarity != y.pr_similarity)
                             return x.pr_similarity > y.pr_similarity;
                         if (x.pr_coverage != y.pr_coverage)
                             return x.pr_coverage > y.pr_coverage;
                         return x.pr_matched > y.pr_matched;
                     });

    if (!report->br_by_submission)
        return;
    std::map<std::pair<int, int>, SubmissionPair> by_sub;
    for (size_t i = 0; i < report->br_pairs.size(); ++i) {
        const PairReport& pr = report->br_pairs[i];
        int sa = report->br_files[pr.pr_file[0]].bf_submission;
        int sb = report->br_files[pr.pr_file[1]].bf_submission;
        bool swap = sa > sb;
        auto key = swap ? std::make_pair(sb, sa) : std::make_pair(sa, sb);
        SubmissionPair& sp = by_sub[key];
        sp.sp_submission[0] = key.first;
        sp.sp_submission[1] = key.second;
        sp.sp_pairs.push_back(static_cast<int>(i));
        sp.sp_runs += pr.pr_runs;
        sp.sp_longest = std::max(sp.sp_longest, pr.pr_longest);
        sp.sp_matched += pr.pr_matched;
    }
    // A submission's lines covered: each file's lines covered by a run
    // with any file of the other submission, each line once.
    for (auto& [key, sp] : by_sub) {
        std::map<int, std::vector<Range>> ranges;
        for (int i : sp.sp_pairs) {
            const PairReport& pr = report->br_pairs[i];
            for (const Passage& p : pr.pr_passages)
                if (!p.pg_base && !p.pg_shared)
                    for (int side = 0; side < 2; ++side)
                        ranges[pr.pr_file[side]].push_back(Range{p.pg_first[side], p.pg_last[side]});
        }
        for (auto& [file, r] : ranges)
            sp.sp_lines[report->br_files[file].bf_submission == key.first ? 0 : 1] += lines_in(r);
    }
    std::vector<uint64_t> sub_tokens(report->br_submissions.size(), 0);
    for (const BatchFile& f : report->br_files)
        if (f.bf_submission >= 0)
            sub_tokens[f.bf_submission] += f.bf_tokens;
    report->br_submission_pairs.clear();
    for (auto& [key, sp] : by_sub) {
        sp.sp_tokens[0] = sub_tokens[key.first];
        sp.sp_tokens[1] = sub_tokens[key.second];
        uint64_t total = sp.sp_tokens[0] + sp.sp_tokens[1];
        sp.sp_similarity = total == 0 ? 0 : capped(2.0 * double(sp.sp_matched) / double(total));
        uint64_t small = std::min(sp.sp_tokens[0], sp.sp_tokens[1]);
        sp.sp_coverage = small == 0 ? 0 : capped(double(sp.sp_matched) / double(small));
        report->br_submission_pairs.push_back(sp);
    }
    std::stable_sort(report->br_submission_pairs.begin(), report->br_submission_pairs.end(),
                     [](const SubmissionPair& x, const SubmissionPair& y) {
                         if (x.sp_similarity != y.sp_similarity)
                             return x.sp_similarity > y.sp_similarity;
                         if (x.sp_coverage != y.sp_coverage)
                             return x.sp_coverage > y.sp_coverage;
                         return x.sp_matched > y.sp_matched;
                     });
}
