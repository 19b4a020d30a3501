// The checks that stop the build on a faulty front-end table: a rule
// list (rule_list_fault, which scan_state() applies at compile time), a
// word table out of order (words_sorted) and a token string holding 0
// (valid_token_string), a word or rule token the engine reserves, a word
// whose token is punctuation, two words sharing a token without an alias
// row, and faulty bracket pairs.  Each faulty table here is one that a
// front end could write by mistake, next to the sound form of the same
// table.  tests/unit/table_mistakes.py makes the same mistakes in a copy
// of the Lisp front end and sees each stop its build.
#include <gtest/gtest.h>

#include <iterator>

#include "lang/keywords.h"
#include "lang/scan_rules.h"
#include "lang/token_sets.h"

namespace {

constexpr CharClass letters = class_of("A-Za-z");
constexpr CharClass blank = class_of("\t ");
constexpr CharClass newline = class_of("\n");
constexpr CharClass not_newline = class_except("\n");
constexpr CharClass anything = class_except("");
constexpr CharClass open_paren = class_of("(");

constexpr PatternElem word[] = {pat_plus(letters), pat_end()};
constexpr PatternElem nl[] = {pat_one(newline), pat_end()};
constexpr PatternElem other[] = {pat_one(not_newline), pat_end()};
// Only trailing context: matches the empty text before "(" for ever.
constexpr PatternElem context_only[] = {pat_context(), pat_one(open_paren), pat_end()};
// Only optional elements: may match nothing.
constexpr PatternElem blanks_maybe[] = {pat_star(blank), pat_end()};
// A newline inside a longer match: the counters would miss it.
constexpr PatternElem word_and_newline[] = {pat_plus(letters), pat_one(newline), pat_end()};
constexpr PatternElem text_with_newline[] = {pat_text("\\\n"), pat_end()};
constexpr PatternElem any_byte[] = {pat_one(anything), pat_end()};
// Context may hold the newline: it is given back.
constexpr PatternElem comment[] = {pat_text(";"), pat_star(not_newline), pat_context(),
                                   pat_one(newline), pat_end()};

constexpr Rule sound[] = {{1, word}, {2, comment}, {3, nl}, {4, other}};
constexpr Rule number_zero[] = {{1, word}, {0, nl}, {3, other}};
constexpr Rule negative_number[] = {{1, word}, {-2, nl}, {3, other}};
constexpr Rule context_rule[] = {{1, context_only}, {2, other}, {3, nl}};
constexpr Rule optional_rule[] = {{1, blanks_maybe}, {2, other}, {3, nl}};
constexpr Rule newline_in_word[] = {{1, word_and_newline}, {2, other}, {3, nl}};
constexpr Rule newline_in_text[] = {{1, text_with_newline}, {2, other}, {3, nl}};
constexpr Rule newline_in_class[] = {{1, any_byte}};
constexpr Rule no_newline_rule[] = {{1, word}, {2, other}};
constexpr Rule no_catch_all[] = {{1, word}, {2, nl}};

template <size_t N>
constexpr RuleFault fault_of(const Rule (&rules)[N]) {
    return rule_list_fault(rules, static_cast<int>(N));
}

// A sound list is accepted at compile time, as every front end's is.
constexpr ScanState sound_state = scan_state(sound);

}  // namespace

TEST(RuleListFault, SoundListPasses) {
    EXPECT_EQ(fault_of(sound), RF_NONE);
    // The index: the word rule alone can start at a letter, and decides
    // there; ";" starts the comment or the single byte.
    EXPECT_EQ(sound_state.ss_first[static_cast<unsigned char>('a')], 1u);
    EXPECT_EQ(sound_state.ss_start[static_cast<unsigned char>('a')].bs_rule, 1);
    EXPECT_EQ(sound_state.ss_first[static_cast<unsigned char>(';')], 2u | 8u);
}

