// Hashing of token windows into chains of forward references.  The hash
// is computed afresh at every entered position (no rolling update), with
// a signed 16-bit accumulator whose wrap-around is part of the function.
#include "match/forward_refs.h"

#include <cstdio>
#include <cstring>

#include "driver/options.h"
#include "driver/storage.h"
#include "lang/token_sets.h"
#include "tokens/text_table.h"
#include "tokens/token_array.h"

uint16_t* forward_ref = nullptr;

int hash_window(uint16_t j) {
    int16_t h = 0;
    const Token* t = token_array + j;
    for (int k = 0; k < min_run_size; ++k) {
        h = static_cast<int16_t>(static_cast<uint16_t>(2 * h + t[k]));
        if (h < 0) {
            h = static_cast<int16_t>(h % HASH_SIZE);
            if (h < 0)
                h = static_cast<int16_t>(h + HASH_SIZE);
        }
    }
    return h % HASH_SIZE;
}

uint16_t window_sample(uint16_t j) {
    return static_cast<uint16_t>(token_array[j] * 256 +
                                 token_array[j + min_run_size - 1]);
}

static void chain_windows(uint16_t* hash_table) {
    for (int f = 0; f < n_files; ++f) {
        const Text& text = text_table[f];
        for (int j = text.tx_start; j + min_run_size <= text.tx_limit; ++j) {
            if (!may_start_run(token_array[j]))
                continue;
            int h = hash_window(static_cast<uint16_t>(j));
            if (hash_table[h] != 0)
                forward_ref[hash_table[h]] = static_cast<uint16_t>(j);
            hash_table[h] = static_cast<uint16_t>(j);
        }
    }
}

// Keeps in each chain only the windows that agree in first and last
// token.  i ascends, so the walk from i reads only raw links of later
// positions.
static void prune_chains() {
    for (int i = 0; i + min_run_size < token_limit(); ++i) {
        uint16_t sample = window_sample(static_cast<uint16_t>(i));
        uint16_t e = forward_ref[i];
        while (e != 0 && window_sample(e) != sample)
            e = forward_ref[e];
        forward_ref[i] = e;
    }
}

void make_forward_refs() {
    uint16_t* hash_table = nullptr;
    if (!option_given('x')) {
        hash_table = static_cast<uint16_t*>(
            resize_storage(nullptr, HASH_SIZE * sizeof(uint16_t)));
        forward_ref = static_cast<uint16_t*>(
            resize_storage(nullptr, token_limit() * sizeof(uint16_t)));
    }
    if (hash_table == nullptr || forward_ref == nullptr) {
        release_storage(hash_table);
        release_storage(forward_ref);
        forward_ref = nullptr;
        std::printf(">>> Not enough memory for the hash tables, ");
        std::printf("this is going to take time!\n\n");
        return;
    }
    std::memset(hash_table, 0, HASH_SIZE * sizeof(uint16_t));
    std::memset(forward_ref, 0, token_limit() * sizeof(uint16_t));
    chain_windows(hash_table);
    release_storage(hash_table);
    prune_chains();
}

void free_forward_refs() {
    release_storage(forward_ref);
    forward_ref = nullptr;
}
