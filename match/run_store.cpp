// Run store: a binary search tree ordered by descending size, equal sizes
// in insertion order, whose nodes are also chained through nd_next.  The
// tree stays shallow by rotating a child up whenever the path walked since
// the last rotation (path_power doubles per node visited, across
// insertions) grows longer than the binary logarithm of run_count.
#include "match/run_store.h"

#include "base/fatal.h"
#include "base/storage.h"

static RunNode* run_tree;
static RunNode* run_list;
static int32_t run_count;
static int32_t path_power = 1;

void init_position(Position* pos, int type, Text* text, uint16_t k) {
    pos->ps_next = text->tx_pos;
    text->tx_pos = pos;
    pos->ps_type = type;
    pos->ps_tk_cnt = k;
    pos->ps_fs_pos = 0;
    pos->ps_nl_cnt = 1;
}

void init_chunk(Chunk* chunk, Text* text, uint16_t r, uint16_t c) {
    chunk->ch_text = text;
    init_position(&chunk->ch_first, 0, text, r);
    init_position(&chunk->ch_last, 1, text, static_cast<uint16_t>(r + c - 1));
}

void add_run(Text* t0, uint16_t s0, Text* t1, uint16_t s1, uint16_t c) {
    Run* run = static_cast<Run*>(resize_storage(nullptr, sizeof(Run)));
    if (run == nullptr)
        fatal("out of memory");
    init_chunk(&run->rn_chunk[0], t0, static_cast<uint16_t>(s0 - t0->tx_start), c);
    init_chunk(&run->rn_chunk[1], t1, static_cast<uint16_t>(s1 - t1->tx_start), c);
    run->rn_size = c;
    if (!insert_run(run))
        fatal("out of memory");
}

bool insert_run(Run* run) {
    RunNode* node = static_cast<RunNode*>(resize_storage(nullptr, sizeof(RunNode)));
    if (node == nullptr)
        return false;
    uint16_t c = run->rn_size;
    RunNode** link = &run_tree;  // the cell that points to where node belongs
    RunNode** tail = &run_list;  // the cell that must point to node
    while (*link != nullptr) {
        RunNode* cur = *link;
        path_power *= 2;
        if (cur->nd_run->rn_size < c) {
            if (cur->nd_left != nullptr && path_power > run_count) {
                RunNode* child = cur->nd_left;
                cur->nd_left = child->nd_right;
                child->nd_right = cur;
                *link = child;
                path_power = 1;
            } else {
                link = &cur->nd_left;
            }
        } else {
            if (cur->nd_right != nullptr && path_power > run_count) {
                RunNode* child = cur->nd_right;
                cur->nd_right = child->nd_left;
                child->nd_left = cur;
                *link = child;
                path_power = 1;
            } else {
                link = &cur->nd_right;
            }
            tail = &cur->nd_next;
        }
    }
    node->nd_left = nullptr;
    node->nd_right = nullptr;
    node->nd_next = *tail;
    *tail = node;
    node->nd_run = run;
    *link = node;
    ++run_count;
    return true;
}

void start_runs(RunCursor* cursor) { cursor->rc_node = run_list; }

bool next_run(RunCursor* cursor, Run** run) {
    if (cursor->rc_node == nullptr)
        return false;
    *run = cursor->rc_node->nd_run;
    cursor->rc_node = cursor->rc_node->nd_next;
    return true;
}

void end_runs(RunCursor* cursor) { cursor->rc_node = nullptr; }