TEST(RuleListFault, EachFaultIsNamed) {
    EXPECT_EQ(fault_of(number_zero), RF_RULE_NUMBER);
    EXPECT_EQ(fault_of(negative_number), RF_RULE_NUMBER);
    EXPECT_EQ(fault_of(context_rule), RF_CONSUMES_NOTHING);
    EXPECT_EQ(fault_of(optional_rule), RF_CONSUMES_NOTHING);
    EXPECT_EQ(fault_of(newline_in_word), RF_HIDES_NEWLINE);
    EXPECT_EQ(fault_of(newline_in_text), RF_HIDES_NEWLINE);
    EXPECT_EQ(fault_of(newline_in_class), RF_HIDES_NEWLINE);
    EXPECT_EQ(fault_of(no_newline_rule), RF_UNMATCHED_BYTE);
    EXPECT_EQ(fault_of(no_catch_all), RF_UNMATCHED_BYTE);
    EXPECT_EQ(rule_list_fault(sound, 0), RF_RULE_COUNT);
    EXPECT_EQ(rule_list_fault(sound, MAX_STATE_RULES + 1), RF_RULE_COUNT);
}

namespace {

constexpr KeywordRow in_order[] = {{"AND", 1}, {"END", 2}, {"ENDIF", 3}, {"IF", 4}, {"if", 5}};
constexpr KeywordRow swapped[] = {{"AND", 1}, {"IF", 4}, {"END", 2}};
constexpr KeywordRow twice[] = {{"AND", 1}, {"AND", 2}};
constexpr KeywordRow extension_first[] = {{"ENDIF", 3}, {"END", 2}};
// Bytes compare unsigned: a high byte sorts after every ASCII letter.
constexpr KeywordRow high_byte_last[] = {{"z", 1}, {"\xc3\xa9", 2}};
constexpr KeywordRow high_byte_first[] = {{"\xc3\xa9", 2}, {"z", 1}};

static_assert(words_sorted(in_order, std::size(in_order)));

}  // namespace

TEST(WordsSorted, ByteOrderPrefixFirstNoDuplicates) {
    EXPECT_TRUE(words_sorted(in_order, std::size(in_order)));
    EXPECT_FALSE(words_sorted(swapped, std::size(swapped)));
    EXPECT_FALSE(words_sorted(twice, std::size(twice)));
    EXPECT_FALSE(words_sorted(extension_first, std::size(extension_first)));
    EXPECT_TRUE(words_sorted(high_byte_last, std::size(high_byte_last)));
    EXPECT_FALSE(words_sorted(high_byte_first, std::size(high_byte_first)));
    EXPECT_TRUE(words_sorted(in_order, 1));
}

namespace {
constexpr Token with_escape_value[] = {'/', 0x05, 'F'};
constexpr Token with_zero[] = {'(', 0, ')'};
}  // namespace

TEST(ValidTokenString, ZeroIsNoMember) {
    // Written as Token arrays, "/\x05F" is the three tokens it looks like.
    EXPECT_EQ(std::size(with_escape_value), 3u);
    EXPECT_TRUE(valid_token_string(with_escape_value));
    EXPECT_FALSE(valid_token_string(with_zero));
}

// Word tables: keyword_table() refuses each of these at compile time;
// keyword_fault() names the fault it would refuse.
namespace {

constexpr KeywordRow folded_sound[] = {{"array", 'A'}, {"begin", '{'}, {"end", '}'}};
constexpr KeywordRow with_capital[] = {{"Begin", '{'}, {"array", 'A'}};
constexpr KeywordRow with_default[] = {{"array", 'A'}, {"begin", '@'}};
constexpr KeywordRow with_empty[] = {{"", 'A'}, {"begin", '{'}};
constexpr KeywordRow with_long[] = {{"a_word_of_thirty_two_bytes_long_", 'A'}};
constexpr KeywordRow with_longest[] = {{"a_word_of_thirty_one_bytes_long", 'A'}};

template <size_t N>
constexpr KeywordFault keyword_fault_of(const KeywordRow (&rows)[N], KeywordCase folding) {
    return keyword_fault(rows, N, folding);
}

// A sound table is accepted and indexed at compile time, as every front
// end's is.
constexpr KeywordTable folded_table = keyword_table(folded_sound, CASE_FOLDED);
static_assert(folded_table.kt_of_byte[static_cast<unsigned char>('b')] == 1);

}  // namespace

