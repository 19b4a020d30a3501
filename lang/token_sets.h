// Where a reported run may begin and end.  Every program links one
// implementation: the shared token-set code of lang/token_sets.cpp, fed
// by the two token strings and the bracket pairs of its front end, or the
// trivial operations of the text front end (lang/text/text_token_sets.cpp),
// which bounds runs by no token.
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
// closes (its place in the bracket pairs), or -1.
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
//
// A front end whose rules hand over punctuation as its own character
// (the byte is the token) names those characters in ts_own, so that no
// word's token can be one of them without each being listed.
struct TokenSources {
    const KeywordTable* ts_tables[4];  // null after the last
    TokenString ts_direct;
    const char* ts_own = "";  // characters the rules give as themselves
};

constexpr bool own_character(const TokenSources& sources, Token t) {
    for (const char* c = sources.ts_own; *c != 0; ++c)
        if (static_cast<Token>(*c) == t)
            return true;
    return false;
}

// What can be wrong with the sources themselves: a rule token that is no
// token or is the line end, a word token equal to a token the rules emit
// (the word would read as that punctuation: "car" as an opening
// bracket), and a token two tables give to different words.
enum SourceFault {
    SF_NONE,
    SF_RULE_TOKEN,         // a rule token is 0 or the line end
    SF_WORD_IS_RULE_TOKEN, // a word's token is one the rules emit
    SF_SHARED_TOKEN,       // two tables give one token to different words
};

constexpr bool rule_emits(const TokenSources& sources, Token t) {
    for (Token d : sources.ts_direct)
        if (d == t)
            return true;
    return own_character(sources, t);
}

constexpr SourceFault source_fault(const TokenSources& sources) {
    for (Token d : sources.ts_direct)
        if (d == 0 || reserved_token(d))
            return SF_RULE_TOKEN;
    for (size_t a = 0; a < 4 && sources.ts_tables[a] != nullptr; ++a) {
        const KeywordTable& table = *sources.ts_tables[a];
        for (size_t k = 0; k < table.kt_count; ++k) {
            Token t = table.kt_rows[k].kw_token;
            // An alias row shares its token on purpose, with a word of its
            // table or with the punctuation it spells (lang/keywords.h).
            if (t == 0 || table.kt_rows[k].kw_alias_of != nullptr)
                continue;
            if (rule_emits(sources, t))
                return SF_WORD_IS_RULE_TOKEN;
            for (size_t b = a + 1; b < 4 && sources.ts_tables[b] != nullptr; ++b)
                if (table_carries(*sources.ts_tables[b], t))
                    return SF_SHARED_TOKEN;
        }
    }
    return SF_NONE;
}

// The refusals of token_sources().
void token_sources_refused_a_rule_token_is_0_or_the_line_end_255();
void token_sources_refused_a_word_carries_a_token_the_rules_emit();
void token_sources_refused_two_tables_give_one_token_to_different_words();

// A front end's sources, checked: every token its rules emit (all the
// punctuation, "@", the string token) and its word tables.
//   constexpr TokenSources lisp_sources = token_sources({{&lisp_keywords}, rule_tokens});
consteval TokenSources token_sources(TokenSources sources) {
    switch (source_fault(sources)) {
    case SF_NONE:
        break;
    case SF_RULE_TOKEN:
        token_sources_refused_a_rule_token_is_0_or_the_line_end_255();
        break;
    case SF_WORD_IS_RULE_TOKEN:
        token_sources_refused_a_word_carries_a_token_the_rules_emit();
        break;
    case SF_SHARED_TOKEN:
        token_sources_refused_two_tables_give_one_token_to_different_words();
        break;
    }
    return sources;
}

constexpr bool produced(const TokenSources& sources, Token t) {
    for (const KeywordTable* table : sources.ts_tables)
        if (table != nullptr && table_carries(*table, t))
            return true;
    for (Token d : sources.ts_direct)
        if (d == t)
            return true;
    return own_character(sources, t);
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

// A bracket pair: the token that opens and the token that closes it.  A
// front end writes its brackets as one array of pairs, so that an opener
// cannot lose its closer to a reordering.
struct BracketPair {
    Token bp_open;
    Token bp_close;
};
typedef std::span<const BracketPair> BracketList;

enum BracketFault {
    BF_NONE,
    BF_NO_PAIR,        // an empty list: -f could never find a run
    BF_NOT_PRODUCED,   // a bracket no table or rule produces, or 0
    BF_SAME_TOKEN,     // a pair whose opener is its closer
    BF_TWICE,          // a token in two places of the list
};

constexpr BracketFault bracket_fault(std::span<const BracketPair> pairs,
                                     const TokenSources& sources) {
    if (pairs.empty())
        return BF_NO_PAIR;
    for (size_t k = 0; k < pairs.size(); ++k) {
        Token open = pairs[k].bp_open;
        Token close = pairs[k].bp_close;
        if (open == 0 || close == 0 || !produced(sources, open) ||
            !produced(sources, close))
            return BF_NOT_PRODUCED;
        if (open == close)
            return BF_SAME_TOKEN;
        for (size_t i = k + 1; i < pairs.size(); ++i) {
            Token a = pairs[i].bp_open;
            Token b = pairs[i].bp_close;
            if (a == open || a == close || b == open || b == close)
                return BF_TWICE;
        }
    }
    return BF_NONE;
}

void bracket_pairs_refused_a_list_needs_a_pair();
void bracket_pairs_refused_a_token_no_table_or_rule_produces();
void bracket_pairs_refused_a_pair_opens_and_closes_with_one_token();
void bracket_pairs_refused_a_token_stands_in_two_places();

// The bracket pairs of a front end, checked:
//   const BracketList brackets = bracket_pairs(pairs, sources);
template <size_t N>
consteval BracketList bracket_pairs(const BracketPair (&pairs)[N],
                                    const TokenSources& sources) {
    switch (bracket_fault(std::span<const BracketPair>{pairs}, sources)) {
    case BF_NONE:
        break;
    case BF_NO_PAIR:
        bracket_pairs_refused_a_list_needs_a_pair();
        break;
    case BF_NOT_PRODUCED:
        bracket_pairs_refused_a_token_no_table_or_rule_produces();
        break;
    case BF_SAME_TOKEN:
        bracket_pairs_refused_a_pair_opens_and_closes_with_one_token();
        break;
    case BF_TWICE:
        bracket_pairs_refused_a_token_stands_in_two_places();
        break;
    }
    return BracketList{pairs};
}

// What a front end with brackets supplies: the tokens a run may not end
// or begin with, and its bracket pairs (the balance of -f).
extern const TokenString no_end_tokens;
extern const TokenString no_start_tokens;
extern const BracketList brackets;
