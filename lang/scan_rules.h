// The matching discipline shared by all front ends.  A front end writes
// its rules as data, one list per scanner state, and its actions as a
// switch over the rule numbers that scan_match() returns; the engine does
// the longest match, the earlier rule on a tie, trailing context that
// counts in the comparison but is given back, and the end of the input.
// scan_state() checks a rule list and indexes it while the program is
// compiled, so a faulty list stops the build instead of a scan.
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

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tokens/token.h"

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
    int rl_number;  // what scan_match() returns when this rule wins; > 0
    const PatternElem* rl_pattern;
};

constexpr int MAX_STATE_RULES = 32;

// The rules of one scanner state, in priority order, with their index:
// bit k of ss_first[c] is set when rule k can begin with the byte c, so a
// position tries only the rules that can start there; bit k of ss_lone is
// set when rule k is one class element alone (one byte, or one or more),
// which matches wherever it may begin and needs no comparison when it is
// the only rule that can start there.
struct ScanState {
    const Rule* ss_rules;
    int ss_count;
    uint32_t ss_lone;
    uint32_t ss_first[256];
};

// ---------------------------------------------------------------------
// Checks and index, evaluated while the program is compiled.

// True when a match of the elements from e on, up to the trailing context
// or the end, consumes at least one byte whatever it matches.
constexpr bool consumes_a_byte(const PatternElem* e) {
    for (; e->pe_kind != PE_END && e->pe_kind != PE_CONTEXT; ++e) {
        if (e->pe_kind == PE_TEXT && e->pe_text[0] != 0)
            return true;
        if (e->pe_kind == PE_ONE || e->pe_kind == PE_PLUS ||
            (e->pe_kind == PE_ITEMS && e->pe_min > 0))
            return true;
    }
    return false;
}

// True when the pattern, outside its trailing context, can take a newline
// only as what it is: one newline byte and nothing else.
constexpr bool newline_stays_alone(const PatternElem* pattern) {
    bool alone = pattern[0].pe_kind == PE_ONE && pattern[1].pe_kind == PE_END;
    for (const PatternElem* e = pattern;
         e->pe_kind != PE_END && e->pe_kind != PE_CONTEXT; ++e) {
        if (e->pe_kind == PE_TEXT) {
            for (const char* t = e->pe_text; *t != 0; ++t)
                if (*t == '\n')
                    return false;
        } else if (e->pe_class->cc_has[static_cast<unsigned char>('\n')] &&
                   !alone) {
            return false;
        } else if (e->pe_kind == PE_ITEMS &&
                   (e->pe_escape == '\n' ||
                    e->pe_escaped->cc_has[static_cast<unsigned char>('\n')])) {
            return false;
        }
    }
    return true;
}

// True when the pattern matches at least one byte wherever it begins with
// the byte c: one or more bytes of a class holding c, then only elements
// that may match nothing.
constexpr bool always_matches_at(const PatternElem* pattern, unsigned c) {
    if ((pattern->pe_kind != PE_ONE && pattern->pe_kind != PE_PLUS) ||
        !pattern->pe_class->cc_has[c])
        return false;
    for (const PatternElem* e = pattern + 1; e->pe_kind != PE_END; ++e)
        if (e->pe_kind != PE_STAR && e->pe_kind != PE_OPT)
            return false;
    return true;
}

// What can be wrong with a rule list.  Each fault would make the scanner
// misbehave without a word: a rule number of 0 reads as the end of the
// input; a rule that may consume nothing (trailing context alone, or only
// optional elements) matches the empty text for ever; a rule that takes a
// newline inside a longer match hides a line end from the counters; and a
// byte that no rule matches would have to be skipped.
enum RuleFault {
    RF_NONE,
    RF_RULE_COUNT,         // not 1 to MAX_STATE_RULES rules
    RF_RULE_NUMBER,        // a rule number of 0 or below
    RF_CONSUMES_NOTHING,   // a rule may match nothing outside its context
    RF_HIDES_NEWLINE,      // a rule takes a newline with other bytes
    RF_UNMATCHED_BYTE,     // a byte 1 to 255 that no one-byte rule matches
};

constexpr RuleFault rule_list_fault(const Rule* rules, int count) {
    if (count < 1 || count > MAX_STATE_RULES)
        return RF_RULE_COUNT;
    for (int k = 0; k < count; ++k) {
        if (rules[k].rl_number <= 0)
            return RF_RULE_NUMBER;
        if (!consumes_a_byte(rules[k].rl_pattern))
            return RF_CONSUMES_NOTHING;
        if (!newline_stays_alone(rules[k].rl_pattern))
            return RF_HIDES_NEWLINE;
    }
    for (unsigned c = 1; c < 256; ++c) {
        bool matched = false;
        for (int k = 0; k < count && !matched; ++k)
            matched = always_matches_at(rules[k].rl_pattern, c);
        if (!matched)
            return RF_UNMATCHED_BYTE;
    }
    return RF_NONE;
}

