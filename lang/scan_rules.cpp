// The matching engine: longest match over the rules of one scanner state,
// the earlier rule winning a tie, trailing context given back, and the
// end of the input at the end of the file or at a NUL byte.
#include "lang/scan_rules.h"

#include <cstdio>
#include <cstring>

#include "base/fatal.h"
#include "lang/scan_automaton.h"
#include "lang/scan_input.h"

const char* match_text = "";
int match_len;

typedef const unsigned char* Cursor;

static bool starts_with(Cursor p, const char* text) {
    for (; *text != 0; ++text, ++p)
        if (*p != static_cast<unsigned char>(*text))
            return false;
    return true;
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

int match_by_rules(const ScanState* state, const unsigned char* p,
                   int* total, int* context) {
    int best = -1, best_total = 0, best_context = 0;
    for (uint32_t rules = state->ss_first[*p]; rules != 0; rules &= rules - 1) {
        int k = __builtin_ctz(rules);
        int k_total, k_context;
        // Strictly longer: on a tie the earlier rule keeps the match.
        if (match_pattern(state->ss_rules[k].rl_pattern, p, &k_total, &k_context) &&
            k_total > best_total) {
            best = k;
            best_total = k_total;
            best_context = k_context;
        }
    }
    *total = best_total;
    *context = best_context;
    return best;
}

// Through the state's automaton, which reads the text once for all rules
// (an identifier that may also be a number or a keyword form: 28% more
// Modula-2 source per second), or rule by rule when it has none.
int match_candidates(const ScanState* state, const unsigned char* p) {
    int best, total, context;
    if (const ScanAutomaton* automaton = automaton_for(state)) {
        best = automaton_match(automaton, p, &total);
        context = automaton->sa_context[best];
        if (context < 0)
            match_pattern(state->ss_rules[best].rl_pattern, p, &total, &context);
    } else {
        best = match_by_rules(state, p, &total, &context);
    }
    // scan_state() refuses a list in which some byte matches no rule
    // or a rule can match the empty text, so best >= 0 and the match
    // consumes at least one byte.
    match_text = reinterpret_cast<const char*>(p);
    match_len = total - context;
    input_advance(static_cast<size_t>(match_len));
    return state->ss_rules[best].rl_number;
}

// The empty text stands for no match: it lies in no input buffer.
static const char no_match[] = "";

void forget_match() {
    match_text = no_match;
    match_len = 0;
}

// The file offset of the match's first byte, or with `end` of the byte
// after its last; -1 as match_offset() says.
static int32_t match_place(bool end) {
    const SourceFile& sf = scan_in.si_src;
    // Compared as addresses: match_text may point anywhere but into the
    // buffer when there was no match since forget_match().
    uintptr_t at = reinterpret_cast<uintptr_t>(match_text);
    uintptr_t data = reinterpret_cast<uintptr_t>(sf.sf_data);
    if (match_text == no_match || sf.sf_data == nullptr || at < data || at > data + sf.sf_end)
        return -1;
    size_t index = static_cast<size_t>(at - data) + (end ? static_cast<size_t>(match_len) : 0);
    return input_file_offset(index);
}

int32_t match_offset() { return match_place(false); }

int32_t match_end_offset() { return match_place(true); }

int scan_newline() {
    input_line_end();
    return 1;
}

// Unreachable with a sound front end: every rule has its case (the
// switch is over the rule enum, -Wswitch-enum).  A number that still
// arrives here is a fault of the program, so it ends it with status 1
// instead of printing a line into the report and going on.
void scan_no_action(int rule) {
    char message[48];
    std::snprintf(message, sizeof message, "bad switch yylook %d", rule);
    fatal(message);
}
