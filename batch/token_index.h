// From each file's tokens, as the display gave them (program_io), the
// pairs of files that share a window of run-size tokens: only those pairs
// can have a run, so only those are run.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "batch/program_io.h"

// The pairs (a, b), a < b, of files whose token lists share a window of
// `window` tokens, for which allowed(a, b) holds; sorted.  Works on up
// to `jobs` threads.
std::vector<std::pair<int, int>> sharing_pairs(
    const std::vector<FileTokens>& files, uint16_t window,
    bool (*allowed)(int a, int b, const void* context), const void* context, int jobs);
