// The matching engine: longest match over the rules of one scanner state,
// the earlier rule winning a tie, trailing context given back, and the
// end of the input at the end of the file or at a NUL byte.
#include "lang/rules.h"

#include <cstdio>
#include <cstring>

#include "lang/input_buffer.h"
#include "lang/scanner.h"

const char* match_text = "";
int match_len;

typedef const unsigned char* Cursor;

static bool starts_with(Cursor p, const char* text) {
    for (; *text != 0; ++text, ++p)
        if (*p != static_cast<unsigned char>(*text))
            return false;
    return true;
}

// Matches items of a PE_ITEMS element at p; returns the end, or null when
// fewer than pe_min items matched.
static Cursor match_items(const PatternElem& elem, Cursor p) {
    int items = 0;
    for (;; ++items) {
        if (elem.pe_class->cc_has[*p]) {
            ++p;
        } else if (*p == elem.pe_escape && elem.pe_escaped->cc_has[p[1]]) {
            p += 2;
        } else if (*p == elem.pe_escape && elem.pe_bare) {
            ++p;
            ++items;
            break;
        } else {
            break;
        }
    }
    return items >= elem.pe_min ? p : nullptr;
}

// Length of the match of `pattern` at `start` (trailing context included)
// in *total and the length of the context in *context; false if none.
static bool match_pattern(const PatternElem* pattern, Cursor start,
                          int* total, int* context) {
    Cursor p = start;
    Cursor context_from = nullptr;
    for (const PatternElem* e = pattern; e->pe_kind != PE_END; ++e) {
        switch (e->pe_kind) {
        case PE_TEXT:
            if (!starts_with(p, e->pe_text))
                return false;
            p += std::strlen(e->pe_text);
            break;
        case PE_ONE:
            if (!e->pe_class->cc_has[*p])
                return false;
            ++p;
            break;
        case PE_OPT:
            if (e->pe_class->cc_has[*p])
                ++p;
            break;
        case PE_PLUS:
            if (!e->pe_class->cc_has[*p])
                return false;
            ++p;
            [[fallthrough]];
        case PE_STAR:
            while (e->pe_class->cc_has[*p])
                ++p;
            break;
        case PE_ITEMS:
            p = match_items(*e, p);
            if (p == nullptr)
                return false;
            break;
        case PE_CONTEXT:
            context_from = p;
            break;
        case PE_END:
            break;
        }
    }
    *total = static_cast<int>(p - start);
    *context = context_from ? static_cast<int>(p - context_from) : 0;
    return true;
}

// The bytes a pattern can begin with: those of its first element that
// must match something, together with those of the optional ones before.
static void add_first_bytes(const PatternElem* pattern, uint32_t bit,
                            uint32_t* first) {
    for (const PatternElem* e = pattern; e->pe_kind != PE_END; ++e) {
        switch (e->pe_kind) {
        case PE_TEXT:
            first[static_cast<unsigned char>(e->pe_text[0])] |= bit;
            return;
        case PE_ITEMS:
            first[e->pe_escape] |= bit;
            [[fallthrough]];
        case PE_ONE:
        case PE_OPT:
        case PE_STAR:
        case PE_PLUS:
            for (int c = 1; c < 256; ++c)
                if (e->pe_class->cc_has[c])
                    first[c] |= bit;
            if (e->pe_kind == PE_ONE || e->pe_kind == PE_PLUS ||
                (e->pe_kind == PE_ITEMS && e->pe_min > 0))
                return;
            break;
        case PE_CONTEXT:
        case PE_END:
            break;
        }
    }
}

// True when the pattern matches at least one byte wherever it begins with
// the byte c: one or more bytes of a class holding c, then only elements
// that may match nothing.
static bool always_matches_at(const PatternElem* pattern, unsigned char c) {
    if ((pattern->pe_kind != PE_ONE && pattern->pe_kind != PE_PLUS) ||
        !pattern->pe_class->cc_has[c])
        return false;
    for (const PatternElem* e = pattern + 1; e->pe_kind != PE_END; ++e)
        if (e->pe_kind != PE_STAR && e->pe_kind != PE_OPT)
            return false;
    return true;
}

