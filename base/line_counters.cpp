// The scanner's per-file counters (base/line_counters.h).
#include "base/line_counters.h"

uint16_t nl_cnt;
uint16_t tk_cnt;
int32_t fs_pos;
