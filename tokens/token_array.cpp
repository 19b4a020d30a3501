// Token array: linear growth by TK_INCR with a 16-bit wrap-around test,
// which caps all files together at 59999 tokens.  A failed growth first
// gives back the line table, the one optional table, and tries again.
#include "tokens/token_array.h"

#include "base/fatal.h"
#include "base/storage.h"
#include "tokens/line_table.h"

Token current_token = EOL;
Token* token_array = nullptr;
uint16_t tk_capacity;
uint16_t tk_next;

void init_token_array() {
    tk_capacity = TK_INCR;
    tk_next = 1;
    token_array = static_cast<Token*>(resize_storage(nullptr, tk_capacity));
    if (token_array == nullptr)
        fatal("out of memory");
    token_array[0] = 0;  // reserved; read only as the sample of window 0
}

void grow_token_array() {
    uint16_t capacity = static_cast<uint16_t>(tk_capacity + TK_INCR);
    if (capacity < tk_next)
        fatal("TK_INCR causes overflow");
    void* grown = resize_storage(token_array, capacity);
    if (grown == nullptr) {
        drop_line_table();
        grown = resize_storage(token_array, capacity);
        if (grown == nullptr)
            fatal("out of memory");
    }
    token_array = static_cast<Token*>(grown);
    tk_capacity = capacity;
}