TEST(KeywordFault, SoundTablePassesAndFindsItsWords) {
    EXPECT_EQ(keyword_fault_of(folded_sound, CASE_FOLDED), KF_NONE);
    EXPECT_EQ(keyword_fault_of(with_longest, CASE_EXACT), KF_NONE);
    EXPECT_EQ(find_keyword(folded_table, "BeGiN", 5, '@'), '{');
    EXPECT_EQ(find_keyword(folded_table, "beg", 3, '@'), '@');
}

TEST(KeywordFault, EachFaultIsNamed) {
    EXPECT_EQ(keyword_fault_of(swapped, CASE_EXACT), KF_UNSORTED);
    EXPECT_EQ(keyword_fault_of(twice, CASE_EXACT), KF_UNSORTED);
    EXPECT_EQ(keyword_fault_of(with_empty, CASE_EXACT), KF_EMPTY_WORD);
    EXPECT_EQ(keyword_fault_of(with_long, CASE_EXACT), KF_LONG_WORD);
    EXPECT_EQ(keyword_fault_of(with_default, CASE_EXACT), KF_DEFAULT_TOKEN);
    // A capital is fine where case is exact, and unreachable where folded.
    EXPECT_EQ(keyword_fault_of(with_capital, CASE_EXACT), KF_NONE);
    EXPECT_EQ(keyword_fault_of(with_capital, CASE_FOLDED), KF_UPPER_CASE);
    EXPECT_EQ(keyword_fault(folded_sound, 0, CASE_EXACT), KF_ROW_COUNT);
    EXPECT_EQ(keyword_fault(folded_sound, 256, CASE_EXACT), KF_ROW_COUNT);
}

// Token names and boundary strings: what boundary_tokens() refuses at
// compile time, and the duplicate names a front end's distinct_tokens()
// assertion stops.
namespace {

constexpr Token ARRAY_TOKEN = 'A';
constexpr Token BEGIN_TOKEN = '{';
constexpr Token END_TOKEN = '}';
constexpr Token TYPE_TOKEN = 'T';
constexpr Token names_sound[] = {ARRAY_TOKEN, BEGIN_TOKEN, END_TOKEN, TYPE_TOKEN};
// Two names given one value: TYPE written with ARRAY's letter.
constexpr Token names_twice[] = {ARRAY_TOKEN, BEGIN_TOKEN, END_TOKEN, 'A'};

constexpr KeywordRow set_rows[] = {{"array", ARRAY_TOKEN}, {"begin", BEGIN_TOKEN},
                                   {"end", END_TOKEN}, {"type", TYPE_TOKEN}};
// The same table after a row's token was changed in the table alone.
constexpr KeywordRow set_rows_changed[] = {{"array", 'Y'}, {"begin", BEGIN_TOKEN},
                                           {"end", END_TOKEN}, {"type", TYPE_TOKEN}};
constexpr KeywordTable set_table = keyword_table(set_rows, CASE_FOLDED);
constexpr KeywordTable set_table_changed = keyword_table(set_rows_changed, CASE_FOLDED);
constexpr Token direct[] = {'@', '(', ')'};
constexpr TokenSources sources{{&set_table}, TokenString{direct}};
constexpr TokenSources sources_changed{{&set_table_changed}, TokenString{direct}};

constexpr Token no_end[] = {'@', ARRAY_TOKEN, BEGIN_TOKEN, '('};
constexpr Token with_unproduced[] = {'@', ';'};  // no rule makes ';'
constexpr Token with_zero_token[] = {'@', 0};

// A sound string is accepted at compile time, as every front end's is.
constexpr TokenString no_end_string = boundary_tokens(no_end, sources);

}  // namespace

