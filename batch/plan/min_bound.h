// Pruning under a score limit (--min): a pair of class files whose shared
// windows cannot cover enough tokens to reach the limit is not run.  Every
// token a run covers in a file lies in a window of run-size tokens wholly
// inside the run, and that window occurs in the partner too; so a file's
// covered tokens are at most its tokens under the windows it shares with
// the partner (a hash collision only adds windows, so the bound stays a
// bound), less the tokens no score counts (those under windows that more
// than --max-shared submissions hold).  The scores of the bounds are
// worked out as the report's scores are, so a pair left out scores below
// the limit, and every pair the report lists at or above it is exact.
// Relies on token_index (its window hashes) and program_io (the tokens
// as the display gave them, the tokens the programs compare).
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "batch/batch_report.h"
#include "batch/programs/program_io.h"
#include "batch/plan/token_index.h"

// A pair left out, with the bounds of its two scores.
struct LeftOut {
    std::pair<int, int> lo_pair;
    double lo_similarity, lo_coverage;
};

// The pairs of `pairs` (sorted, a < b) that are kept: a pair with a base
// file always (base runs mark what no score counts), and a pair too large
// for one run (it is named as such, whatever it would score); a pair of
// class files when the bound of the score `min` names can reach min, or
// when fail_above is given and the bound of its score can be above it.
// common[f]: the tokens of file f that count in no score (may be empty).
// The pairs dropped go to *left, in order.  On up to `jobs` threads.
std::vector<std::pair<int, int>> pairs_that_can_reach(
    const BatchReport& report, const std::vector<FileTokens>& files,
    const std::vector<std::vector<TokenSpan>>& common,
    const std::vector<std::pair<int, int>>& pairs, uint16_t window, uint32_t run_tokens,
    const ScoreLimit& min, const ScoreLimit& fail_above, int jobs, std::vector<LeftOut>* left);
