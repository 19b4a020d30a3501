// Where a reported run may begin and end.  Every program links one
// implementation: the shared token-set code of lang/token_sets.cpp, fed
// by the four token strings of its front end, or the trivial operations
// of the text front end, which bounds runs by no token.
#pragma once

#include <cstdint>

#include "tokens/token_array.h"

void init_token_sets();

// 1 if a run may begin with token t.
int may_start_run(Token t);

// How many leading tokens of the n tokens at run remain once the run is
// cut back to a point where it may end: 0 to n.
uint16_t trim_run_end(const Token* run, uint16_t n);

// Length of the longest prefix of the run that ends on a closer at which
// every bracket pair is balanced; 0 if none.
uint16_t balanced_prefix(const Token* run, uint16_t n);

// The four token strings a front end with brackets supplies, each closed
// by 0 (never a member): tokens a run may not end or begin with, and the
// openers and closers, paired by position.
extern const char no_end_tokens[];
extern const char no_start_tokens[];
extern const char Openers[];
extern const char Closers[];
