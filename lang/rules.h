// The matching discipline shared by all front ends.  A front end writes
// its rules as data, one list per scanner state, and its actions as a
// switch over the rule numbers that scan_match() returns; the engine does
// the longest match, the earlier rule on a tie, trailing context that
// counts in the comparison but is given back, and the end of the input.
//
// A pattern is a sequence of elements matched greedily without
// backtracking.  That finds the longest match as long as every repeated
// or optional element stops at a byte the following element cannot begin
// with, which the rule lists of the front ends respect.  No character
// class holds the byte 0 (a NUL ends the input) and only the newline rule
// and trailing context may hold the newline, so no match reads past the
// next newline: the engine keeps the whole rest of the current line in
// memory and never checks bounds inside a match.
#pragma once

#include <cstdint>
#include <string_view>

#include "tokens/token_array.h"

struct CharClass {
    bool cc_has[256];
};

// The bytes listed in `ranges` ("A-Za-z0-9_"); never the byte 0.
constexpr CharClass class_of(std::string_view ranges) {
    CharClass cls{};
    for (size_t i = 0; i < ranges.size(); ++i) {
        unsigned char lo = static_cast<unsigned char>(ranges[i]);
        unsigned char hi = lo;
        if (i + 2 < ranges.size() && ranges[i + 1] == '-') {
            hi = static_cast<unsigned char>(ranges[i + 2]);
            i += 2;
        }
        for (unsigned c = lo; c <= hi; ++c)
            cls.cc_has[c] = true;
    }
    cls.cc_has[0] = false;
    return cls;
}

// Every byte from 1 to 255 except those listed in `ranges`.
constexpr CharClass class_except(std::string_view ranges) {
    CharClass cls = class_of(ranges);
    for (unsigned c = 1; c < 256; ++c)
        cls.cc_has[c] = !cls.cc_has[c];
    return cls;
}

enum ElemKind : uint8_t {
    PE_END,      // closes a pattern
    PE_TEXT,     // the bytes of pe_text, exactly
    PE_ONE,      // one byte of pe_class
    PE_OPT,      // zero or one byte of pe_class
    PE_STAR,     // any number of bytes of pe_class
    PE_PLUS,     // at least one byte of pe_class
    PE_ITEMS,    // items: a byte of pe_class, or pe_escape and a byte of
                 // pe_escaped; at least pe_min of them.  With pe_bare, an
                 // escape that has nothing it may take ends the element
                 // as its last item.
    PE_CONTEXT,  // the elements after it are trailing context
};

struct PatternElem {
    ElemKind pe_kind;
    const char* pe_text;
    const CharClass* pe_class;
    const CharClass* pe_escaped;
    unsigned char pe_escape;
    uint8_t pe_min;
    bool pe_bare;
};

constexpr PatternElem pat_text(const char* text) {
    return {PE_TEXT, text, nullptr, nullptr, 0, 0, false};
}
constexpr PatternElem pat_one(const CharClass& cls) {
    return {PE_ONE, nullptr, &cls, nullptr, 0, 0, false};
}
constexpr PatternElem pat_opt(const CharClass& cls) {
    return {PE_OPT, nullptr, &cls, nullptr, 0, 0, false};
}
constexpr PatternElem pat_star(const CharClass& cls) {
    return {PE_STAR, nullptr, &cls, nullptr, 0, 0, false};
}
constexpr PatternElem pat_plus(const CharClass& cls) {
    return {PE_PLUS, nullptr, &cls, nullptr, 0, 0, false};
}
constexpr PatternElem pat_items(const CharClass& plain, char escape,
                                const CharClass& escaped, uint8_t min,
                                bool bare) {
    return {PE_ITEMS, nullptr, &plain, &escaped,
            static_cast<unsigned char>(escape), min, bare};
}
constexpr PatternElem pat_context() {
    return {PE_CONTEXT, nullptr, nullptr, nullptr, 0, 0, false};
}
constexpr PatternElem pat_end() {
    return {PE_END, nullptr, nullptr, nullptr, 0, 0, false};
}

struct Rule {
    int rl_number;  // what scan_match() returns when this rule wins
    const PatternElem* rl_pattern;
};

constexpr int MAX_STATE_RULES = 32;

// The rules of one scanner state, in priority order.  ss_first is built
// on first use: bit k of ss_first[c] is set when rule k can begin with
// the byte c, so a position tries only the rules that can start there.
struct ScanState {
    const Rule* ss_rules;
    int ss_count;
    bool ss_ready;
    uint32_t ss_first[256];
};

// The text of the winning match, without its trailing context.  Valid
// until the next scan_match().
extern const char* match_text;
extern int match_len;

// Finds the longest match of the state's rules at the current position
// and moves past it (trailing context is given back).  Returns the rule's
// rl_number, or 0 at the end of the input: the end of the file or a NUL
// byte where a match would begin.  Once it has returned 0 for a file, it
// keeps returning 0.
int scan_match(ScanState* state);

// Action helpers: scan_emit counts a token and makes it current_token;
// scan_newline is the action of every newline rule.  Both return 1, the
// value scan_token() returns for a produced token.
int scan_emit(Token token);
int scan_newline();

// The guard for a rule number that has no action: a fault in a rule
// list.  Writes "bad switch yylook %d" to standard output.
void scan_no_action(int rule);
