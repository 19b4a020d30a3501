// From each file's tokens, as the display gave them (program_io), the
// pairs of files that share a window of run-size tokens: only those pairs
// can have a run, so only those are run.  With a limit on sharing
// (--max-shared), a window that more submissions hold is boilerplate: it
// makes no pair of class files, and the tokens under it are listed per
// file, so that they count in no score.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "batch/programs/program_io.h"

// Tokens [ts_from, ts_to) of one file.
struct TokenSpan {
    uint32_t ts_from, ts_to;
};

struct WindowIndex {
    // The pairs (a, b), a < b, that share a window, sorted.
    std::vector<std::pair<int, int>> wi_pairs;
    // Per file, the tokens that some window held by more than max_shared
    // submissions covers: sorted, disjoint, touching spans joined.  Empty
    // without a limit.
    std::vector<std::vector<TokenSpan>> wi_common;
};

// The window index of `files`.  submission_of[f]: the submission of file
// f, -1 for a base file (a base file counts as no submission).  With
// max_shared > 0, a window held by files of more than max_shared
// submissions pairs no two class files; it still pairs a class file with
// a base file, since base runs mark what a pair's passages do not count
// whether or not the pair is run.  Pairs are kept when allowed(a, b)
// holds.  Works on up to `jobs` threads.
WindowIndex index_windows(const std::vector<FileTokens>& files,
                          const std::vector<int>& submission_of, uint16_t window,
                          long max_shared, bool (*allowed)(int a, int b, const void* context),
                          const void* context, int jobs);

// The hash of the window at every start of t, in order (none when t is
// shorter than a window): the index's own hash, so that equal windows
// hash alike here and there.
std::vector<uint64_t> window_hashes_at(const std::vector<DisplayToken>& t, uint16_t window);

// The pairs of index_windows without a limit on sharing.
std::vector<std::pair<int, int>> sharing_pairs(
    const std::vector<FileTokens>& files, uint16_t window,
    bool (*allowed)(int a, int b, const void* context), const void* context, int jobs);