static bool is_single_byte(const PatternElem* pattern) {
    return pattern[0].pe_kind == PE_ONE && pattern[1].pe_kind == PE_END;
}

// A one-byte rule after a rule that always matches at c can never win at
// c (a tie goes to the earlier rule), so it is not tried there.
static void drop_shadowed(const ScanState* state, int c, uint32_t* rules) {
    bool covered = false;
    for (int k = 0; k < state->ss_count && k < MAX_STATE_RULES; ++k) {
        uint32_t bit = uint32_t(1) << k;
        if (!(*rules & bit))
            continue;
        const PatternElem* pattern = state->ss_rules[k].rl_pattern;
        if (covered && is_single_byte(pattern))
            *rules &= ~bit;
        else if (always_matches_at(pattern, static_cast<unsigned char>(c)))
            covered = true;
    }
}

static void index_state(ScanState* state) {
    for (int c = 0; c < 256; ++c)
        state->ss_first[c] = 0;
    for (int k = 0; k < state->ss_count && k < MAX_STATE_RULES; ++k)
        add_first_bytes(state->ss_rules[k].rl_pattern, uint32_t(1) << k,
                        state->ss_first);
    for (int c = 1; c < 256; ++c)
        drop_shadowed(state, c, &state->ss_first[c]);
    state->ss_ready = true;
}

int scan_match(ScanState* state) {
    if (!state->ss_ready)
        index_state(state);
    for (;;) {
        Cursor p = input_line();
        if (*p == 0)
            return 0;  // end of file, or the NUL byte that ended the input
        uint32_t candidates = state->ss_first[*p];
        if (candidates != 0 && (candidates & (candidates - 1)) == 0) {
            // One rule can start here; when it is a lone class element it
            // matches, and its match needs no comparison.
            const Rule& rule = state->ss_rules[__builtin_ctz(candidates)];
            const PatternElem* e = rule.rl_pattern;
            if ((e->pe_kind == PE_ONE || e->pe_kind == PE_PLUS) &&
                e[1].pe_kind == PE_END) {
                Cursor q = p + 1;
                if (e->pe_kind == PE_PLUS)
                    while (e->pe_class->cc_has[*q])
                        ++q;
                match_text = reinterpret_cast<const char*>(p);
                match_len = static_cast<int>(q - p);
                in_buf.ib_pos += static_cast<size_t>(match_len);
                return rule.rl_number;
            }
        }
        int best = -1, best_total = 0, best_context = 0;
        for (uint32_t rules = candidates; rules != 0;
             rules &= rules - 1) {
            int k = __builtin_ctz(rules);
            int total, context;
            // Strictly longer: on a tie the earlier rule keeps the match.
            if (match_pattern(state->ss_rules[k].rl_pattern, p, &total,
                              &context) &&
                total > best_total) {
                best = k;
                best_total = total;
                best_context = context;
            }
        }
        if (best < 0) {
            // Rule lists are complete, so this cannot happen; skipping the
            // byte keeps a faulty list from looping forever.
            ++in_buf.ib_pos;
            continue;
        }
        match_text = reinterpret_cast<const char*>(p);
        match_len = best_total - best_context;
        in_buf.ib_pos += static_cast<size_t>(match_len);
        return state->ss_rules[best].rl_number;
    }
}

int scan_emit(Token token) {
    ++tk_cnt;
    current_token = token;
    return 1;
}

int scan_newline() {
    input_take_newline();
    fs_pos = input_offset();
    ++nl_cnt;
    current_token = EOL;
    return 1;
}

void scan_no_action(int rule) { std::printf("bad switch yylook %d", rule); }
