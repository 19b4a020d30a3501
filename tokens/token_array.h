// The one array of all tokens of all files, one byte each, addressed by
// 16-bit indices from 1.  Index 0 never holds a token, so 0 can mean "no
// token" in index-valued fields.  The storage moves when it grows: keep
// indices, never pointers, across store_token().
#pragma once

#include <cstdint>

#include "tokens/token.h"

constexpr uint16_t TK_INCR = 10000;   // growth step and initial capacity

extern Token* token_array;

void init_token_array();
void store_token();  // appends current_token
uint16_t token_limit();  // the index the next token would take
