// The automaton of a scanner state: its states are the combined progress
// of all rules still alive, its columns the bytes.  Each rule's progress
// is a position in its pattern (element and a small sub-state); feeding a
// byte advances it the way match_pattern() in scan_rules.cpp does, so a
// rule that dies or ends at some byte dies or ends there in the automaton
// too, and a rule that ends is recorded as an accept of the transition,
// with its length relative to the byte.  Bytes that every pattern treats
// alike share one column while the automaton is built.
#include "lang/scan_automaton.h"

#include <cstring>

#include "base/storage.h"

namespace {

constexpr uint8_t NO_STATE = AUTOMATON_STOP;
constexpr int MAX_AUTOMATON_STATES = NO_STATE;
constexpr uint8_t GONE = 255;      // rc_elem of a rule no longer followed
constexpr uint8_t AFTER_ESCAPE = 0x80;  // items: an escape was just read

// Where one rule stands.  rc_sub is, by element kind: the bytes of a text
// matched so far; for a repetition with a minimum of one, whether the
// first byte has been read; for items, the items read (counted up to the
// minimum only) and AFTER_ESCAPE.
struct RuleConfig {
    uint8_t rc_elem;
    uint8_t rc_sub;
};

// What feeding one byte does to a rule: where it stands afterwards (GONE
// when it died or ended) and, if it ended, the length of its match
// relative to the position of the byte: +1 when the byte is its last,
// 0 when it ended before the byte, -1 when it ended before the escape
// that preceded the byte.
struct FeedResult {
    RuleConfig fr_config;
    bool fr_ended;
    int fr_offset;
};

constexpr RuleConfig GONE_CONFIG = {GONE, 0};

FeedResult died() { return {GONE_CONFIG, false, 0}; }
FeedResult ended(int offset) { return {GONE_CONFIG, true, offset}; }

// After a byte has been taken at element e: elements that need no further
// byte are passed, and reaching the end completes the match.
FeedResult settle(const PatternElem* pattern, int e, int sub) {
    for (;;) {
        const PatternElem& elem = pattern[e];
        if (elem.pe_kind == PE_END)
            return ended(+1);
        if (elem.pe_kind == PE_CONTEXT ||
            (elem.pe_kind == PE_TEXT && elem.pe_text[sub] == 0)) {
            ++e;
            sub = 0;
            continue;
        }
        return {{static_cast<uint8_t>(e), static_cast<uint8_t>(sub)}, false, 0};
    }
}

FeedResult feed(const PatternElem* pattern, RuleConfig config, unsigned char c) {
    int e = config.rc_elem;
    int sub = config.rc_sub;
    for (;;) {
        const PatternElem& elem = pattern[e];
        const bool in_class = elem.pe_class != nullptr && elem.pe_class->cc_has[c];
        switch (elem.pe_kind) {
        case PE_END:
            return ended(0);
        case PE_CONTEXT:
            ++e;
            sub = 0;
            continue;
        case PE_TEXT:
            if (elem.pe_text[sub] == 0) {
                ++e;
                sub = 0;
                continue;
            }
            if (c != static_cast<unsigned char>(elem.pe_text[sub]))
                return died();
            return settle(pattern, e, sub + 1);
        case PE_ONE:
            if (!in_class)
                return died();
            return settle(pattern, e + 1, 0);
        case PE_OPT:
            if (in_class)
                return settle(pattern, e + 1, 0);
            ++e;
            sub = 0;
            continue;
        case PE_PLUS:
            if (sub == 0) {
                if (!in_class)
                    return died();
                return {{static_cast<uint8_t>(e), 1}, false, 0};
            }
            [[fallthrough]];
        case PE_STAR:
            if (in_class)
                return {{static_cast<uint8_t>(e), static_cast<uint8_t>(sub)}, false, 0};
            ++e;
            sub = 0;
            continue;
        case PE_ITEMS: {
            int items = sub & ~AFTER_ESCAPE;
            auto counted = [&](int n) { return n < elem.pe_min ? n : elem.pe_min; };
            if ((sub & AFTER_ESCAPE) == 0) {
                if (in_class)
                    return {{static_cast<uint8_t>(e), static_cast<uint8_t>(counted(items + 1))},
                            false, 0};
                if (c == elem.pe_escape)
                    return {{static_cast<uint8_t>(e), static_cast<uint8_t>(items | AFTER_ESCAPE)},
                            false, 0};
                if (items < elem.pe_min)
                    return died();
                ++e;
                sub = 0;
                continue;
            }
            if (elem.pe_escaped->cc_has[c])
                return {{static_cast<uint8_t>(e), static_cast<uint8_t>(counted(items + 1))},
                        false, 0};
            if (elem.pe_bare) {
                // The escape was the element's last item; the byte
                // belongs to what follows.
                if (items + 1 < elem.pe_min)
                    return died();
                ++e;
                sub = 0;
                continue;
            }
            // The element ended before the escape: what follows it takes
            // the escape first, then the byte.
            if (items < elem.pe_min)
                return died();
            FeedResult first = feed(pattern, {static_cast<uint8_t>(e + 1), 0}, elem.pe_escape);
            if (first.fr_ended)
                return ended(first.fr_offset - 1);
            if (first.fr_config.rc_elem == GONE)
                return died();
            return feed(pattern, first.fr_config, c);
        }
        }
    }
}

// Whether the automaton can follow the pattern: sub-states must fit their
// byte.
bool followable(const PatternElem* pattern) {
    for (const PatternElem* e = pattern; e->pe_kind != PE_END; ++e) {
        if (e - pattern >= GONE - 1)
            return false;
        if (e->pe_kind == PE_TEXT && std::strlen(e->pe_text) >= GONE)
            return false;
        if (e->pe_kind == PE_ITEMS && e->pe_min >= AFTER_ESCAPE)
            return false;
    }
    return true;
}

// The length of the pattern's trailing context: 0 without one, -1 when it
// varies.
int8_t context_length(const PatternElem* pattern) {
    const PatternElem* e = pattern;
    while (e->pe_kind != PE_END && e->pe_kind != PE_CONTEXT)
        ++e;
    if (e->pe_kind == PE_END)
        return 0;
    size_t length = 0;
    for (++e; e->pe_kind != PE_END; ++e) {
        if (e->pe_kind == PE_TEXT)
            length += std::strlen(e->pe_text);
        else if (e->pe_kind == PE_ONE)
            length += 1;
        else
            return -1;
    }
    return length <= 127 ? static_cast<int8_t>(length) : -1;
}

// Byte groups: bytes that every element of every rule treats alike.
struct ByteGroups {
    uint8_t bg_of[256];
    int bg_count;
    unsigned char bg_sample[256];  // one byte of each group
};

void split_groups(ByteGroups* groups, const bool* member) {
    int renumber[256][2];
    for (auto& pair : renumber)
        pair[0] = pair[1] = -1;
    int count = 0;
    for (int c = 0; c < 256; ++c) {
        int& slot = renumber[groups->bg_of[c]][member[c] ? 1 : 0];
        if (slot < 0) {
            slot = count++;
            groups->bg_sample[slot] = static_cast<unsigned char>(c);
        }
        groups->bg_of[c] = static_cast<uint8_t>(slot);
    }
    groups->bg_count = count;
}

void split_by_byte(ByteGroups* groups, unsigned char b) {
    bool member[256] = {};
    member[b] = true;
    split_groups(groups, member);
}

void group_bytes(const ScanState* state, ByteGroups* groups) {
    std::memset(groups->bg_of, 0, sizeof groups->bg_of);
    groups->bg_count = 1;
    for (int k = 0; k < state->ss_count; ++k) {
        for (const PatternElem* e = state->ss_rules[k].rl_pattern; e->pe_kind != PE_END; ++e) {
            if (e->pe_class != nullptr)
                split_groups(groups, e->pe_class->cc_has);
            if (e->pe_kind == PE_ITEMS) {
                split_groups(groups, e->pe_escaped->cc_has);
                split_by_byte(groups, e->pe_escape);
            }
            if (e->pe_kind == PE_TEXT)
                for (const char* t = e->pe_text; *t != 0; ++t)
                    split_by_byte(groups, static_cast<unsigned char>(*t));
        }
    }
}

// Scratch of the construction: the rule configurations of every state.
RuleConfig state_configs[MAX_AUTOMATON_STATES][MAX_STATE_RULES];

int find_state(const RuleConfig* configs, int rules, int states) {
    for (int s = 0; s < states; ++s)
        if (std::memcmp(state_configs[s], configs, sizeof(RuleConfig) * rules) == 0)
            return s;
    return -1;
}

int find_accept(ScanAutomaton* a, int rule, int offset) {
    for (int k = 1; k < a->sa_accepts; ++k)
        if (a->sa_rule[k] == rule && a->sa_offset[k] == offset)
            return k;
    a->sa_rule[a->sa_accepts] = static_cast<int8_t>(rule);
    a->sa_offset[a->sa_accepts] = static_cast<int8_t>(offset);
    return a->sa_accepts++;
}

// Builds the automaton into a; false when it needs too many states or
// memory runs short, with sa_next holding what was built or null.
bool build(const ScanState* state, ScanAutomaton* a) {
    a->sa_next = nullptr;
    const int rules = state->ss_count;
    for (int k = 0; k < rules; ++k) {
        const PatternElem* pattern = state->ss_rules[k].rl_pattern;
        if (!followable(pattern))
            return false;
        a->sa_context[k] = context_length(pattern);
    }
    static ByteGroups groups;
    group_bytes(state, &groups);
    a->sa_accepts = 1;
    for (int k = 0; k < rules; ++k)
        state_configs[0][k] = {0, 0};
    int states = 1;
    uint16_t column[256];
    for (int s = 0; s < states; ++s) {
        for (int g = 0; g < groups.bg_count; ++g) {
            RuleConfig next[MAX_STATE_RULES];
            int best_rule = -1, best_offset = 0;
            bool alive = false;
            for (int k = 0; k < rules; ++k) {
                next[k] = GONE_CONFIG;
                if (state_configs[s][k].rc_elem == GONE)
                    continue;
                FeedResult r = feed(state->ss_rules[k].rl_pattern, state_configs[s][k],
                                    groups.bg_sample[g]);
                next[k] = r.fr_config;
                alive = alive || r.fr_config.rc_elem != GONE;
                // Longest first; rules come in priority order, so the
                // first of equal length stays.
                if (r.fr_ended && (best_rule < 0 || r.fr_offset > best_offset)) {
                    best_rule = k;
                    best_offset = r.fr_offset;
                }
            }
            int target = NO_STATE;
            if (alive) {
                target = find_state(next, rules, states);
                if (target < 0) {
                    if (states == MAX_AUTOMATON_STATES)
                        return false;
                    std::memcpy(state_configs[states], next, sizeof(RuleConfig) * rules);
                    target = states++;
                }
            }
            int accept = best_rule < 0 ? 0 : find_accept(a, best_rule, best_offset);
            column[g] = static_cast<uint16_t>(target | accept << 8);
        }
        void* grown = resize_storage(a->sa_next, sizeof(uint16_t) * 256 * (s + 1));
        if (grown == nullptr)
            return false;
        a->sa_next = static_cast<uint16_t*>(grown);
        for (int c = 0; c < 256; ++c)
            a->sa_next[s * 256 + c] = column[groups.bg_of[c]];
    }
    return true;
}

constexpr int MAX_BUILT = 8;
const ScanState* built_for[MAX_BUILT];
ScanAutomaton* built[MAX_BUILT];
int n_built;

const ScanAutomaton* find_or_build(const ScanState* state) {
    for (int i = 0; i < n_built; ++i)
        if (built_for[i] == state)
            return built[i];
    if (n_built == MAX_BUILT)
        return nullptr;
    ScanAutomaton* a = static_cast<ScanAutomaton*>(resize_storage(nullptr, sizeof(ScanAutomaton)));
    if (a != nullptr && !build(state, a)) {
        release_storage(a->sa_next);
        release_storage(a);
        a = nullptr;
    }
    built_for[n_built] = state;
    built[n_built] = a;
    ++n_built;
    return a;
}

}  // namespace

const ScanState* last_automaton_state;
const ScanAutomaton* last_automaton;

const ScanAutomaton* find_automaton(const ScanState* state) {
    last_automaton_state = state;
    last_automaton = find_or_build(state);
    return last_automaton;
}