TEST(TokenNames, DuplicateValuesAreFound) {
    EXPECT_TRUE(distinct_tokens(names_sound));
    EXPECT_FALSE(distinct_tokens(names_twice));
}

TEST(TokenSetFault, EachFaultIsNamed) {
    EXPECT_EQ(no_end_string.size(), std::size(no_end));
    EXPECT_EQ(token_set_fault(no_end, sources), TF_NONE);
    EXPECT_EQ(token_set_fault(with_unproduced, sources), TF_NOT_PRODUCED);
    EXPECT_EQ(token_set_fault(with_zero_token, sources), TF_ZERO);
    // A table's token changed without the string that names it: the
    // string's token is produced no more.
    EXPECT_EQ(token_set_fault(no_end, sources_changed), TF_NOT_PRODUCED);
}

// The mistakes of word and rule tokens: one row each, with the fault the
// check names.  keyword_table() and token_sources() refuse each at
// compile time.
namespace {

constexpr KeywordRow lisp_like[] = {{"atom", 't', "cdr"}, {"car", 'h'}, {"cdr", 't'},
                                    {"eq", 'e'},          {"equal", 'e', "eq"}};
constexpr KeywordRow line_end_token[] = {{"car", 'h'}, {"defun", 255}};
constexpr KeywordRow shared_token[] = {{"car", 'h'}, {"cdr", 'h'}};
constexpr KeywordRow alias_of_other_token[] = {{"atom", 't', "cdr"}, {"car", 'h'}, {"cdr", 'h'}};
constexpr KeywordRow alias_of_nothing[] = {{"atom", 't', "cons"}, {"cdr", 't'}};
constexpr KeywordRow alias_of_alias[] = {{"a", 't', "b"}, {"b", 't', "c"}, {"c", 't'}};
constexpr KeywordRow dropped_twice[] = {{"of", 0}, {"then", 0}};
constexpr KeywordRow spelled_operator[] = {{"bitand", '&', "&"}, {"xor", '^', "^"}};

constexpr KeywordTable lisp_like_table = keyword_table(lisp_like, CASE_EXACT);
constexpr KeywordRow car_rows[] = {{"car", 'h'}};
constexpr KeywordRow car_paren_rows[] = {{"car", '('}};
constexpr KeywordRow car_other_rows[] = {{"kar", 'h'}};
constexpr KeywordTable car_table = keyword_table(car_rows, CASE_EXACT);
constexpr KeywordTable car_paren_table = keyword_table(car_paren_rows, CASE_EXACT);
constexpr KeywordTable car_other_table = keyword_table(car_other_rows, CASE_EXACT);
constexpr KeywordTable spelled_table = keyword_table(spelled_operator, CASE_EXACT);
constexpr Token punctuation[] = {'@', '"', '(', ')', '&', '^'};
constexpr Token with_line_end[] = {'@', '(', EOL};
constexpr Token with_no_token[] = {'@', 0};
constexpr Token names_only[] = {'@'};

struct SourceCase {
    const char* sc_mistake;
    TokenSources sc_sources;
    SourceFault sc_fault;
};

constexpr SourceCase source_cases[] = {
    {"sound", {{&car_table}, TokenString{punctuation}}, SF_NONE},
    {"aliases of words", {{&lisp_like_table}, TokenString{punctuation}}, SF_NONE},
    {"words spelling punctuation", {{&spelled_table}, TokenString{punctuation}}, SF_NONE},
    {"CAR = '('", {{&car_paren_table}, TokenString{punctuation}}, SF_WORD_IS_RULE_TOKEN},
    {"rule token 255", {{&car_table}, TokenString{with_line_end}}, SF_RULE_TOKEN},
    {"rule token 0", {{&car_table}, TokenString{with_no_token}}, SF_RULE_TOKEN},
    {"two tables, one token", {{&car_table, &car_other_table}, TokenString{punctuation}},
     SF_SHARED_TOKEN},
    // Punctuation the rules give as its own character, named as a string.
    {"CAR = '(' among the own characters", {{&car_paren_table}, TokenString{names_only}, "()[]"},
     SF_WORD_IS_RULE_TOKEN},
    {"own characters clear of the words", {{&car_table}, TokenString{names_only}, "()[]"},
     SF_NONE},
};

// The sound sources are accepted at compile time, as every front end's are.
constexpr TokenSources lisp_like_sources = token_sources({{&lisp_like_table}, TokenString{punctuation}});

}  // namespace

