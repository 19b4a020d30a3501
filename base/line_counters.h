// The scanner's per-file counters: where the scanner stands in the file
// it reads.  The scanner input resets them and its one line-end function
// moves them at every line end (lang/scan_input.cpp); the token rules count
// tokens; the replay of pass 2 sets them without scanning (tokens/stream.cpp);
// the line table and the token display read them.  Kept here, below all of
// those, so that each includes them without reaching up.
#pragma once

#include <cstdint>

extern uint16_t nl_cnt;  // number of the line being scanned, from 1
extern uint16_t tk_cnt;  // tokens other than EOL produced in this file
extern int32_t fs_pos;   // byte offset where the current line begins
