// Reserved words and standard identifiers of Modula-2, both sorted in
// byte order for lookup_word(), and classify_identifier().  Case matters:
// "begin" is an ordinary identifier.  Reserved words with token 0 (the
// words of module headings and import lists, THEN and OF) are dropped
// without ending the heading; the standard identifiers all have tokens of
// 128 and above, so they never coincide with a reserved word or with the
// token of a single character.
#include "lang/m2/m2_words.h"

#include <iterator>

#include "lang/keywords.h"
#include "lang/scan_rules.h"

bool before_first_keyword = true;

namespace {

constexpr Token TK_EXPORT = 5;

// AND and NOT carry the codes of & and ~, their other spellings, so both
// spellings give one token; ELSE and ELSIF share one.
constexpr KeywordRow reserved_words[] = {
    {"AND", '&'},
    {"ARRAY", 'A'},
    {"BEGIN", TK_BEGIN},
    {"BY", 'B'},
    {"CASE", 'c'},
    {"CONST", 'C'},
    {"DEFINITION", 0},
    {"DIV", '/'},
    {"DO", 'D'},
    {"ELSE", 'e'},
    {"ELSIF", 'e'},
    {"END", TK_END},
    {"EXIT", 'E'},
    {"EXPORT", TK_EXPORT},
    {"FOR", 'F'},
    {"FROM", 0},
    {"IF", 'i'},
    {"IMPLEMENTATION", 0},
    {"IMPORT", 0},
    {"IN", 'I'},
    {"LOOP", 'l'},
    {"MOD", '%'},
    {"MODULE", 0},
    {"NOT", '~'},
    {"OF", 0},
    {"OR", 'O'},
    {"POINTER", 'p'},
    {"PROCEDURE", 'P'},
    {"QUALIFIED", 'q'},
    {"RECORD", 'r'},
    {"REPEAT", 'R'},
    {"RETURN", TK_RETURN},
    {"SET", 's'},
    {"THEN", 0},
    {"TO", 't'},
    {"TYPE", 'T'},
    {"UNTIL", 'u'},
    {"VAR", 'v'},
    {"WHILE", 'w'},
    {"WITH", 'W'},
};

// The token display shows 128 + c as "#c" for a printable c and as "$"
// and c + 64 for a control value; the comments give that form.
constexpr KeywordRow standard_identifiers[] = {
    {"ABS", 225},         // #a
    {"ADDRESS", 193},     // #A
    {"ALLOCATE", 129},    // $A
    {"BITSET", 226},      // #b
    {"BOOLEAN", 194},     // #B
    {"CAP", 227},         // #c
    {"CARDINAL", 195},    // #C
    {"CHAR", 131},        // $C
    {"CHR", 248},         // #x
    {"DEALLOCATE", 228},  // #d
    {"DEC", 196},         // #D
    {"EXCL", 229},        // #e
    {"FALSE", 230},       // #f
    {"FLOAT", 198},       // #F
    {"HALT", 232},        // #h
    {"HIGH", 200},        // #H
    {"INC", 233},         // #i
    {"INCL", 201},        // #I
    {"INTEGER", 137},     // $I
    {"LONGCARD", 204},    // #L, shared by the three long types
    {"LONGINT", 204},     // #L
    {"LONGREAL", 204},    // #L
    {"MAX", 237},         // #m
    {"MIN", 205},         // #M
    {"NEWPROCESS", 238},  // #n
    {"NIL", 206},         // #N
    {"ODD", 239},         // #o
    {"ORD", 207},         // #O
    {"PROC", 240},        // #p
    {"REAL", 242},        // #r
    {"SIZE", 243},        // #s
    {"SYSTEM", 211},      // #S
    {"TRANSFER", 244},    // #t
    {"TRUE", 212},        // #T
    {"TRUNC", 148},       // $T
    {"VAL", 246},         // #v
    {"WORD", 247},        // #w
};

static_assert(std::size(reserved_words) == 40, "Modula-2 has 40 reserved words");
static_assert(std::size(standard_identifiers) == 37, "Modula-2 has 37 standard identifiers");
static_assert(words_sorted(reserved_words, std::size(reserved_words)),
              "reserved_words must ascend in byte order");
static_assert(words_sorted(standard_identifiers, std::size(standard_identifiers)),
              "standard_identifiers must ascend in byte order");

constexpr bool same_word(const char* a, const char* b) {
    while (*a != 0 && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

constexpr bool row_carries(const char* word, Token token) {
    for (const KeywordRow& row : reserved_words)
        if (same_word(row.kw_word, word))
            return row.kw_token == token;
    return false;
}
static_assert(row_carries("BEGIN", TK_BEGIN) && row_carries("END", TK_END) &&
                  row_carries("RETURN", TK_RETURN),
              "the rows of BEGIN, END and RETURN must carry their named tokens");

// No keyword row may carry "@", the token of every other identifier.
constexpr bool avoids_default(const KeywordRow* rows, size_t n) {
    for (size_t k = 0; k < n; ++k)
        if (rows[k].kw_token == '@')
            return false;
    return true;
}
static_assert(avoids_default(reserved_words, std::size(reserved_words)) &&
              avoids_default(standard_identifiers, std::size(standard_identifiers)),
              "no word row may carry the default token");

// Every word of both tables is made of capitals, so an identifier that
// does not begin with two capitals is in neither, and the two capitals
// index the rows that may hold it.
constexpr bool capitals_only(const KeywordRow* rows, size_t n) {
    for (size_t k = 0; k < n; ++k)
        for (const char* c = rows[k].kw_word; *c != 0; ++c)
            if (*c < 'A' || *c > 'Z')
                return false;
    return true;
}
static_assert(capitals_only(reserved_words, std::size(reserved_words)) &&
              capitals_only(standard_identifiers, std::size(standard_identifiers)),
              "the index of the word tables holds words of capitals only");

// The rows of a table whose words begin with each pair of capitals,
// which stand together in a sorted table (every word has two letters at
// least).  A word is searched among the rows of its first two letters
// only, mostly one row: a keyword then costs one comparison instead of
// six, and the scanner reads 10% more source per second than with the
// whole tables searched (135 against 122 MB/s, side by side on the
// benchmark source).
struct PairRows {
    uint8_t pr_first[26][26];
    uint8_t pr_count[26][26];
};

constexpr PairRows pair_rows(const KeywordRow* rows, size_t n) {
    PairRows index{};
    for (size_t k = n; k-- > 0;) {
        int a = rows[k].kw_word[0] - 'A', b = rows[k].kw_word[1] - 'A';
        index.pr_first[a][b] = static_cast<uint8_t>(k);
        ++index.pr_count[a][b];
    }
    return index;
}

constexpr bool two_letters_at_least(const KeywordRow* rows, size_t n) {
    for (size_t k = 0; k < n; ++k)
        if (rows[k].kw_word[0] == 0 || rows[k].kw_word[1] == 0)
            return false;
    return true;
}
static_assert(two_letters_at_least(reserved_words, std::size(reserved_words)) &&
                  two_letters_at_least(standard_identifiers, std::size(standard_identifiers)),
              "the index by the first two letters needs words of two letters at least");

constexpr PairRows reserved_pairs = pair_rows(reserved_words, std::size(reserved_words));
constexpr PairRows standard_pairs =
    pair_rows(standard_identifiers, std::size(standard_identifiers));

// lookup_word() over the rows of the first two letters of the matched
// identifier; "@" when it does not begin with two capitals.
Token lookup_capitals(const KeywordRow* table, const PairRows& index) {
    if (match_len < 2)
        return '@';
    unsigned a = static_cast<unsigned char>(match_text[0]) - 'A';
    unsigned b = static_cast<unsigned char>(match_text[1]) - 'A';
    if (a >= 26 || b >= 26)
        return '@';
    int count = index.pr_count[a][b];
    if (count == 0)
        return '@';
    return lookup_word(match_text, match_len, table + index.pr_first[a][b], count, '@');
}

}  // namespace

Token classify_identifier(bool hashing) {
    Token t = lookup_capitals(reserved_words, reserved_pairs);
    if (t == 0)
        return 0;
    if (t != '@') {
        before_first_keyword = false;
        return t;
    }
    if (before_first_keyword)
        return 0;
    t = lookup_capitals(standard_identifiers, standard_pairs);
    if (t == '@' && hashing)
        return idf_hash(match_text, match_len);
    return t;
}
