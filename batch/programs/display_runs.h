// The display runs and the spans runs: each file's tokens as the
// language program shows them (`--`), read from runs of a few files each
// on all processors, and for the files the HTML view embeds, where each
// token's text lies (the spans program).  Takes the class's files as
// the ingest recorded them; gives the tokens the plan is made from.
#pragma once

#include <string>
#include <vector>

#include "batch/batch_report.h"
#include "batch/programs/program_io.h"
#include "batch/token_places.h"

// Token counts and line counts of every file of report, from display
// runs of program; each file's bf_tokens, bf_lines and bf_unreadable are
// set from them, an unreadable file is named (report_error), and a class
// that reads as another language's is warned of.  A display run that
// fails is repeated file by file, so that one unreadable file is named
// and the others are still read.  progress: show the runs on standard
// error.
std::vector<FileTokens> read_class_tokens(BatchReport* report, const std::string& program,
                                          int parallel, bool progress);

// The token places of the files the HTML view embeds (embed, one flag
// per file), from spans runs of up to 64 files each, several at a time.
// A file whose run failed, or every file when there is no spans
// program, has none (fp_read false): the view then marks nothing inside
// its passages.  False when there is no spans program.
bool read_places(const BatchReport& report, const std::vector<bool>& embed, int parallel,
                 std::vector<FilePlaces>* places);
