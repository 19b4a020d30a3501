// The files of a batch: directories and archives expanded, the class's
// layout seen, roles, submissions, labels and pseudonyms set.
#pragma once

#include <string>
#include <vector>

#include "batch/cli/batch_args.h"
#include "batch/batch_report.h"

// Fills report->br_files (new files, then old, then base) and
// report->br_submissions.  A directory argument that cannot be listed, an
// argument that does not exist, an archive member skipped, a student
// without a file of the language go into errors by name.  Returns false
// with *fatal set when the labels cannot be read or the key cannot be
// written: nothing is compared then.
bool collect_files(const BatchArgs& args, BatchReport* report, std::vector<std::string>* errors,
                   std::string* fatal);
