// Where a reported run may begin and end.  Every program links one
// implementation: the shared token-set code of lang/token_sets.cpp, fed
// by the four token strings of its front end, or the trivial operations
// of the text front end (lang/text/text_token_sets.cpp), which bounds
// runs by no token.
#pragma once

#include <cstdint>
#include <span>

#include "tokens/token.h"

void init_token_sets();

// 1 if a run may begin with token t.
int may_start_run(Token t);

// How many leading tokens of the n tokens at run remain once the run is
// cut back to a point where it may end: 0 to n.
uint16_t trim_run_end(const Token* run, uint16_t n);

// Length of the longest prefix of the run that ends on a closer at which
// every bracket pair is balanced; 0 if none.
uint16_t balanced_prefix(const Token* run, uint16_t n);

// A token string: Token values, never 0.  Written as an array of Token
// (character literals or numbers), never as a string literal, where an
// escape such as "\x05F" would silently swallow the next character.
typedef std::span<const Token> TokenString;

constexpr bool valid_token_string(TokenString tokens) {
    for (Token t : tokens)
        if (t == 0)
            return false;
    return true;
}

// The four token strings a front end with brackets supplies: tokens a run
// may not end or begin with, and the openers and closers, paired by
// position.
extern const TokenString no_end_tokens;
extern const TokenString no_start_tokens;
extern const TokenString Openers;
extern const TokenString Closers;
