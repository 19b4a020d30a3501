// Pass 2 over the mode-2 token stream: the line table's replay, or a
// re-scan of the file once the table is gone; both leave the same
// counters at every line end.
#include "report/pass2.h"

#include <cstdio>

#include "driver/fatal.h"
#include "lang/scan_input.h"
#include "tokens/stream.h"
#include "tokens/token_array.h"

// Two sorted lists into one; on equal ps_tk_cnt the Positions of
// `earlier` come first, which keeps the sort stable.
static Position* merge_positions(Position* earlier, Position* later) {
    Position* head = nullptr;
    Position** tail = &head;
    while (earlier != nullptr && later != nullptr) {
        Position** taken = later->ps_tk_cnt < earlier->ps_tk_cnt ? &later : &earlier;
        *tail = *taken;
        tail = &(*taken)->ps_next;
        *taken = (*taken)->ps_next;
    }
    *tail = earlier != nullptr ? earlier : later;
    return head;
}

// Stable merge sort of a singly linked list by ps_tk_cnt, bottom up:
// bin k holds a sorted list of 2^k Positions that stood before every
// Position in the bins below it.  A file in thousands of runs has tens of
// thousands of Positions (-r 1 on 59,999 words of 51: 9.5 s of selection
// sort), which this sorts in milliseconds.
void sort_positions(Position** list) {
    constexpr int BINS = 64;  // more than any count of Positions needs
    Position* bins[BINS] = {};
    Position* rest = *list;
    while (rest != nullptr) {
        Position* sorted = rest;
        rest = rest->ps_next;
        sorted->ps_next = nullptr;
        int k = 0;
        for (; bins[k] != nullptr; ++k) {
            sorted = merge_positions(bins[k], sorted);
            bins[k] = nullptr;
        }
        bins[k] = sorted;
    }
    Position* all = nullptr;
    for (int k = 0; k < BINS; ++k)
        if (bins[k] != nullptr)
            all = merge_positions(bins[k], all);
    *list = all;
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
