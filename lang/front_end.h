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
