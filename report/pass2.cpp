// Pass 2 over the mode-2 token stream: the line table's replay, or a
// re-scan of the file once the table is gone; both leave the same
// counters at every line end.
#include "report/pass2.h"

#include <algorithm>
#include <cstdio>

#include "base/fatal.h"
#include "base/storage.h"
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
// Position in the bins below it.
static Position* merge_sort(Position* list) {
    constexpr int BINS = 64;  // more than any count of Positions needs
    Position* bins[BINS] = {};
    Position* rest = list;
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
    return all;
}

// One list per token index, heads and tails, kept for the next file.
static Position** bucket_heads;
static Position** bucket_tails;
static size_t bucket_count;

static bool make_buckets(size_t count) {
    if (count <= bucket_count)
        return true;
    void* heads = resize_storage(bucket_heads, count * sizeof(Position*));
    if (heads == nullptr)
        return false;
    bucket_heads = static_cast<Position**>(heads);
    void* tails = resize_storage(bucket_tails, count * sizeof(Position*));
    if (tails == nullptr)
        return false;
    bucket_tails = static_cast<Position**>(tails);
    bucket_count = count;
    return true;
}

// Stable sort by ps_tk_cnt.  A file in thousands of runs has tens of
// thousands of Positions (-r 1 on 59,999 words of 51: 9.5 s of selection
// sort), scattered over the heap: a merge sort passes over them log n
// times (0.6 s of the 3.2 s of the 538-file run), a distribution by token
// index, kept in order within each index, once.  Short lists, and any
// list when the buckets cannot be had, are merge sorted.
void sort_positions(Position** list) {
    size_t count = 0;
    uint16_t largest = 0;
    for (Position* p = *list; p != nullptr; p = p->ps_next) {
        ++count;
        largest = std::max(largest, p->ps_tk_cnt);
    }
    if (count < 64 || !make_buckets(size_t(largest) + 1)) {
        *list = merge_sort(*list);
        return;
    }
    std::fill(bucket_heads, bucket_heads + largest + 1, nullptr);
    for (Position* p = *list; p != nullptr; p = p->ps_next) {
        Position** tail = &bucket_tails[p->ps_tk_cnt];
        if (bucket_heads[p->ps_tk_cnt] == nullptr)
            bucket_heads[p->ps_tk_cnt] = p;
        else
            (*tail)->ps_next = p;
        *tail = p;
    }
    Position** link = list;
    for (size_t k = 0; k <= largest; ++k) {
        if (bucket_heads[k] == nullptr)
            continue;
        *link = bucket_heads[k];
        link = &bucket_tails[k]->ps_next;
    }
    *link = nullptr;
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
    release_storage(bucket_heads);
    release_storage(bucket_tails);
    bucket_heads = bucket_tails = nullptr;
    bucket_count = 0;
    check_output();
}
