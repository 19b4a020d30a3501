// The command line of tokalike-batch:
//   tokalike-batch [options] LANG FILE|DIR... [/ FILE|DIR...]
// Options may stand anywhere before a bare "--", as GNU tools take them,
// long ones also as --name=value; the program options (-r N, -f, -F,
// -x, -S) are batch options too, checked by the programs' own rules
// (program_options.h).  Everything is checked before anything runs.
// The first stage: takes argv, gives the BatchArgs every later stage
// reads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "batch/batch_report.h"
#include "batch/cli/class_options.h"
#include "batch/program_options.h"

// The most submissions that may hold a window before it is taken for
// boilerplate (--max-shared).  Measured on classes of 100 to 3,000 real
// files (bench/real_scale.py): see bench/README.md.
inline constexpr long DEFAULT_MAX_SHARED = 10;

struct BatchArgs {
    std::string ba_language;                 // a name of lang/languages.txt
    ProgramOptions ba_program;               // what every run is given
    std::vector<std::string> ba_new_args;    // files and directories before the last "/"
    std::vector<std::string> ba_old_args;    // after it
    std::vector<std::string> ba_base_args;   // --base, repeatable
    std::vector<std::string> ba_extensions;  // --ext, or the language's own
    int ba_jobs;                             // -j, 0: the number of processors
    bool ba_submissions;
    long ba_max_shared;                      // 0: no limit
    ScoreLimit ba_min;                       // --min
    long ba_top;                             // --top, -1: not given
    bool ba_all;                             // --all: the table lists every pair
    ScoreLimit ba_fail_above;                // --fail-above
    std::string ba_json, ba_html, ba_print_jobs, ba_merge, ba_program_path;
    std::string ba_csv;                      // --csv FILE, "-": standard output
    bool ba_all_pairs;                       // run every pair: no window index
    bool ba_stats;
    long ba_run_tokens;                      // --run-tokens, -1: not given
    std::vector<std::string> ba_excludes;    // --exclude, repeatable
    ClassLayout ba_layout;                   // --layout, LAYOUT_DETECT: not given
    std::string ba_labels;                   // --labels FILE.csv
    bool ba_anonymize;                       // --anonymize (or --anonymize-key)
    std::string ba_anonymize_key;            // --anonymize-key FILE
    ArchiveLimits ba_limits;                 // --max-member-size, --max-archive-size, --max-nesting
};

// Parses argv.  --help and --version print and exit with status 0; a
// usage error prints one message and a hint to standard error and exits
// with status 1.
BatchArgs parse_batch_args(int argc, char** argv);
