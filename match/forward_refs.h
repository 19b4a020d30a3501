// Forward references: for every token index at which a run may start, the
// next later index whose window of min_run_size tokens has the same hash
// value and the same first and last token.  Absent (null) under option -x
// or when the tables cannot be had; the run search then tries every later
// index and finds the same runs.
#pragma once

#include <cstdint>

constexpr int HASH_SIZE = 10639;  // buckets, a prime

extern uint16_t* forward_ref;  // token_limit() entries, or null

// The reference definition of a window's hash.
int hash_window(uint16_t j);
// hash_window(j + k) into hashes[k] for k from 0 to count - 1, computed
// many windows side by side; every window must lie within token_array's
// stored tokens.
void hash_windows(uint16_t j, int count, uint16_t* hashes);
uint16_t window_sample(uint16_t j);
void make_forward_refs();
void free_forward_refs();

// The first position after s on s's chain that is at least lo, or 0 when
// there is none: where a walk along forward_ref from s would first meet
// an index of at least lo.  Only while forward_ref is present.
uint16_t first_on_chain(uint16_t s, uint16_t lo);

// The last position on s's chain, or an index past it (UINT16_MAX when
// the chains are not laid out), or 0 when no position after s is on it.
// Only while forward_ref is present.
uint16_t chain_reach(uint16_t s);