TEST(KeywordFault, EachTokenMistakeIsNamed) {
    EXPECT_EQ(keyword_fault_of(lisp_like, CASE_EXACT), KF_NONE);
    EXPECT_EQ(find_keyword(*lisp_like_sources.ts_tables[0], "atom", 4, '@'), 't');
    EXPECT_EQ(keyword_fault_of(dropped_twice, CASE_EXACT), KF_NONE);
    EXPECT_EQ(keyword_fault_of(spelled_operator, CASE_EXACT), KF_NONE);
    EXPECT_EQ(keyword_fault_of(line_end_token, CASE_EXACT), KF_RESERVED_TOKEN);
    EXPECT_EQ(keyword_fault_of(shared_token, CASE_EXACT), KF_SHARED_TOKEN);
    EXPECT_EQ(keyword_fault_of(alias_of_other_token, CASE_EXACT), KF_SHARED_TOKEN);
    EXPECT_EQ(keyword_fault_of(alias_of_nothing, CASE_EXACT), KF_BAD_ALIAS);
    EXPECT_EQ(keyword_fault_of(alias_of_alias, CASE_EXACT), KF_BAD_ALIAS);
}

TEST(SourceFault, EachMistakeIsNamed) {
    for (const SourceCase& c : source_cases)
        EXPECT_EQ(source_fault(c.sc_sources), c.sc_fault) << c.sc_mistake;
    // An own character is produced, for the boundary strings.
    constexpr TokenSources own{{&car_table}, TokenString{names_only}, "()"};
    EXPECT_TRUE(produced(own, '('));
    EXPECT_FALSE(produced(own, '['));
}

// Brackets are one array of pairs: a closer cannot move away from its
// opener.  What can still be written wrong is refused.
namespace {

constexpr BracketPair sound_pairs[] = {{'(', ')'}, {'[', ']'}};
constexpr BracketPair same_token[] = {{'(', '('}, {'[', ']'}};
constexpr BracketPair opener_twice[] = {{'(', ')'}, {'(', ']'}};
constexpr BracketPair closer_as_opener[] = {{'(', ')'}, {')', ']'}};
constexpr BracketPair unproduced[] = {{'(', ')'}, {'{', '}'}};
constexpr Token bracket_tokens[] = {'@', '(', ')', '[', ']'};
constexpr TokenSources bracket_sources{{&car_table}, TokenString{bracket_tokens}};

struct BracketCase {
    const char* bc_mistake;
    std::span<const BracketPair> bc_pairs;
    BracketFault bc_fault;
};

constexpr BracketCase bracket_cases[] = {
    {"sound", sound_pairs, BF_NONE},
    {"no pair", {}, BF_NO_PAIR},
    {"a pair of one token", same_token, BF_SAME_TOKEN},
    {"an opener twice", opener_twice, BF_TWICE},
    {"a closer as an opener", closer_as_opener, BF_TWICE},
    {"a bracket no rule emits", unproduced, BF_NOT_PRODUCED},
};

// Sound pairs are accepted at compile time, as every front end's are.
constexpr BracketList sound_list = bracket_pairs(sound_pairs, bracket_sources);
static_assert(sound_list.size() == 2 && sound_list[1].bp_close == ']');

}  // namespace

TEST(BracketFault, EachMistakeIsNamed) {
    for (const BracketCase& c : bracket_cases)
        EXPECT_EQ(bracket_fault(c.bc_pairs, bracket_sources), c.bc_fault) << c.bc_mistake;
}
