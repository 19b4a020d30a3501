// The run search: which files are compared with which (options -S, -s and
// -e), and at every scan position of a new file the longest run that
// starts there with its partner chunk in the partner range.
#pragma once

#include <cstdint>

#include "tokens/text_table.h"

void compare_all();
void compare_file(int f, int a, int b);

// Size of the best run at scan position s of text with its partner chunk
// starting in [lo, hi), or 0.  *partner and *partner_start are written
// only when a candidate is accepted.  The run ends of text must have been
// prepared (prepare_run_ends(), lang/token_sets.h), as compare_file() does.
uint16_t longest_match(Text* text, uint16_t s, uint16_t lo, uint16_t hi,
                       Text** partner, uint16_t* partner_start);
