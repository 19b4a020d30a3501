// The reports of a class, once its pairs are scored: the JSON (--json),
// the HTML view (--html), the table on standard output and the summary
// on standard error.  Takes the report and the command line; gives the
// exit status.
#pragma once

#include "batch/batch_report.h"
#include "batch/cli/batch_args.h"

// Writes every report args asks for; returns the exit status: 1 when
// anything was not compared or not written (a CI job must not read a
// failure as a verdict on the class), 2 when pairs are above
// --fail-above, else 0.
int write_reports(const BatchArgs& args, const BatchReport& report);
