// The coverage counters of the fuzz build, for a fork server that hands a
// child's counters back to the fuzzer (fuzz_whole.cpp).
#pragma once

#include <cstddef>
#include <cstdint>

uint8_t* coverage_counters();
size_t coverage_counter_bytes();
