// Run boundaries of plain text: every word may begin a run and no run is
// ever cut back, so option -f has no effect here.
#include "lang/token_sets.h"

void init_token_sets() {}

int may_start_run(Token) { return 1; }

uint16_t trim_run_end(const Token*, uint16_t n) { return n; }
