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

constexpr int RESERVED_ROWS = static_cast<int>(std::size(reserved_words));
constexpr int STANDARD_ROWS = static_cast<int>(std::size(standard_identifiers));

static_assert(RESERVED_ROWS == 40, "Modula-2 has 40 reserved words");
static_assert(STANDARD_ROWS == 37, "Modula-2 has 37 standard identifiers");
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

// Every word of both tables is made of capitals only, so an identifier
// holding any other byte is in neither and both searches can be skipped.
constexpr bool capitals_only(const KeywordRow* rows, size_t n) {
    for (size_t k = 0; k < n; ++k)
        for (const char* c = rows[k].kw_word; *c != 0; ++c)
            if (*c < 'A' || *c > 'Z')
                return false;
    return true;
}
static_assert(capitals_only(reserved_words, std::size(reserved_words)) &&
              capitals_only(standard_identifiers, std::size(standard_identifiers)),
              "the test before the searches relies on words of capitals only");

bool may_be_listed(const char* word, int len) {
    for (int i = 0; i < len; ++i)
        if (word[i] < 'A' || word[i] > 'Z')
            return false;
    return true;
}

}  // namespace

Token classify_identifier(bool hashing) {
    bool listed = may_be_listed(match_text, match_len);
    Token t = listed ? lookup_word(match_text, match_len, reserved_words, RESERVED_ROWS, '@')
                     : '@';
    if (t == 0)
        return 0;
    if (t != '@') {
        before_first_keyword = false;
        return t;
    }
    if (before_first_keyword)
        return 0;
    if (listed)
        t = lookup_word(match_text, match_len, standard_identifiers, STANDARD_ROWS, '@');
    if (t == '@' && hashing)
        return idf_hash(match_text, match_len);
    return t;
}
