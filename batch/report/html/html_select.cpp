// Chooses the pairs of the HTML view (html_select.h).  The text a pair
// costs is the size of those of its files not yet counted, as the ingest
// recorded it (bf_bytes): the page holds each file's text once, whatever
// the number of its pairs.
#include "batch/report/html/html_select.h"

HtmlSelection select_html_pairs(const BatchReport& report, const HtmlLimits& limits) {
    bool by_submission = report.br_by_submission;
    size_t entries = by_submission ? report.br_submission_pairs.size() : report.br_pairs.size();
    HtmlSelection s{std::vector<bool>(entries, false), 0, 0, 0, CUT_NONE};
    auto ranked = [&](size_t i) {
        return by_submission ? report.br_submission_pairs[i].sp_runs != 0
                             : report.br_pairs[i].pr_runs != 0;
    };
    auto similarity = [&](size_t i) {
        return by_submission ? report.br_submission_pairs[i].sp_similarity
                             : report.br_pairs[i].pr_similarity;
    };
    auto below_min = [&](size_t i) {
        double coverage = by_submission ? report.br_submission_pairs[i].sp_coverage
                                        : report.br_pairs[i].pr_coverage;
        return limits.hl_min.sl_given &&
               limited_score(limits.hl_min, similarity(i), coverage) < limits.hl_min.sl_value;
    };
    // The file pairs of entry i that the page can show.
    auto file_pairs = [&](size_t i) {
        std::vector<int> pairs;
        if (by_submission) {
            for (int p : report.br_submission_pairs[i].sp_pairs)
                if (p >= 0 && static_cast<size_t>(p) < report.br_pairs.size() &&
                    report.br_pairs[p].pr_runs != 0)
                    pairs.push_back(p);
        } else {
            pairs.push_back(static_cast<int>(i));
        }
        return pairs;
    };

    bool by_table = limits.hl_min.sl_given || limits.hl_top >= 0;
    std::vector<bool> counted(report.br_files.size(), false);
    uint64_t text = 0, pairs = 0;
    long taken = 0;
    for (size_t i = 0; i < entries; ++i) {
        if (!ranked(i))
            continue;
        ++s.hs_ranked;
        bool keep;
        if (by_table) {
            keep = !below_min(i) && !(limits.hl_top >= 0 && taken >= limits.hl_top);
        } else {
            uint64_t more = 0, more_pairs = 0;
            std::vector<int> files;
            for (int p : file_pairs(i)) {
                ++more_pairs;
                for (int f : report.br_pairs[p].pr_file)
                    if (f >= 0 && static_cast<size_t>(f) < counted.size() && !counted[f]) {
                        files.push_back(f);
                        more += report.br_files[f].bf_bytes;
                    }
            }
            keep = s.hs_cut == CUT_NONE &&
                   (taken == 0 || (pairs + more_pairs <= HTML_PAIRS_KEPT &&
                                   text + more <= HTML_TEXT_BUDGET));
            if (keep) {
                for (int f : files)
                    counted[f] = true;
                text += more;
                pairs += more_pairs;
            }
        }
        if (keep) {
            s.hs_kept[i] = true;
            ++taken;
        } else if (s.hs_cut == CUT_NONE) {
            s.hs_cut = by_table ? (below_min(i) ? CUT_MIN : CUT_TOP) : CUT_SIZE;
        }
    }
    for (size_t i = 0; i < entries; ++i)
        if (ranked(i) && !s.hs_kept[i]) {
            if (s.hs_omitted == 0 || similarity(i) > s.hs_below)
                s.hs_below = similarity(i);
            ++s.hs_omitted;
        }
    if (s.hs_omitted == 0)
        s.hs_cut = CUT_NONE;
    return s;
}
