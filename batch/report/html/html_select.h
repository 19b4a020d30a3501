// Which pairs the HTML view embeds.  A class of 1,000 files has hundreds
// of thousands of pairs, and each pair on the page embeds both its files;
// a page of all of them is tens of megabytes that a browser takes seconds
// to open.  The page holds the pairs a reader can use: those the table
// shows when --min or --top is given, else the most similar ones up to
// HTML_PAIRS_KEPT pairs and HTML_TEXT_BUDGET bytes of file text.  The
// budget leaves room under 5 MB for the escapes of the text and for the
// pairs (what differs inside their passages has a budget of its own,
// html_diffs.h): a class of 1,000 files of 3,000 tokens, 499,500 pairs,
// makes a page of 3.9 MB.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "batch/batch_report.h"

constexpr size_t HTML_PAIRS_KEPT = 2000;
constexpr uint64_t HTML_TEXT_BUDGET = 7u << 19;   // 3.5 MiB

// The table's own limits: --min (on similarity or on coverage) and
// --top, -1 where not given.
struct HtmlLimits {
    ScoreLimit hl_min;
    long hl_top;
};

constexpr HtmlLimits NO_HTML_LIMITS = {{false, false, 0}, -1};

enum HtmlCut : uint8_t { CUT_NONE, CUT_MIN, CUT_TOP, CUT_SIZE };

struct HtmlSelection {
    // One flag per br_pairs entry (per br_submission_pairs entry by
    // submission): on the page.  Entries without a counted run are never.
    std::vector<bool> hs_kept;
    uint64_t hs_ranked;       // entries with a counted run
    uint64_t hs_omitted;      // of those, the ones left out
    double hs_below;          // highest similarity left out (0 if none)
    HtmlCut hs_cut;           // why they were left out
};

// The selection for report.  By submission it chooses submission pairs;
// a file pair is then on the page when a chosen submission pair holds it.
// Without --min and --top, the entries kept are a prefix of the ranking,
// so that every entry left out is at most as similar as the last one kept
// (hs_below); the first entry is always kept.
HtmlSelection select_html_pairs(const BatchReport& report, const HtmlLimits& limits);
