// Run boundaries from the token strings and bracket pairs of a front end: membership
// tables for the tokens a run may not end or begin with, and the bracket
// balance of option -f.  Relies on the option counters and fatal().
#include "lang/token_sets.h"

#include "base/fatal.h"
#include "base/options.h"
#include "base/storage.h"

static bool may_not_end[256];
static bool may_not_start[256];
static int16_t* bracket_count;
static size_t pair_count;

static void mark(bool* table, TokenString tokens) {
    for (Token t : tokens)
        table[t] = true;
}

void init_token_sets() {
    mark(may_not_end, no_end_tokens);
    mark(may_not_start, no_start_tokens);
    // The pairs are one array (lang/token_sets.h): every opener has its
    // closer by construction.
    pair_count = brackets.size();
    bracket_count = static_cast<int16_t*>(
        resize_storage(nullptr, pair_count * sizeof(int16_t)));
    if (bracket_count == nullptr)
        fatal("out of memory");
}

int may_start_run(Token t) { return may_not_start[t] ? 0 : 1; }

uint16_t trim_run_end(const Token* run, uint16_t n) {
    if (option_given('f'))
        return balanced_prefix(run, n);
    while (n > 0 && may_not_end[run[n - 1]])
        --n;
    return n;
}

// Index of the first pair that t opens (or closes), or -1.
static int pair_of(bool opens, Token t) {
    for (size_t k = 0; k < brackets.size(); ++k)
        if ((opens ? brackets[k].bp_open : brackets[k].bp_close) == t)
            return static_cast<int>(k);
    return -1;
}

bool may_end_run(Token t) { return !may_not_end[t]; }
int opener_pair(Token t) { return pair_of(true, t); }
int closer_pair(Token t) { return pair_of(false, t); }
int bracket_pair_count() { return static_cast<int>(pair_count); }

static bool all_closed() {
    for (size_t k = 0; k < pair_count; ++k)
        if (bracket_count[k] != 0)
            return false;
    return true;
}

uint16_t balanced_prefix(const Token* run, uint16_t n) {
    for (size_t k = 0; k < pair_count; ++k)
        bracket_count[k] = 0;
    uint16_t result = 0;
    for (uint16_t i = 0; i < n; ++i) {
        int open = pair_of(true, run[i]);
        if (open >= 0)
            ++bracket_count[open];
        int close = pair_of(false, run[i]);
        if (close < 0)
            continue;
        if (--bracket_count[close] < 0)
            return result;
        if (all_closed())
            result = static_cast<uint16_t>(i + 1);
    }
    return result;
}
