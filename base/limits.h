// The limits of one run of a program, in one place: the engine's stores
// are sized by them, and tokalike-batch plans its runs by them, so a
// change here reaches both or stops the build.  Standard library only.
#pragma once

#include <cstdint>

// Growth steps of the token array and the line table; each is also the
// first capacity.  A capacity is a 16-bit count, and a step that would
// wrap it ends the run.
constexpr uint16_t TK_INCR = 10000;
constexpr uint16_t NL_INCR = 1000;

// The largest capacity a growth step reaches before the 16-bit count
// wraps, for a step of `step`.
constexpr uint32_t top_capacity(uint32_t step) { return 65535 / step * step; }

// All files of one run together hold at most this many tokens: index 0
// of the token array is reserved, so the last capacity holds one fewer.
constexpr uint32_t TOKEN_LIMIT = 59999;
static_assert(TOKEN_LIMIT == top_capacity(TK_INCR) - 1,
              "the token limit is the last capacity of the token array, less index 0");

// ... and at most this many line ends (each file's last line ends too).
constexpr uint32_t LINE_END_LIMIT = 65000;
static_assert(LINE_END_LIMIT == top_capacity(NL_INCR),
              "the line-end limit is the last capacity of the line table");

// The run size without -r: the fewest tokens a run may have.  The
// programs start from it and tokalike-batch passes it on and indexes
// windows of it.
constexpr uint16_t DEFAULT_RUN_SIZE = 24;

// Numeric option values (-r, -w) are their leading decimal digits read
// into an unsigned 16-bit count, so that 65560 reads as 24.
constexpr uint16_t read_option_number(const char* text) {
    uint16_t value = 0;
    for (; *text >= '0' && *text <= '9'; ++text)
        value = static_cast<uint16_t>(value * 10u + unsigned(*text - '0'));
    return value;
}
