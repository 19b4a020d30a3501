// What every front end supplies.  Each program links the engine with
// exactly one front end (a folder lang/<name> of lang/languages.txt),
// which defines these symbols; nothing is chosen at run time.
//
// A front end with brackets also defines the two token strings and the
// bracket pairs of lang/token_sets.h for the shared token-set code; the
// text front end defines the trivial run-boundary operations instead.
#pragma once

void scan_start();  // code state, front-end state reset
int scan_token();   // 1 with a token or EOL in current_token, 0 at the end

// How the front end's lines end and are numbered, for the scanner input,
// the line counters and pass 3, which must agree on every line.
//   fl_lone_cr: a carriage return that no newline follows ends a line as
//     well (the newer languages' compilers read it so, and an editor shows
//     it so); otherwise only a newline does, and such a return is a byte
//     of its line.  A return before a newline belongs to that line end
//     either way.
//   fl_refuse_wrap: a file of more than 65534 lines ends the program with
//     "file %s: more than 65534 lines", before any line number could pass
//     65535 (the place after a file's last line end is a line of its own
//     to the counters, and so is the end of a last line without one);
//     otherwise the numbers wrap around in 16 bits, as the line counter of
//     Modula-2, Pascal, Lisp and text has always done.
struct FrontEndLines {
    bool fl_lone_cr;
    bool fl_refuse_wrap;
};
// Defined by the front end; the engine's tests switch it.
extern FrontEndLines front_end_lines;
