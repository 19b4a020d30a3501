// What differs inside a passage: the names a copier renamed and the
// literals he changed, for the HTML view.  A passage is a run of equal
// tokens, so its tokens pair up one for one; a pair whose two texts
// differ is a rename when both are names (lang/token_kind.h decides that
// with the front end's own word tables, so a keyword in another letter
// case is none) and a changed literal when either is a literal (a name
// put where a number was, as in Pascal, where both are "@").  Relies on the token
// places of batch/token_places.h and the one UTF-8 decoder
// (batch/text_escape.h).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "batch/batch_report.h"
#include "batch/token_places.h"

// What a page shows of one passage at most: a passage of a table of
// numbers may hold hundreds of changed literals, and each mark costs the
// page about a dozen bytes on each side.
constexpr size_t HTML_RENAMES_SHOWN = 8;
constexpr size_t HTML_LITERALS_MARKED = 64;
// And over the whole page: the names and marks of the passages of the
// pairs ranked first, up to this many bytes (a class of 1,000 generated
// Pascal files, 109 pairs on the page, needs 150 kB); past it a passage
// keeps only its counts, so that 2,000 pairs of chance matches renamed
// throughout cannot take the page past 5 MB.
constexpr size_t HTML_DIFF_BUDGET = 512u << 10;

// A stretch of a line as the page holds it: the line from 1, the column
// and the length in UTF-16 code units of the repaired text (what the
// page's strings index), CRs of CRLF line ends left out as the page
// leaves them out.
struct TextMark {
    uint32_t tm_line;
    uint32_t tm_column;
    uint32_t tm_length;
};

struct PassageDiff {
    // Distinct (a's name, b's name) pairs in the order they first occur,
    // at most HTML_RENAMES_SHOWN; pd_more_renames counts the rest.
    std::vector<std::pair<std::string, std::string>> pd_renames;
    uint32_t pd_more_renames;
    // The token pairs whose literal texts differ, and the first
    // HTML_LITERALS_MARKED of them on each side.
    uint32_t pd_literals;
    std::vector<TextMark> pd_marks[2];
    bool pd_aligned;  // the tokens of both sides were found and agree
};

// One side of a pair: a file's token places and its bytes as the spans
// program read them.
struct DiffSide {
    const FilePlaces* ds_places;
    const std::string* ds_bytes;
};

// The differences inside passage p between side a (its pg_first[0] ...)
// and side b.  The passage's tokens are taken from pg_at; where they do
// not agree there (a file changed since the comparison), from the first
// place on the two first lines where they do.  Nothing is found when the
// tokens agree nowhere.
PassageDiff passage_diff(const DiffSide& a, const DiffSide& b, const Passage& p);
