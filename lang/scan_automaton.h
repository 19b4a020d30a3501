// A deterministic automaton per scanner state that runs all the rules of
// the state side by side in one pass over the text, so that a position
// where several rules can begin (an identifier, a number and a keyword
// form starting with the same letter) is read once instead of once per
// rule.  It is built from the rule list the first time the state is
// matched and gives exactly what matching rule by rule gives: each rule
// is followed as the greedy, non-backtracking matcher of scan_rules.cpp
// follows it, and the longest match wins, the earlier rule on a tie.
//
// Relies on the invariants scan_state() checks: every byte from 1 to 255
// starts a match of some rule, no class holds the byte 0, so every run of
// the automaton ends at the latest on the 0 that closes the input.
#pragma once

#include "lang/scan_rules.h"

#include <cstdint>

struct ScanAutomaton {
    uint16_t* sa_next;  // [state * 256 + byte]: the next state in the low
                        // byte (AUTOMATON_STOP: every rule has died or
                        // ended), an accept in the high byte (0: none)
    int8_t sa_rule[256];    // per accept: the index of the rule that ended
    int8_t sa_offset[256];  // per accept: its length relative to the byte
    int sa_accepts;
    // Per rule, the length of its trailing context: 0 without one, -1 when
    // the length varies and the match must be made again to find it.
    int8_t sa_context[MAX_STATE_RULES];
};

constexpr uint16_t AUTOMATON_STOP = 255;

// The automaton of the state's rules, built on first use; null when the
// rules need more automaton states than it can number, or memory runs
// short, in which case the caller matches rule by rule.
const ScanAutomaton* find_automaton(const ScanState* state);

// Front ends switch between two or three states; most matches ask for
// the automaton of the match before.
extern const ScanState* last_automaton_state;
extern const ScanAutomaton* last_automaton;

inline const ScanAutomaton* automaton_for(const ScanState* state) {
    if (state == last_automaton_state)
        return last_automaton;
    return find_automaton(state);
}

// Runs the automaton at p, which holds a byte other than 0.  Returns the
// index in the state's rule list of the winning rule and sets *total to
// the length of its match, trailing context included.
inline int automaton_match(const ScanAutomaton* a, const unsigned char* p,
                           int* total) {
    const uint16_t* next = a->sa_next;
    int best_len = 0, best_rule = MAX_STATE_RULES;
    unsigned s = 0;
    for (int i = 0;; ++i) {
        const uint16_t* row = next + s * 256;
        uint16_t step = row[p[i]];
        // A state that stays itself without an accept (inside a name, a
        // number, a string) is passed at the speed of a class test: the
        // next load does not wait for this one.
        while (step == s)
            step = row[p[++i]];
        if (step >> 8) {
            int len = i + a->sa_offset[step >> 8];
            int rule = a->sa_rule[step >> 8];
            if (len > best_len || (len == best_len && rule < best_rule)) {
                best_len = len;
                best_rule = rule;
            }
        }
        s = step & 0xff;
        if (s == AUTOMATON_STOP)
            break;
    }
    *total = best_len;
    return best_rule;
}
