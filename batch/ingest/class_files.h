// The ingest of a class: the files of the command line with directories
// and archives expanded (file_set.h), notebooks joined into the scripts
// the programs read (notebook.h), each file recorded once in br_files:
// its shown name, where its bytes are, its size, its notebook cell map.
// Takes the command line; gives the report's files and submissions,
// which every later stage reads.
#pragma once

#include "batch/batch_report.h"
#include "batch/cli/batch_args.h"

// Fills report's language, options, files and submissions from args.
// What cannot be read is named (report_error); labels that cannot be read
// or a key that cannot be written end the process with status 1.
void ingest_class(const BatchArgs& args, BatchReport* report);

// The files of a plan read back (--merge) recorded again as the ingest
// records them: their sizes, and the notebooks' scripts written again
// where the printed jobs read them (jobs_dir/notebooks), without naming
// again what was wrong with one.
void ingest_again(BatchReport* report, const std::string& jobs_dir);

// Warns of what a reader of the report should know of the files
// compared: one read with its NUL bytes as blanks; one that is another
// student's file (a link to it).
void warn_files(const BatchReport& report);
