// Forward references: for every token index at which a run may start, the
// next later index whose window of min_run_size tokens has the same hash
// value and the same first and last token.  Absent (null) under option -x
// or when the tables cannot be had; the run search then tries every later
// index and finds the same runs.
#pragma once

#include <cstdint>

constexpr int HASH_SIZE = 10639;  // buckets, a prime

extern uint16_t* forward_ref;  // token_limit() entries, or null

int hash_window(uint16_t j);
uint16_t window_sample(uint16_t j);
void make_forward_refs();
void free_forward_refs();
