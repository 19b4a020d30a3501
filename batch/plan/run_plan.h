// Packing the pairs to compare into runs of the language program.  A run
// holds at most 59,999 tokens, 65,000 line ends and 32 KiB of file names,
// and compares with
// option -e, so every pair of files in it is compared on its own, as one
// run over all files would.  The earlier file of a pair is always the
// scanned one: in a run, the new side comes first, and each side is in
// file order, so a pair is found from the same side as in one big run.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "batch/batch_report.h"
#include "batch/programs/program_io.h"

// The most bytes of file names one run's command line carries.  A class
// of many small files with long names must stay within the kernel's limit
// on arguments (2 MiB by default on Linux: a quarter of an 8 MiB stack),
// and a printed job line within what GNU parallel accepts (it measured
// 63,664 bytes here, below its 128 KiB default).
inline constexpr uint64_t RUN_ARG_BYTES = 32 << 10;

struct Job {
    std::vector<int> jb_new;     // before "/", in file order
    std::vector<int> jb_old;     // after "/", in file order
    bool jb_new_old_only;        // -S instead of -s
    bool jb_base;                // compares files with base files
};

// pairs: the pairs (a, b), a < b, that must be compared; b is a base file
// for the base pairs.  run_tokens: the most tokens one run is given
// (BatchPlan's bp_run_tokens).  Pairs that cannot share one run go into
// too_large.
std::vector<Job> plan_jobs(const BatchReport& report,
                           const std::vector<std::pair<int, int>>& pairs, uint32_t run_tokens,
                           std::vector<std::pair<int, int>>* too_large);
