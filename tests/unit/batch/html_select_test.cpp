// Which pairs the HTML view embeds: the table's --min and --top when
// given, else the most similar up to a number of pairs and of bytes of
// file text.
#include <gtest/gtest.h>

#include <string>

#include "batch/report/html/html_select.h"

namespace {

// A class of n files named "missing-N" (no text on disk) and every pair
// among them, ranked, with the similarities given, in that order.
BatchReport class_of(int files, const std::vector<double>& similarities) {
    BatchReport r{};
    for (int i = 0; i < files; ++i) {
        BatchFile file{};
        file.bf_name = std::string("/nonexistent/missing-").append(std::to_string(i));
        file.bf_role = ROLE_NEW;
        file.bf_submission = i;
        file.bf_tokens = 10;
        file.bf_lines = 1;
        r.br_files.push_back(file);
    }
    size_t k = 0;
    for (int a = 0; a < files && k < similarities.size(); ++a)
        for (int b = a + 1; b < files && k < similarities.size(); ++b) {
            PairReport p{};
            p.pr_file[0] = a;
            p.pr_file[1] = b;
            p.pr_runs = similarities[k] > 0 ? 1 : 0;
            // Coverage falls faster than similarity: 0.8, 0.6, 0.4, ...
            p.pr_coverage = 0.8 - 0.2 * static_cast<double>(k);
            p.pr_similarity = similarities[k++];
            r.br_pairs.push_back(p);
        }
    return r;
}

size_t kept(const HtmlSelection& s) {
    size_t n = 0;
    for (bool k : s.hs_kept)
        n += k;
    return n;
}

TEST(HtmlSelect, TheTablesLimitsChoose) {
    BatchReport r = class_of(5, {0.9, 0.8, 0.7, 0.7, 0.6, 0, 0.5});
    struct Case {
        const char* what;
        HtmlLimits limits;
        size_t kept;
        uint64_t omitted;
        double below;
        HtmlCut cut;
    };
    const Case cases[] = {
        {"no limit, a small class: all", NO_HTML_LIMITS, 6, 0, 0, CUT_NONE},
        {"--min 0.7", {{true, false, 0.7}, -1}, 4, 2, 0.6, CUT_MIN},
        {"--min coverage=0.5", {{true, true, 0.5}, -1}, 2, 4, 0.7, CUT_MIN},
        {"--top 3", {{false, false, 0}, 3}, 3, 3, 0.7, CUT_TOP},
        {"--top 0", {{false, false, 0}, 0}, 0, 6, 0.9, CUT_TOP},
        {"--min above --top", {{true, false, 0.85}, 3}, 1, 5, 0.8, CUT_MIN},
        {"--min 0: all", {{true, false, 0}, -1}, 6, 0, 0, CUT_NONE},
    };
    for (const Case& c : cases) {
        HtmlSelection s = select_html_pairs(r, c.limits);
        EXPECT_EQ(s.hs_ranked, 6u) << c.what;
        EXPECT_EQ(kept(s), c.kept) << c.what;
        EXPECT_EQ(s.hs_omitted, c.omitted) << c.what;
        EXPECT_DOUBLE_EQ(s.hs_below, c.below) << c.what;
        EXPECT_EQ(s.hs_cut, c.cut) << c.what;
        EXPECT_FALSE(s.hs_kept[5]) << c.what << ": a pair without a counted run";
    }
}

TEST(HtmlSelect, AtMostSoManyPairsRankedFirst) {
    // 2,000 pairs kept at most, the first of the ranking; what is left
    // out is at most as similar as the highest of it, 0.25.
    std::vector<double> scores;
    for (int i = 0; i < 2100; ++i)
        scores.push_back(i < 1997 ? 1.0 - i / 10000.0 : i <= 2001 ? 0.25 : 0.2 - i / 100000.0);
    BatchReport r = class_of(70, scores);
    HtmlSelection s = select_html_pairs(r, NO_HTML_LIMITS);
    EXPECT_EQ(kept(s), HTML_PAIRS_KEPT);
    EXPECT_TRUE(s.hs_kept[1999]);
    EXPECT_FALSE(s.hs_kept[2000]);
    EXPECT_EQ(s.hs_cut, CUT_SIZE);
    EXPECT_EQ(s.hs_omitted, 100u);
    EXPECT_DOUBLE_EQ(s.hs_below, 0.25);
    // No more than there are.
    BatchReport few = class_of(70, std::vector<double>(1999, 0.5));
    HtmlSelection all = select_html_pairs(few, NO_HTML_LIMITS);
    EXPECT_EQ(kept(all), 1999u);
    EXPECT_EQ(all.hs_cut, CUT_NONE);
}

TEST(HtmlSelect, AtMostSoMuchText) {
    // Three files of 1.5 MiB: the pair of the first two fits the budget,
    // a pair that adds the third does not; the first pair is kept even
    // when it alone is over.
    // The sizes are those the ingest recorded.
    BatchReport r = class_of(3, {0.9, 0.8, 0.7});
    for (int i = 0; i < 3; ++i)
        r.br_files[i].bf_bytes = 3u << 19;
    HtmlSelection s = select_html_pairs(r, NO_HTML_LIMITS);
    EXPECT_EQ(kept(s), 1u);
    EXPECT_EQ(s.hs_cut, CUT_SIZE);
    EXPECT_DOUBLE_EQ(s.hs_below, 0.8);
    r.br_files[0].bf_bytes = 5u << 20;
    EXPECT_EQ(kept(select_html_pairs(r, NO_HTML_LIMITS)), 1u);
}

}  // namespace
