// Sorted word tables searched by binary search, and the identifier hash.
// A front end turns a word into a Token with these, so that renaming an
// identifier never changes the token stream while keywords keep theirs.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/token.h"

// One row of a word table.  Tables are sorted in ascending byte order of
// their words (a prefix before its extensions); a table out of order
// makes lookups fail silently, so keyword_table() refuses one.
//
// Two words of a table share a token only where one of them says so: an
// alias row names the row whose token it carries ({"atom", CDR, "cdr"}),
// or the punctuation it is another spelling of ({"bitand", '&', "&"}), so
// that a row given another word's token by mistake stops the build.
struct KeywordRow {
    const char* kw_word;
    Token kw_token;  // 0: the word is dropped from the token stream
    const char* kw_alias_of = nullptr;  // the word whose token this row shares
};

// Whether the words of rows[0..n) ascend strictly in byte order, as
// lookup_word() requires.
constexpr bool words_sorted(const KeywordRow* rows, size_t n) {
    for (size_t k = 1; k < n; ++k) {
        const char* a = rows[k - 1].kw_word;
        const char* b = rows[k].kw_word;
        while (*a != 0 && *a == *b) {
            ++a;
            ++b;
        }
        // The earlier word must be a proper prefix or smaller at the
        // first difference, compared as unsigned bytes.
        if (static_cast<unsigned char>(*a) >= static_cast<unsigned char>(*b))
            return false;
    }
    return true;
}

// How a table compares letter case: exactly, or with A to Z of the word
// read as a to z (the rows are then written in lower case).
enum KeywordCase : uint8_t { CASE_EXACT, CASE_FOLDED };

// The longest word a table may hold; every longer word is no keyword
// without a look at the rows.
constexpr int KEYWORD_MAX = 31;

// A word table with the index it derives from its rows: the rows that
// begin with each byte (they stand together in a sorted table), the
// lengths their words have, and each row's length.  A word whose first
// byte and length no row has, which is most identifiers of real code, is
// no keyword after two loads; any other is compared only with the rows
// of its first byte and its length, mostly one.
// Measured against the three indexes the front ends had before (rows by
// first byte, by first letter and length, by the first two capitals):
// see bench/README.md.
struct KeywordTable {
    const KeywordRow* kt_rows;
    uint16_t kt_count;
    KeywordCase kt_case;
    uint8_t kt_first[256];    // first row of the words beginning with byte b
    uint8_t kt_of_byte[256];  // how many rows those are
    uint32_t kt_lengths[256]; // bit n: some such word has n bytes
    uint8_t kt_length[255];   // the length of each row's word
};

