// Line table: grows by NL_INCR with a 16-bit wrap-around test (at most
// 65000 entries); absence is final, and pass 2 then re-scans every file.
#include "tokens/line_table.h"

#include "base/fatal.h"
#include "base/storage.h"
#include "lang/scan_input.h"

LineEntry* line_table = nullptr;
uint16_t line_count;
uint16_t prev_tk_cnt;
int32_t prev_fs_pos;
static uint16_t nl_capacity;

void init_line_table() {
    nl_capacity = NL_INCR;
    line_count = 0;
    line_table = static_cast<LineEntry*>(
        resize_storage(nullptr, nl_capacity * sizeof(LineEntry)));
}

void drop_line_table() {
    release_storage(line_table);
    line_table = nullptr;
}

// Returns false when the table had to be given up.
static bool grow_line_table() {
    uint16_t capacity = static_cast<uint16_t>(nl_capacity + NL_INCR);
    if (capacity < line_count)
        fatal("NL_INCR causes unsigned integer overflow");
    void* grown = resize_storage(line_table, capacity * sizeof(LineEntry));
    if (grown == nullptr) {
        drop_line_table();
        return false;
    }
    line_table = static_cast<LineEntry*>(grown);
    nl_capacity = capacity;
    return true;
}

void record_line() {
    if (line_table == nullptr)
        return;
    if (line_count == nl_capacity && !grow_line_table())
        return;
    LineEntry* entry = &line_table[line_count++];
    entry->le_tk_delta = static_cast<uint16_t>(tk_cnt - prev_tk_cnt);
    prev_tk_cnt = tk_cnt;
    // 32-bit difference with wrap-around, as the replay sums in 32 bits.
    int32_t delta = static_cast<int32_t>(uint32_t(fs_pos) - uint32_t(prev_fs_pos));
    prev_fs_pos = fs_pos;
    if (delta < INT16_MIN || delta > INT16_MAX) {
        drop_line_table();
        return;
    }
    entry->le_fs_delta = static_cast<int16_t>(delta);
}
