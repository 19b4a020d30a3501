// From the headings of every run to the pairs of the report: runs are
// gathered per pair of files, passages lying within what a file shares
// with a base file or with too many submissions are marked, and the pairs
// are scored and ranked.
#pragma once

#include <string>
#include <vector>

#include "batch/batch_report.h"
#include "batch/programs/program_io.h"
#include "batch/plan/token_index.h"

// Adds one run's headings: pass_files maps the run's arguments to file
// indices (-1 for "/").  Runs of pairs that are not to be compared
// (pair_rule.h: files of one submission, two old files) are dropped, and so are those of a
// pair that an earlier run (a smaller run_index) reported already.
void add_run_headings(BatchReport* report, const std::vector<int>& pass_files,
                      const ParsedRun& run, int run_index);

// Marks, sums, scores and ranks, once every run is in.  tokens[f]: file
// f's tokens, which locate each run.  shared_windows[f]: the tokens of
// file f under windows held by too many submissions (token_index.h),
// which count in no score; empty, or no entry, for none.
// drop_boilerplate: pairs of which every passage lies wholly in such
// tokens on one side or the other are left out (the window index pairs
// no such files, and whether a run happened to hold them must not show).
// jobs: threads to work on.  run_size is
// the -r of the runs: what a run holds beyond the tokens that do not
// count counts only when it could have been a run of its own.
void finish_report(BatchReport* report, const std::vector<FileTokens>& tokens,
                   const std::vector<std::vector<TokenSpan>>& shared_windows,
                   bool drop_boilerplate, uint16_t run_size, int jobs);
