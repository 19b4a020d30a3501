// The one array of all tokens of all files, one byte each, addressed by
// 16-bit indices from 1.  Index 0 never holds a token, so 0 can mean "no
// token" in index-valued fields.  The storage moves when it grows: keep
// indices, never pointers, across store_token().
#pragma once

#include <cstdint>

#include "base/limits.h"
#include "base/token.h"

extern Token* token_array;
extern uint16_t tk_capacity;  // slots in token_array
extern uint16_t tk_next;      // the index the next token takes

void init_token_array();
void grow_token_array();  // by TK_INCR, or the run ends

// Inline: pass 1 stores every token, and the loops over all positions
// test the limit at every step (a call each cost 4 % of a whole run).
inline void store_token() {  // appends current_token
    if (tk_next == tk_capacity)
        grow_token_array();
    token_array[tk_next++] = current_token;
}

inline uint16_t token_limit() { return tk_next; }  // the next token's index
