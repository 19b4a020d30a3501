// Run boundaries of plain text: every word may begin a run and no run is
// ever cut back, so option -f has no effect here.
#include "lang/token_sets.h"

void init_token_sets() {}

int may_start_run(Token) { return 1; }

uint16_t trim_run_end(const Token*, uint16_t n) { return n; }

// Every length is a place where a run may end: nothing to prepare.
static uint16_t stretch_length;

bool prepare_run_ends(const Token*, uint16_t n) {
    stretch_length = n;
    return true;
}

uint16_t run_end_at_most(uint16_t, uint16_t len) { return len; }

uint16_t run_end_at_least(uint16_t s, uint16_t len) {
    return len <= stretch_length - s ? len : 0;
}
