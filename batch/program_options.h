// The program options of a batch (-r N, -f, -F, -x, -S): read once from
// the command line, then carried as this one value by every stage that
// needs them: the commands of the runs, the window index (the run size),
// the pair rule (-S), the plan file, the reports.  The word forms are
// made here alone, where a command line or a report shows them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/limits.h"

// The program options a batch passes on to every run.  The pairing
// letters -e, -s, -S and -n are the batch's to set per run.
struct ProgramOptions {
    uint16_t po_run_size = DEFAULT_RUN_SIZE;   // -r
    bool po_balanced = false;                  // -f
    bool po_functions = false;                 // -F
    bool po_no_hashing = false;                // -x
    bool po_new_old_only = false;              // -S: new files against old ones only
};

ProgramOptions default_program_options();

// Whether `word` is a word of program option letters (a "-" and letters
// the programs know), which is how the programs would take it.
bool is_program_option_word(const char* word);

// Reads the program option word argv[*i] as the programs read their
// option words (letters may be grouped; -r takes the rest of the word or
// the next word as its value, its leading digits modulo 65536), and moves
// *i past it.  Returns false with *error set for a letter that a batch
// cannot pass on, a missing or non-numeric value, or a run size of 0.
bool read_program_option_word(ProgramOptions* options, int argc, char** argv, int* i,
                              std::string* error);

// The options of words as program_option_words() writes them, for the
// plan file that --merge reads; false when a word is not one of them.
bool read_program_option_words(const std::vector<std::string>& words, ProgramOptions* options);

// The option words every run is given, normalised: "-r N" first, then
// -f, -F, -x (-S is set per run, as -s is).
std::vector<std::string> program_option_words(const ProgramOptions& options);
