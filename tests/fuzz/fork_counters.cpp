// Where the coverage counters of the fuzz build lie: the section of the
// inline 8-bit counters, bounded by the symbols the linker makes for it.
// Compiled without coverage (tests/fuzz/CMakeLists.txt): in a file that
// the coverage pass instruments, naming these symbols takes the pass's
// own references to them, and the fuzzer would find no counters at all.
#include "fork_counters.h"

extern "C" {
extern uint8_t __start___sancov_cntrs[] __attribute__((weak));
extern uint8_t __stop___sancov_cntrs[] __attribute__((weak));
}

uint8_t* coverage_counters() { return __start___sancov_cntrs; }

size_t coverage_counter_bytes() {
    return static_cast<size_t>(__stop___sancov_cntrs - __start___sancov_cntrs);
}
