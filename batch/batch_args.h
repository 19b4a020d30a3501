// The command line of tokalike-batch:
//   tokalike-batch LANG [batch options] [-- program options] FILE|DIR...
// Program options are checked here against the letters a whole batch can
// use; the pairing letters -e, -s and -n are the batch's own to set.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct BatchArgs {
    std::string ba_language;                 // a name of lang/languages.txt
    std::vector<std::string> ba_program_options;   // normalised: -r N, -f, -F, -x
    uint16_t ba_run_size;                    // the -r value the programs will use
    bool ba_new_old_only;                    // -S among the program options
    std::vector<std::string> ba_new_args;    // files and directories before the last "/"
    std::vector<std::string> ba_old_args;    // after it
    std::vector<std::string> ba_base_args;   // --base, repeatable
    std::vector<std::string> ba_extensions;  // --ext, or the language's own
    int ba_jobs;                             // -j, 0: the number of processors
    bool ba_submissions;
    long ba_max_shared;                      // -1: not given
    double ba_min;                           // --min, -1: not given
    long ba_top;                             // --top, -1: not given
    double ba_fail_above;                    // --fail-above, -1: not given
    std::string ba_json, ba_html, ba_print_jobs, ba_merge, ba_program;
    bool ba_all_pairs;                       // run every pair: no window index
    bool ba_stats;
    long ba_run_tokens;                      // --run-tokens, -1: not given
};

// Parses argv; on a usage error prints the message and the usage to
// standard error and exits with status 1.
BatchArgs parse_batch_args(int argc, char** argv);

