// Token strings of a language with BEGIN/END, parentheses and brackets,
// for the tests of the shared token-set code.
#include "lang/run_bounds.h"

const char no_end_tokens[] = "@{([AcCEFilpPrR\x12sTvwW";
const char no_start_tokens[] = "})];";
const char Openers[] = "{([";
const char Closers[] = "})]";
