// The scanner contract between the engine and a language front end, and
// the scanner input that opens, reads and closes one file at a time.
//
// Each program links exactly one front end, which defines scan_start()
// and scan_token().  The counters belong to the scanner: open_input()
// resets them, the front end's rules update them through scan_emit() and
// scan_newline() (lang/rules.h), and the replay of pass 2 sets them
// without scanning.
#pragma once

#include <cstdint>

extern uint16_t nl_cnt;  // number of the line being scanned, from 1
extern uint16_t tk_cnt;  // tokens other than EOL produced in this file
extern int32_t fs_pos;   // byte offset where the current line begins

// Supplied by the front end.
void scan_start();  // code state, front-end state reset
int scan_token();   // 1 with a token or EOL in current_token, 0 at the end

// Resets the counters, opens path and calls scan_start() whether or not
// the open succeeded.  Returns 1 when the file is open and readable.  A
// directory or anything else that opens but cannot be read counts as not
// opened.
int open_input(const char* path);
int read_token();  // one scan_token(); 1 or 0 as it returns
void close_input();

// Byte offset in the file of the next byte the scanner would read; at the
// end of the input, the offset where the input ended (the end of the file
// or the NUL byte that ended it).
int32_t input_offset();
