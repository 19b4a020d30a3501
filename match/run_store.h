// The run store: every accepted run, handed out largest first and, among
// runs of equal size, in the order found.  Storing a run registers the
// first and last token of both chunks as Positions with their files, for
// pass 2 to turn into line numbers and offsets.
#pragma once

#include <cstdint>

#include "tokens/text_table.h"

struct Position {
    Position* ps_next;  // next in the same Text's list
    int ps_type;        // 0: marks a chunk's first token, 1: its last
    uint16_t ps_tk_cnt; // the token's index within its file, from 0
    int32_t ps_fs_pos;  // set by pass 2; 0 until then
    uint16_t ps_nl_cnt; // set by pass 2; 1 until then
};

struct Chunk {
    Text* ch_text;
    Position ch_first;
    Position ch_last;
};

struct Run {
    Chunk rn_chunk[2];  // 0: in the scanned file, 1: in the partner file
    uint16_t rn_size;   // tokens in each chunk
};

struct RunNode {
    RunNode* nd_left;
    RunNode* nd_right;
    RunNode* nd_next;  // next in the order, so iteration never walks the tree
    Run* nd_run;
};

struct RunCursor {
    RunNode* rc_node;  // the next node to hand out, or null
};

// s0 and s1 are absolute token indices; c the size of both chunks.
void add_run(Text* t0, uint16_t s0, Text* t1, uint16_t s1, uint16_t c);
void init_chunk(Chunk* chunk, Text* text, uint16_t r, uint16_t c);
void init_position(Position* pos, int type, Text* text, uint16_t k);
bool insert_run(Run* run);

void start_runs(RunCursor* cursor);
bool next_run(RunCursor* cursor, Run** run);
void end_runs(RunCursor* cursor);
