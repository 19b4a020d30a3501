// The option table, the two numeric settings and the per-letter
// occurrence counters.  get_options() runs once, before anything reads
// them; afterwards they stay fixed for the rest of the run.
#pragma once

#include <cstdint>

struct OptionEntry {
    char op_letter;          // 0 closes the table
    const char* op_legend;   // text of the usage listing
    uint16_t* op_value;      // setting fed by a numeric argument, or null
};

extern uint16_t min_run_size;       // default 24
extern uint16_t page_width;         // default 80
extern OptionEntry option_table[];  // eleven rows and the closing row

// Occurrences of each byte as an option letter.  Wide enough that no
// command line can make a counter wrap back to zero.
extern uint32_t option_count[256];

inline bool option_given(char letter) {
    return option_count[static_cast<unsigned char>(letter)] != 0;
}

// Parses the option words at the front of args and returns how many words
// it consumed; the rest are file arguments.  Ends the process with status
// 1 on a bad option.
int get_options(const char* name, OptionEntry* table, int argc, char** args);

// Reads the value of numeric option `letter` into *setting, from `rest`
// (what follows the letter in its word) or from the next word; returns
// the number of words used, 1 or 2.
int get_number(const char* name, char letter, uint16_t* setting,
               const char* rest, int argc, char** args);

// Writes "name: " and message+1 formatted with arg to standard error, and
// the usage listing when message[0] is '*'; exits with status 1.
[[noreturn]] void option_error(const char* name, const OptionEntry* table,
                               const char* message, int arg);
