// Pass 2 over the mode-2 token stream: the line table's replay, or a
// re-scan of the file once the table is gone; both leave the same
// counters at every line end.
#include "report/pass2.h"

#include <cstdio>

#include "driver/fatal.h"
#include "lang/scan_input.h"
#include "tokens/stream.h"
#include "tokens/token_array.h"

// Stable selection sort of a singly linked list by ps_tk_cnt: the first
// of the smallest remaining Positions goes next.
void sort_positions(Position** list) {
    Position** placed_end = list;
    while (*placed_end != nullptr) {
        Position** min_link = placed_end;
        for (Position** link = &(*placed_end)->ps_next; *link != nullptr;
             link = &(*link)->ps_next)
            if ((*link)->ps_tk_cnt < (*min_link)->ps_tk_cnt)
                min_link = link;
        Position* min = *min_link;
        *min_link = min->ps_next;
        min->ps_next = *placed_end;
        *placed_end = min;
        placed_end = &min->ps_next;
    }
}

int next_line() {
    while (stream_next(2) == 1)
        if (current_token == EOL)
            return 1;
    return 0;
}

static void locate_positions(Text* text) {
    if (stream_open(2, text) == 0)
        std::printf("*** File %s disappeared\n", text->tx_fname);
    sort_positions(&text->tx_pos);
    uint16_t line_first_token = 0;
    int32_t line_offset = 0;
    uint16_t line_number = 1;
    Position* p = text->tx_pos;
    while (p != nullptr) {
        if (p->ps_tk_cnt >= line_first_token && p->ps_tk_cnt < tk_cnt) {
            if (p->ps_type == 0) {
                p->ps_fs_pos = line_offset;
                p->ps_nl_cnt = line_number;
            } else {
                p->ps_fs_pos = fs_pos;
                p->ps_nl_cnt = nl_cnt;
            }
            p = p->ps_next;
            continue;
        }
        line_number = nl_cnt;
        line_first_token = tk_cnt;
        line_offset = fs_pos;
        if (next_line() == 0)
            break;
    }
    if (p != nullptr)
        std::printf("*** File %s modified\n", text->tx_fname);
    stream_close(2, text);
}

void pass2() {
    for (int f = 0; f < n_files; ++f)
        if (text_table[f].tx_pos != nullptr)
            locate_positions(&text_table[f]);
    check_output();
}
