// The files of a batch: directories expanded, roles and submissions set.
#pragma once

#include <string>
#include <vector>

#include "batch/batch_args.h"
#include "batch/batch_report.h"

// Fills report->br_files (new files, then old, then base) and
// report->br_submissions.  A directory argument that cannot be listed, or
// an argument that does not exist, goes into errors by name.
void collect_files(const BatchArgs& args, BatchReport* report,
                   std::vector<std::string>* errors);