inline constexpr char fold_letter(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// What can be wrong with a word table.  Each would make lookups fail
// silently or the index wrong.
enum KeywordFault {
    KF_NONE,
    KF_ROW_COUNT,      // no rows, or more than 255
    KF_UNSORTED,       // the words do not ascend strictly in byte order
    KF_EMPTY_WORD,     // a word of no bytes
    KF_LONG_WORD,      // a word longer than KEYWORD_MAX
    KF_DEFAULT_TOKEN,  // a row carries "@", the token of every other word
    KF_UPPER_CASE,     // a folded table holds a capital, which no word finds
    KF_RESERVED_TOKEN, // a row carries the line end, which the engine keeps
    KF_SHARED_TOKEN,   // two rows carry one token, neither an alias of the other
    KF_BAD_ALIAS,      // an alias row names no plain row of its token
};

constexpr Token DEFAULT_WORD_TOKEN = '@';

constexpr int word_length(const char* word) {
    int len = 0;
    while (word[len] != 0)
        ++len;
    return len;
}

// The token values a front end may not give a word or a rule: the line
// end, which every scanner hands over at a newline and the token store
// never keeps.  (0 is no token: a row carrying it drops its word.)
constexpr bool reserved_token(Token t) { return t == EOL; }

constexpr bool same_word(const char* a, const char* b) {
    while (*a != 0 && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

// Whether an alias row is sound: it names a row of the table that is no
// alias itself and carries the alias's token, or it names no word but the
// punctuation it stands for ({"bitand", '&', "&"}), whose token the rules
// emit as well.
constexpr bool punctuation_spelling(const char* text) {
    char c = text[0];
    return c != 0 && c != '_' && !(c >= 'a' && c <= 'z') &&
           !(c >= 'A' && c <= 'Z') && !(c >= '0' && c <= '9');
}

constexpr bool alias_sound(const KeywordRow* rows, size_t n, size_t k) {
    for (size_t i = 0; i < n; ++i)
        if (i != k && same_word(rows[i].kw_word, rows[k].kw_alias_of))
            return rows[i].kw_alias_of == nullptr &&
                   rows[i].kw_token == rows[k].kw_token;
    return punctuation_spelling(rows[k].kw_alias_of);
}

constexpr KeywordFault keyword_fault(const KeywordRow* rows, size_t n,
                                     KeywordCase folding) {
    if (n < 1 || n > 255)
        return KF_ROW_COUNT;
    if (!words_sorted(rows, n))
        return KF_UNSORTED;
    for (size_t k = 0; k < n; ++k) {
        int len = word_length(rows[k].kw_word);
        if (len == 0)
            return KF_EMPTY_WORD;
        if (len > KEYWORD_MAX)
            return KF_LONG_WORD;
        if (rows[k].kw_token == DEFAULT_WORD_TOKEN)
            return KF_DEFAULT_TOKEN;
        if (reserved_token(rows[k].kw_token))
            return KF_RESERVED_TOKEN;
        if (folding == CASE_FOLDED)
            for (int i = 0; i < len; ++i)
                if (fold_letter(rows[k].kw_word[i]) != rows[k].kw_word[i])
                    return KF_UPPER_CASE;
    }
    // Dropped words (token 0) share their "no token" freely.
    for (size_t k = 0; k < n; ++k)
        if (rows[k].kw_alias_of == nullptr && rows[k].kw_token != 0)
            for (size_t i = k + 1; i < n; ++i)
                if (rows[i].kw_alias_of == nullptr &&
                    rows[i].kw_token == rows[k].kw_token)
                    return KF_SHARED_TOKEN;
    for (size_t k = 0; k < n; ++k)
        if (rows[k].kw_alias_of != nullptr && !alias_sound(rows, n, k))
            return KF_BAD_ALIAS;
    return KF_NONE;
}

// The refusals of keyword_table().  They have no definition and are not
// constexpr: calling one while a keyword_table() is evaluated stops the
// build, and the compiler's message names the fault.
void keyword_table_refused_rows_must_number_1_to_255();
void keyword_table_refused_words_must_ascend_in_byte_order();
void keyword_table_refused_a_word_must_have_a_byte();
void keyword_table_refused_a_word_may_have_at_most_31_bytes();
void keyword_table_refused_no_row_may_carry_the_default_token();
void keyword_table_refused_a_folded_table_is_written_in_lower_case();
void keyword_table_refused_the_line_end_255_is_no_word_token();
void keyword_table_refused_two_words_share_a_token_without_an_alias_row();
void keyword_table_refused_an_alias_row_must_name_a_plain_row_of_its_token();

// The checked and indexed table of a row array:
//   constexpr KeywordTable keywords = keyword_table(keyword_rows, CASE_FOLDED);
template <size_t N>
consteval KeywordTable keyword_table(const KeywordRow (&rows)[N],
                                     KeywordCase folding) {
    switch (keyword_fault(rows, N, folding)) {
    case KF_NONE:
        break;
    case KF_ROW_COUNT:
        keyword_table_refused_rows_must_number_1_to_255();
        break;
    case KF_UNSORTED:
        keyword_table_refused_words_must_ascend_in_byte_order();
        break;
    case KF_EMPTY_WORD:
        keyword_table_refused_a_word_must_have_a_byte();
        break;
    case KF_LONG_WORD:
        keyword_table_refused_a_word_may_have_at_most_31_bytes();
        break;
    case KF_DEFAULT_TOKEN:
        keyword_table_refused_no_row_may_carry_the_default_token();
        break;
    case KF_UPPER_CASE:
        keyword_table_refused_a_folded_table_is_written_in_lower_case();
        break;
    case KF_RESERVED_TOKEN:
        keyword_table_refused_the_line_end_255_is_no_word_token();
        break;
    case KF_SHARED_TOKEN:
        keyword_table_refused_two_words_share_a_token_without_an_alias_row();
        break;
    case KF_BAD_ALIAS:
        keyword_table_refused_an_alias_row_must_name_a_plain_row_of_its_token();
        break;
    }
    KeywordTable table{rows, static_cast<uint16_t>(N), folding, {}, {}, {}, {}};
    for (size_t k = N; k-- > 0;) {
        unsigned char c = static_cast<unsigned char>(rows[k].kw_word[0]);
        int len = word_length(rows[k].kw_word);
        table.kt_first[c] = static_cast<uint8_t>(k);
        ++table.kt_of_byte[c];
        table.kt_lengths[c] |= uint32_t(1) << len;
        table.kt_length[k] = static_cast<uint8_t>(len);
    }
    return table;
}

// Whether some row of the table carries token t.
constexpr bool table_carries(const KeywordTable& table, Token t) {
    for (size_t k = 0; k < table.kt_count; ++k)
        if (table.kt_rows[k].kw_token == t)
            return true;
    return false;
}

// The token of the row whose word equals word[0..len), or dflt.  Exact and
// case-sensitive; rows is at least 1.
Token lookup_word(const char* word, int len, const KeywordRow* table,
                  int rows, Token dflt);

// The token of the row of `table` whose word equals word[0..len) (letter
// case folded if the table says so), or dflt.  len is at least 1.  It
// gives what lookup_word() over the whole table gives.  Inline: every
// identifier of a source passes here.
[[gnu::always_inline]] inline Token find_keyword(const KeywordTable& table,
                                                 const char* word, int len,
                                                 Token dflt) {
    bool fold = table.kt_case == CASE_FOLDED;
    unsigned char c = static_cast<unsigned char>(word[0]);
    if (fold)
        c = static_cast<unsigned char>(fold_letter(static_cast<char>(c)));
    if (len > KEYWORD_MAX || (table.kt_lengths[c] >> len & 1) == 0)
        return dflt;
    int end = table.kt_first[c] + table.kt_of_byte[c];
    for (int k = table.kt_first[c]; k < end; ++k) {
        if (table.kt_length[k] != len)
            continue;
        const char* row = table.kt_rows[k].kw_word;
        int i = 1;
        if (fold)
            while (i < len && fold_letter(word[i]) == row[i])
                ++i;
        else
            while (i < len && word[i] == row[i])
                ++i;
        if (i == len)
            return table.kt_rows[k].kw_token;
    }
    return dflt;
}

// A Token from 1 to 253 for a word of len bytes, read unsigned.
Token idf_hash(const char* word, int len);
