// The file list: one Text per file argument, "/" separators included, in
// command-line order.  Each file is a span of token_array and of
// line_table; the spans of consecutive entries adjoin.
#pragma once

#include <cstdint>

#include "base/source_file.h"

struct Position;

struct Text {
    const char* tx_fname;  // the command-line word itself
    Position* tx_pos;      // run boundaries in this file, pushed by the run store
    uint16_t tx_start;     // first token
    uint16_t tx_limit;     // one past the last token
    uint16_t tx_nl_start;  // first LineEntry, set only while the table exists
    uint16_t tx_nl_limit;  // one past the last LineEntry, likewise
    FileIdentity tx_id{};  // the file pass 1 read, for the later passes
};

extern Text* text_table;
extern uint16_t n_files;      // file arguments, separators included
extern uint16_t n_new_files;  // index of the last "/", or n_files

// Counts of files and tokens fit in 16 bits; more file arguments than
// that are refused before any file is read.
constexpr int MAX_FILES = 65535;
