// Per line end, the tokens and bytes the line added, so that pass 2 can
// find line numbers and offsets without reading the files again.  The
// table is optional: it may be missing from the start and is given up for
// good when memory runs short or a line is too long for an entry.
#pragma once

#include <cstdint>

#include "base/limits.h"

struct LineEntry {
    uint16_t le_tk_delta;  // tokens on the line
    int16_t le_fs_delta;   // bytes of the line, line end included
};

extern LineEntry* line_table;  // null when absent
extern uint16_t line_count;    // entries in use

// tk_cnt and fs_pos at the previous line end of the file being read; the
// replay of pass 2 uses them as its running sums.
extern uint16_t prev_tk_cnt;
extern int32_t prev_fs_pos;

void init_line_table();
void record_line();  // the line end the scanner has just produced
void drop_line_table();
