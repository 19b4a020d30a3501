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
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/token.h"
#include "lang/scan_input.h"

struct CharClass {
    bool cc_has[256];
    // Whether at most three bytes other than 0 lie outside the class (the
    // words of text, the inside of a comment): cc_stops then holds each
    // of them sixteen times, the rows left over 0, so that class_span()
    // finds the end of a stretch sixteen bytes at a time.
    bool cc_few_stops;
    alignas(16) unsigned char cc_stops[3][16];
};

// Fills in cc_few_stops and cc_stops from cc_has.
constexpr CharClass with_stops(CharClass cls) {
    int stops = 0;
    for (unsigned c = 1; c < 256; ++c)
        if (!cls.cc_has[c])
            ++stops;
    cls.cc_few_stops = stops <= 3;
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 16; ++k)
            cls.cc_stops[row][k] = 0;
    if (!cls.cc_few_stops)
        return cls;
    int row = 0;
    for (unsigned c = 1; c < 256; ++c)
        if (!cls.cc_has[c]) {
            for (int k = 0; k < 16; ++k)
                cls.cc_stops[row][k] = static_cast<unsigned char>(c);
            ++row;
        }
    return cls;
}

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
    return with_stops(cls);
}

// Every byte from 1 to 255 except those listed in `ranges`.
constexpr CharClass class_except(std::string_view ranges) {
    CharClass cls = class_of(ranges);
    for (unsigned c = 1; c < 256; ++c)
        cls.cc_has[c] = !cls.cc_has[c];
    return with_stops(cls);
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

// The number of rules whose matches produce nothing (blanks, comment
// text): scan_match() goes on past such a match itself and never returns
// this number, which saves the front end's switch a round for every
// stretch of blanks (3% of the instructions of a Pascal scan).  No silent
// rule may take a newline.
constexpr int SILENT_RULE = 1 << 30;

constexpr int MAX_STATE_RULES = 32;

// What the matcher does at a byte c without comparing rules, when the
// rules that can start there decide it by themselves: a lone class element
// (one byte, or one or more) or a lone items element of which one item is
// enough (the atoms of Lisp: 135 against 114 MiB/s on bench_scanner_lisp)
// that is the only such rule, or a name (a
// class byte, then any number of bytes of a class) together with the same
// name before one byte of trailing context (the identifier rules of the
// Modula-2 and Pascal front ends), decided by the byte after the name.
// Deciding the identifier rules so took bench_scanner_pascal from 135 to
// 155 MiB/s.
struct ByteStart {
    int bs_rule;                   // the winner; 0: compare the rules
    int bs_call;                   // the name before context, or 0
    const CharClass* bs_more;      // bytes that go on with the match
    const CharClass* bs_context;   // the context byte after the name
    const PatternElem* bs_items;   // a lone items element, or null
};

// The rules of one scanner state, in priority order, with their index:
// bit k of ss_first[c] is set when rule k can begin with the byte c, so a
// position tries only the rules that can start there.
struct ScanState {
    const Rule* ss_rules;
    int ss_count;
    uint32_t ss_first[256];
    ByteStart ss_start[256];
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
// only as what it is: a pattern of one element whose class is the newline
// alone, the newline rule.
constexpr bool only_newline(const CharClass& cls) {
    for (unsigned c = 1; c < 256; ++c)
        if (cls.cc_has[c] != (c == '\n'))
            return false;
    return true;
}

constexpr bool newline_stays_alone(const PatternElem* pattern) {
    bool alone = pattern[0].pe_kind == PE_ONE && pattern[1].pe_kind == PE_END;
    for (const PatternElem* e = pattern;
         e->pe_kind != PE_END && e->pe_kind != PE_CONTEXT; ++e) {
        if (e->pe_kind == PE_TEXT) {
            for (const char* t = e->pe_text; *t != 0; ++t)
                if (*t == '\n')
                    return false;
            continue;
        }
        if (e->pe_class->cc_has[static_cast<unsigned char>('\n')] &&
            !(alone && only_newline(*e->pe_class)))
            return false;
        if (e->pe_kind == PE_ITEMS &&
            (e->pe_escape == '\n' ||
             e->pe_escaped->cc_has[static_cast<unsigned char>('\n')]))
            return false;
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

// True when the pattern is one items element of which one item is enough
// and c begins an item of it: a byte of its class, or its escape when a
// bare escape is an item.  It then matches at least one byte at c.
constexpr bool items_match_at(const PatternElem* pattern, unsigned c) {
    return pattern[0].pe_kind == PE_ITEMS && pattern[1].pe_kind == PE_END &&
           pattern[0].pe_min == 1 &&
           (pattern[0].pe_class->cc_has[c] ||
            (c == pattern[0].pe_escape && pattern[0].pe_bare));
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
    RF_HIDES_NEWLINE,      // a rule other than the newline rule takes one
    RF_UNMATCHED_BYTE,     // a byte 1 to 255 that no one-byte rule matches
    RF_SILENT_NEWLINE,     // a silent rule takes a newline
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
        if (rules[k].rl_number == SILENT_RULE &&
            always_matches_at(rules[k].rl_pattern, '\n'))
            return RF_SILENT_NEWLINE;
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

// A one-byte rule after a rule that surely matches at c can never win at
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
        else if (always_matches_at(rules[k].rl_pattern, c) ||
                 items_match_at(rules[k].rl_pattern, c))
            covered = true;
    }
    return candidates;
}

constexpr bool same_char_class(const CharClass* a, const CharClass* b) {
    for (int c = 0; c < 256; ++c)
        if (a->cc_has[c] != b->cc_has[c])
            return false;
    return true;
}

constexpr bool pattern_is_name(const PatternElem* p) {
    return p[0].pe_kind == PE_ONE && p[1].pe_kind == PE_STAR &&
           p[2].pe_kind == PE_END;
}

constexpr bool pattern_is_name_before_byte(const PatternElem* p) {
    return p[0].pe_kind == PE_ONE && p[1].pe_kind == PE_STAR &&
           p[2].pe_kind == PE_CONTEXT && p[3].pe_kind == PE_ONE &&
           p[4].pe_kind == PE_END;
}

// The ByteStart of the byte c, from the rules that can start there.
constexpr ByteStart byte_start(const Rule* rules, int count,
                               uint32_t candidates) {
    ByteStart start{0, 0, nullptr, nullptr, nullptr};
    int tried = 0, name = -1, call = -1;
    for (int k = 0; k < count; ++k) {
        if (!(candidates >> k & 1))
            continue;
        ++tried;
        if (pattern_is_name(rules[k].rl_pattern))
            name = k;
        else if (pattern_is_name_before_byte(rules[k].rl_pattern))
            call = k;
    }
    if (tried == 1) {
        const PatternElem* p = rules[__builtin_ctz(candidates)].rl_pattern;
        if ((p[0].pe_kind == PE_ONE || p[0].pe_kind == PE_PLUS) &&
            p[1].pe_kind == PE_END) {
            start.bs_rule = rules[__builtin_ctz(candidates)].rl_number;
            if (p[0].pe_kind == PE_PLUS)
                start.bs_more = p[0].pe_class;
        } else if (p[0].pe_kind == PE_ITEMS && p[0].pe_min == 1 &&
                   p[1].pe_kind == PE_END) {
            // The only candidate: drop_shadowed() keeps a one-byte rule
            // beside it wherever an item is not sure to begin.
            start.bs_rule = rules[__builtin_ctz(candidates)].rl_number;
            start.bs_items = &p[0];
        }
    } else if (tried == 2 && name >= 0 && call >= 0) {
        const PatternElem* a = rules[name].rl_pattern;
        const PatternElem* b = rules[call].rl_pattern;
        if (same_char_class(a[0].pe_class, b[0].pe_class) &&
            same_char_class(a[1].pe_class, b[1].pe_class)) {
            start.bs_rule = rules[name].rl_number;
            start.bs_call = rules[call].rl_number;
            start.bs_more = a[1].pe_class;
            start.bs_context = b[3].pe_class;
        }
    }
    return start;
}

// The refusals of scan_state().  They are no constexpr functions and
// have no definition: calling one while a scan_state() is evaluated stops
// the build, and the compiler's message names the fault.
void rule_list_refused_a_rule_number_must_be_above_0();
void rule_list_refused_a_rule_must_consume_a_byte_outside_its_context();
void rule_list_refused_only_the_newline_rule_may_take_a_newline();
void rule_list_refused_some_byte_matches_no_rule_of_one_byte();
void rule_list_refused_a_silent_rule_may_not_take_a_newline();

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
        rule_list_refused_only_the_newline_rule_may_take_a_newline();
        break;
    case RF_UNMATCHED_BYTE:
        rule_list_refused_some_byte_matches_no_rule_of_one_byte();
        break;
    case RF_SILENT_NEWLINE:
        rule_list_refused_a_silent_rule_may_not_take_a_newline();
        break;
    }
    ScanState state{rules, static_cast<int>(N), {}, {}};
    for (size_t k = 0; k < N; ++k)
        add_first_bytes(rules[k].rl_pattern, uint32_t(1) << k,
                        state.ss_first);
    for (unsigned c = 1; c < 256; ++c) {
        state.ss_first[c] = drop_shadowed(rules, static_cast<int>(N), c,
                                          state.ss_first[c]);
        state.ss_start[c] = byte_start(rules, static_cast<int>(N),
                                       state.ss_first[c]);
    }
    return state;
}

// ---------------------------------------------------------------------
// Scanning.

// The text of the winning match, without its trailing context.  Valid
// until the next scan_match().
extern const char* match_text;
extern int match_len;

// For the spans program (driver/spans_main.cpp), which asks where each
// token's text lies.  forget_match() sets the match to none; after that,
// match_offset() is the byte offset in the file where the next match
// began, or -1 while there was none (a token that a front end hands over
// from a queue, with no match of its own) or when it no longer lies in
// the input's buffer.  The matcher's own path is untouched.
// match_end_offset() is the offset just past the match's text in the
// file, which differs from match_offset() + match_len where the front end
// translated the text (Java's Unicode escapes).
void forget_match();
int32_t match_offset();
int32_t match_end_offset();

// The end of the items of a PE_ITEMS element at p, or null when fewer
// than pe_min items are there.
inline const unsigned char* match_items(const PatternElem& elem,
                                        const unsigned char* p) {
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

// The end of a stretch of bytes of cls that starts at q: the first byte
// not in it.  The scanner input keeps SOURCE_SLACK readable bytes after
// the end of its data (base/source_file.h), so eight bytes are tested at
// once without a branch per byte; only those up to the first byte outside
// the class count, and that byte lies within the data (the 0 that ends it
// belongs to no class).  Words of prose mostly end within the first eight
// bytes, which leaves one predictable branch per word instead of a
// mispredicted one at its end.  A class with few stops is tested sixteen
// bytes at a time against its stops (bench_scanner_text, the words of
// prose: 314 to 324 against 275 to 277 MiB/s in one session).
inline const unsigned char* class_span(const CharClass* cls,
                                       const unsigned char* q) {
#if defined(__SSE2__)
    static_assert(SOURCE_SLACK >= 16);
    if (cls->cc_few_stops) {
        const __m128i* stops = reinterpret_cast<const __m128i*>(cls->cc_stops);
        const __m128i zero = _mm_setzero_si128();
        const __m128i a = _mm_load_si128(stops);
        const __m128i b = _mm_load_si128(stops + 1);
        const __m128i c = _mm_load_si128(stops + 2);
        for (;;) {
            __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
            __m128i hit = _mm_or_si128(
                _mm_or_si128(_mm_cmpeq_epi8(v, zero), _mm_cmpeq_epi8(v, a)),
                _mm_or_si128(_mm_cmpeq_epi8(v, b), _mm_cmpeq_epi8(v, c)));
            unsigned bits = static_cast<unsigned>(_mm_movemask_epi8(hit));
            if (bits != 0)
                return q + __builtin_ctz(bits);
            q += 16;
        }
    }
#endif
    const bool* has = cls->cc_has;
    for (;;) {
        unsigned in = unsigned(has[q[0]]) | unsigned(has[q[1]]) << 1 |
                      unsigned(has[q[2]]) << 2 | unsigned(has[q[3]]) << 3 |
                      unsigned(has[q[4]]) << 4 | unsigned(has[q[5]]) << 5 |
                      unsigned(has[q[6]]) << 6 | unsigned(has[q[7]]) << 7;
        if (in != 0xFF)
            return q + __builtin_ctz(~in);
        q += 8;
    }
}

// scan_newline is the action of every newline rule; it returns 1, the
// value scan_token() returns for a produced token.
int scan_newline();

// The longest match at p found rule by rule, without moving: the index of
// the winning rule in the state's list, and the length of its match with
// and of its trailing context; p holds a byte other than 0.
int match_by_rules(const ScanState* state, const unsigned char* p, int* total,
                   int* context);

// The slow path of scan_match(): the match at p among all the state's
// rules, found by the state's automaton (lang/scan_automaton.h), which
// must agree with match_by_rules(), or by match_by_rules() itself where
// the state has no automaton; then moves past it.
int match_candidates(const ScanState* state, const unsigned char* p);

// scan_match() and scan_emit() run for every token and every stretch of
// blanks, so they are inline in the front end's scan_token(): 115 to 123
// MiB/s on bench_scanner_pascal.

// Finds the longest match of the state's rules at the current position
// and moves past it (trailing context is given back), and again while the
// winner is a SILENT_RULE.  Returns the rule's rl_number, or 0 at the end
// of the input: the end of the file or a NUL byte where a match would
// begin.  Once it has returned 0 for a file, it keeps returning 0.
inline int scan_match(const ScanState* state) {
    for (;;) {
        const unsigned char* p = input_line();
        if (*p == 0)
            return 0;  // end of file, or the NUL byte that ended the input
        const ByteStart& start = state->ss_start[*p];
        int rule;
        if (start.bs_rule != 0) {
            // Decided by the byte itself, or by the byte after the name:
            // no rule is compared.  FASTPATH
            const unsigned char* q = p + 1;
            if (start.bs_more != nullptr)
                q = class_span(start.bs_more, q);
            if (start.bs_items != nullptr)
                q = match_items(*start.bs_items, p);
            match_text = reinterpret_cast<const char*>(p);
            match_len = static_cast<int>(q - p);
            input_advance(static_cast<size_t>(match_len));
            rule = start.bs_call != 0 && start.bs_context->cc_has[*q]
                       ? start.bs_call
                       : start.bs_rule;
        } else {
            rule = match_candidates(state, p);
        }
        if (rule != SILENT_RULE)
            return rule;
    }
}

// Counts a token and makes it current_token; returns 1, like
// scan_newline().
inline int scan_emit(Token token) {
    ++tk_cnt;
    current_token = token;
    return 1;
}

// Gives back the last `bytes` of the match just made, for an action that
// finds it took more than it should (a directive word where no directive
// may stand): they are read again as the start of the next match.  Only
// bytes of the match itself, which lie before the line end, so the
// current line stays in memory.
inline void scan_give_back(int bytes) {
    match_len -= bytes;
    scan_in.si_src.sf_pos -= static_cast<size_t>(bytes);
}

// The guard for a rule number that has no action: a fault in a rule
// list.  Ends the program through fatal() with "bad switch yylook %d".
[[noreturn]] void scan_no_action(int rule);
