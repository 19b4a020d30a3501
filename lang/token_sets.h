// Where a reported run may begin and end.  Every program links one
// implementation: the shared token-set code of lang/token_sets.cpp, fed
// by the four token strings of its front end, or the trivial operations
// of the text front end (lang/text/text_token_sets.cpp), which bounds
// runs by no token.
#pragma once

#include <cstdint>
#include <span>

#include "base/token.h"
#include "lang/keywords.h"

void init_token_sets();

// 1 if a run may begin with token t.
int may_start_run(Token t);

// How many leading tokens of the n tokens at run remain once the run is
// cut back to a point where it may end: 0 to n.
uint16_t trim_run_end(const Token* run, uint16_t n);

// Length of the longest prefix of the run that ends on a closer at which
// every bracket pair is balanced; 0 if none.
uint16_t balanced_prefix(const Token* run, uint16_t n);

// Run ends of one stretch of tokens (the scanned file), for the run
// search.  trim_run_end(run, n) is the largest k <= n at which the run may
// end, and whether it may end at k depends on its first k tokens only; so
// a search that knows where a run from s may end need not extend and cut
// back every candidate (on 59,999 identifiers, where none may end, that
// was cubic).  Prepared once per stretch, these answer for any run that
// starts in the stretch and stays within it, without reading the run.
// prepare_run_ends() returns false when its tables cannot be had; the
// answers then come from trim_run_end() itself, exact but slow.
bool prepare_run_ends(const Token* tokens, uint16_t n);
// trim_run_end(tokens + s, len), for s < n and len <= n - s.
uint16_t run_end_at_most(uint16_t s, uint16_t len);
// The smallest k >= len (k <= n - s) at which the run from s may end,
// that is run_end_at_most(s, k) == k; 0 when there is none.  Without the
// tables: len itself, a lower bound of it (or 0 when len > n - s).
uint16_t run_end_at_least(uint16_t s, uint16_t len);

// What lang/run_ends.cpp reads of the token strings: whether a run may
// end with t when -f is not given, and the bracket pair that t opens or
// closes (its first place in Openers or Closers), or -1.
bool may_end_run(Token t);
int opener_pair(Token t);
int closer_pair(Token t);
int bracket_pair_count();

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

// Whether no two of the tokens are equal: a front end lists the tokens it
// names, so that two names given one value by mistake stop the build.
constexpr bool distinct_tokens(TokenString tokens) {
    for (size_t i = 0; i < tokens.size(); ++i)
        for (size_t k = i + 1; k < tokens.size(); ++k)
            if (tokens[i] == tokens[k])
                return false;
    return true;
}

// Where a front end's tokens come from: its word tables, and the tokens
// its rules emit directly (punctuation, "@", the string token).  A token
// string may name only tokens that one of them produces; a name whose
// value was changed in one place and not in another fails that test.
struct TokenSources {
    const KeywordTable* ts_tables[4];  // null after the last
    TokenString ts_direct;
};

constexpr bool produced(const TokenSources& sources, Token t) {
    for (const KeywordTable* table : sources.ts_tables)
        if (table != nullptr && table_carries(*table, t))
            return true;
    for (Token d : sources.ts_direct)
        if (d == t)
            return true;
    return false;
}

enum TokenSetFault {
    TF_NONE,
    TF_ZERO,          // 0 is no token
    TF_NOT_PRODUCED,  // no table and no rule produces the token
};

constexpr TokenSetFault token_set_fault(TokenString tokens,
                                        const TokenSources& sources) {
    for (Token t : tokens) {
        if (t == 0)
            return TF_ZERO;
        if (!produced(sources, t))
            return TF_NOT_PRODUCED;
    }
    return TF_NONE;
}

// The refusals of boundary_tokens(), as those of keyword_table().
void token_set_refused_0_is_no_token();
void token_set_refused_a_token_no_table_or_rule_produces();

// A run-boundary token string, checked against what the front end
// produces:
//   const TokenString no_end_tokens = boundary_tokens(end_tokens, sources);
template <size_t N>
consteval TokenString boundary_tokens(const Token (&tokens)[N],
                                      const TokenSources& sources) {
    switch (token_set_fault(TokenString{tokens}, sources)) {
    case TF_NONE:
        break;
    case TF_ZERO:
        token_set_refused_0_is_no_token();
        break;
    case TF_NOT_PRODUCED:
        token_set_refused_a_token_no_table_or_rule_produces();
        break;
    }
    return TokenString{tokens};
}

// The four token strings a front end with brackets supplies: tokens a run
// may not end or begin with, and the openers and closers, paired by
// position.
extern const TokenString no_end_tokens;
extern const TokenString no_start_tokens;
extern const TokenString Openers;
extern const TokenString Closers;
