// The index that scan_state() builds for a rule list whose atoms are
// escaped items: which rules a byte can start (a one-byte rule is left out
// where an items rule is sure to match at least as much) and where the
// items rule is decided at its first byte without a comparison.  The
// scanner's results cannot show the index, as it only saves work; a wrong
// index shows as a crash or a wrong rule only on inputs that reach the
// case.
#include <gtest/gtest.h>

#include "lang/scan_rules.h"

namespace {

constexpr CharClass letters = class_of("a-z");
constexpr CharClass newline = class_of("\n");
constexpr CharClass not_newline = class_except("\n");

constexpr PatternElem bare_items[] = {
    pat_items(letters, '\\', not_newline, 1, true), pat_end()};
constexpr PatternElem strict_items[] = {
    pat_items(letters, '\\', not_newline, 1, false), pat_end()};
constexpr PatternElem two_items[] = {
    pat_items(letters, '\\', not_newline, 2, true), pat_end()};
constexpr PatternElem items_then_text[] = {
    pat_items(letters, '\\', not_newline, 1, true), pat_text("!"), pat_end()};
constexpr PatternElem newline_pattern[] = {pat_one(newline), pat_end()};
constexpr PatternElem other_pattern[] = {pat_one(not_newline), pat_end()};

// Each list: the items rule, the newline, any other byte.
constexpr Rule bare_rules[] = {
    {1, bare_items}, {2, newline_pattern}, {3, other_pattern}};
constexpr Rule strict_rules[] = {
    {1, strict_items}, {2, newline_pattern}, {3, other_pattern}};
constexpr Rule two_rules[] = {
    {1, two_items}, {2, newline_pattern}, {3, other_pattern}};
constexpr Rule then_text_rules[] = {
    {1, items_then_text}, {2, newline_pattern}, {3, other_pattern}};

constexpr ScanState bare_state = scan_state(bare_rules);
constexpr ScanState strict_state = scan_state(strict_rules);
constexpr ScanState two_state = scan_state(two_rules);
constexpr ScanState then_text_state = scan_state(then_text_rules);

constexpr uint32_t ITEMS = 1u << 0;
constexpr uint32_t OTHER = 1u << 2;

TEST(ScanStateIndex, BareEscapeItemsLeaveNoOneByteRuleAtTheirBytes) {
    const ScanState& s = bare_state;
    EXPECT_EQ(s.ss_first[uint8_t('a')], ITEMS);
    EXPECT_EQ(s.ss_first[uint8_t('\\')], ITEMS);
    EXPECT_EQ(s.ss_first[uint8_t('!')], OTHER);
    // The items rule alone decides there, without a comparison.
    EXPECT_EQ(s.ss_start[uint8_t('a')].bs_rule, 1);
    EXPECT_EQ(s.ss_start[uint8_t('a')].bs_items, &bare_items[0]);
    EXPECT_EQ(s.ss_start[uint8_t('\\')].bs_items, &bare_items[0]);
}

TEST(ScanStateIndex, StrictEscapeKeepsTheOneByteRuleAtTheEscape) {
    // A backslash before a newline matches no item, so the one-byte rule
    // must stay there.
    const ScanState& s = strict_state;
    EXPECT_EQ(s.ss_first[uint8_t('a')], ITEMS);
    EXPECT_EQ(s.ss_first[uint8_t('\\')], ITEMS | OTHER);
    EXPECT_EQ(s.ss_start[uint8_t('\\')].bs_rule, 0);
}

TEST(ScanStateIndex, ItemsThatNeedMoreThanOneKeepTheOneByteRule) {
    const ScanState& s = two_state;
    EXPECT_EQ(s.ss_first[uint8_t('a')], ITEMS | OTHER);
    EXPECT_EQ(s.ss_first[uint8_t('\\')], ITEMS | OTHER);
    EXPECT_EQ(s.ss_start[uint8_t('a')].bs_rule, 0);
}

TEST(ScanStateIndex, ItemsFollowedByMoreKeepTheOneByteRule) {
    const ScanState& s = then_text_state;
    EXPECT_EQ(s.ss_first[uint8_t('a')], ITEMS | OTHER);
    EXPECT_EQ(s.ss_start[uint8_t('a')].bs_rule, 0);
}

}  // namespace