// The bytes a pattern can begin with: those of its first element that
// must match something, together with those of the optional ones before.
constexpr void add_first_bytes(const PatternElem* pattern, uint32_t bit,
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

constexpr bool is_single_byte(const PatternElem* pattern) {
    return pattern[0].pe_kind == PE_ONE && pattern[1].pe_kind == PE_END;
}

// A one-byte rule after a rule that always matches at c can never win at
// c (a tie goes to the earlier rule), so it is not tried there.
constexpr uint32_t drop_shadowed(const Rule* rules, int count, unsigned c,
                                 uint32_t candidates) {
    bool covered = false;
    for (int k = 0; k < count; ++k) {
        uint32_t bit = uint32_t(1) << k;
        if (!(candidates & bit))
            continue;
        if (covered && is_single_byte(rules[k].rl_pattern))
            candidates &= ~bit;
        else if (always_matches_at(rules[k].rl_pattern, c))
            covered = true;
    }
    return candidates;
}

// The refusals of scan_state().  They are no constexpr functions and
// have no definition: calling one while a scan_state() is evaluated stops
// the build, and the compiler's message names the fault.
void rule_list_refused_a_rule_number_must_be_above_0();
void rule_list_refused_a_rule_must_consume_a_byte_outside_its_context();
void rule_list_refused_only_a_one_byte_newline_rule_may_take_a_newline();
void rule_list_refused_some_byte_matches_no_rule_of_one_byte();

// The scanner state of a rule list, checked and indexed at compile time:
//   constexpr ScanState code_state = scan_state(code_rules);
template <size_t N>
consteval ScanState scan_state(const Rule (&rules)[N]) {
    static_assert(N >= 1 && N <= MAX_STATE_RULES,
                  "a scanner state holds 1 to 32 rules");
    switch (rule_list_fault(rules, static_cast<int>(N))) {
    case RF_NONE:
    case RF_RULE_COUNT:  // the static_assert above
        break;
    case RF_RULE_NUMBER:
        rule_list_refused_a_rule_number_must_be_above_0();
        break;
    case RF_CONSUMES_NOTHING:
        rule_list_refused_a_rule_must_consume_a_byte_outside_its_context();
        break;
    case RF_HIDES_NEWLINE:
        rule_list_refused_only_a_one_byte_newline_rule_may_take_a_newline();
        break;
    case RF_UNMATCHED_BYTE:
        rule_list_refused_some_byte_matches_no_rule_of_one_byte();
        break;
    }
    ScanState state{rules, static_cast<int>(N), 0, {}};
    for (size_t k = 0; k < N; ++k) {
        const PatternElem* pattern = rules[k].rl_pattern;
        add_first_bytes(pattern, uint32_t(1) << k, state.ss_first);
        if ((pattern[0].pe_kind == PE_ONE || pattern[0].pe_kind == PE_PLUS) &&
            pattern[1].pe_kind == PE_END)
            state.ss_lone |= uint32_t(1) << k;
    }
    for (unsigned c = 1; c < 256; ++c)
        state.ss_first[c] = drop_shadowed(rules, static_cast<int>(N), c,
                                          state.ss_first[c]);
    return state;
}

// ---------------------------------------------------------------------
// Scanning.

// The text of the winning match, without its trailing context.  Valid
// until the next scan_match().
extern const char* match_text;
extern int match_len;

// Finds the longest match of the state's rules at the current position
// and moves past it (trailing context is given back).  Returns the rule's
// rl_number, or 0 at the end of the input: the end of the file or a NUL
// byte where a match would begin.  Once it has returned 0 for a file, it
// keeps returning 0.
int scan_match(const ScanState* state);

// The longest match at p found rule by rule, without moving: the index of
// the winning rule in the state's list, and the length of its match with
// and of its trailing context.  scan_match() runs the state's automaton
// (lang/scan_automaton.h) instead, which must agree with this; p holds a
// byte other than 0.
int match_by_rules(const ScanState* state, const unsigned char* p, int* total,
                   int* context);

// Action helpers: scan_emit counts a token and makes it current_token;
// scan_newline is the action of every newline rule.  Both return 1, the
// value scan_token() returns for a produced token.
int scan_emit(Token token);
int scan_newline();

// The guard for a rule number that has no action: a fault in a rule
// list.  Writes "bad switch yylook %d" to standard output.
void scan_no_action(int rule);
