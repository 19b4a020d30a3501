// From the headings of every run to the pairs of the report: runs are
// gathered per pair of files, passages lying within what a file shares
// with a base file or with too many submissions are marked, and the pairs
// are scored and ranked.
#pragma once

#include <string>
#include <vector>

#include "batch/batch_report.h"
#include "batch/program_io.h"

// Adds one run's headings: pass_files maps the run's arguments to file
// indices (-1 for "/").  Runs of pairs that are not to be compared (files
// of one submission, two old files) are dropped.
void add_run_headings(BatchReport* report, const std::vector<int>& pass_files,
                      const ParsedRun& run, bool new_old_only);

// Marks, sums, scores and ranks, once every run is in.  tokens[f]: file
// f's tokens, which locate each run.  run_size is the -r of the runs: what
// a run holds beyond base tokens counts only when it could have been a run
// of its own.
void finish_report(BatchReport* report, const std::vector<FileTokens>& tokens, long max_shared,
                   uint16_t run_size);
