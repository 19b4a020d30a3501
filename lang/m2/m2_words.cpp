// classify_identifier() of Modula-2 over its two word tables
// (lang/m2/m2_words.h).  Case matters: "begin" is an ordinary identifier.
#include "lang/m2/m2_words.h"

#include "lang/scan_rules.h"

bool before_first_keyword = true;

Token classify_identifier(bool hashing) {
    Token t = find_keyword(m2_reserved_words, match_text, match_len, IDENTIFIER);
    if (t == DROPPED)
        return 0;
    if (t != IDENTIFIER) {
        before_first_keyword = false;
        return t;
    }
    if (before_first_keyword)
        return 0;
    t = find_keyword(m2_standard_identifiers, match_text, match_len, IDENTIFIER);
    if (t == IDENTIFIER && hashing)
        return idf_hash(match_text, match_len);
    return t;
}
