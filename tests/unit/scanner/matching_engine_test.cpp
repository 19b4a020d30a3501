// The matching engine and the scanner input, driven by a front end of
// this file: a code state and a comment state whose rules are built from
// the same kinds of elements as the language front ends (two-character
// texts, classes, escaped items, trailing context), each rule producing a
// token that tells which rule won.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "lang/scan_input.h"
#include "lang/scan_rules.h"
#include "tokens/display.h"
#include "tokens/token_array.h"

using namespace std::string_literals;

// ---------------------------------------------------------------------
// The front end.
//
// Code state, in priority order:
//   "(*"                       enter the comment state, depth 1
//   " items "                  'S'   (items: not " \ newline, or \ and
//                                     anything but newline)
//   [0-9A-Fa-f]+H?             'N'
//   [A-Za-z][A-Za-z0-9_]* / (  'C'   (the parenthesis is context)
//   [A-Za-z][A-Za-z0-9_]*      'I'
//   atom items, bare escape    'A'   (items: one of -+<=>!? or \ and
//                                     anything but newline)
//   ; [^\n]* / \n              nothing
//   #+                         '#'
//   # [ \t]* [A-Za-z]+         'D'
//   "@@"                       rule 99, which has no action
//   blank or tab               nothing
//   newline                    EOL
//   any other byte             its own value below 128, nothing above
// Comment state: "(*" deepens, "*)" closes one level, newline gives EOL,
// every other byte is skipped by a silent rule, which the engine passes
// over itself.
// ---------------------------------------------------------------------

namespace {

constexpr CharClass letters = class_of("A-Za-z");
constexpr CharClass word_tail = class_of("A-Za-z0-9_");
// The letters A to F and a to f are also in letters, so a word such as "face" fits the number and
// the identifier patterns at once. Length, and then the order in code_rules, decides between them.
constexpr CharClass hex_digits = class_of("0-9A-Fa-f");
constexpr CharClass suffix_h = class_of("H");
constexpr CharClass open_paren = class_of("(");
constexpr CharClass blank = class_of("\t ");
constexpr CharClass newline = class_of("\n");
constexpr CharClass not_newline = class_except("\n");
// A NUL is outside this class too, though it is not listed, so an open string cannot run past the
// end of the input: a quote, x and NUL scan as the quote's own value and an identifier.
constexpr CharClass string_plain = class_except("\"\\\n");
constexpr CharClass atom_plain = class_of("-+<=>!?");
constexpr CharClass hash = class_of("#");

// The numbers start at 1 because scan_match() returning 0 means the end of the input in
// scan_token(). RULE_UNHANDLED has no case there, and its value 99 is part of the text that
// RuleWithoutActionIsReportedAndSkipped expects.
enum {
    RULE_OPEN = 1,
    RULE_STRING,
    RULE_NUMBER,
    RULE_CALL,
    RULE_IDENT,
    RULE_ATOM,
    RULE_LINE_COMMENT,
    RULE_HASHES,
    RULE_DIRECTIVE,
    RULE_BLANK,
    RULE_NEWLINE,
    RULE_OTHER,
    RULE_NEST,
    RULE_CLOSE,
    RULE_UNHANDLED = 99,
};

// Both states use this pattern, under RULE_OPEN in code and RULE_NEST in a comment, so that
// scan_token() can tell entering a comment from deepening one.
constexpr PatternElem open_pattern[] = {pat_text("(*"), pat_end()};
constexpr PatternElem close_pattern[] = {pat_text("*)"), pat_end()};
constexpr PatternElem string_pattern[] = {
    pat_text("\""), pat_items(string_plain, '\\', not_newline, 0, false),
    pat_text("\""), pat_end()};
constexpr PatternElem number_pattern[] = {pat_plus(hex_digits),
                                          pat_opt(suffix_h), pat_end()};
// The context counts when rules compete but is not part of the match. On "face(" the number and
// identifier rules reach 4 bytes and this one reaches 5, so it wins, yet the matched text is
// "face" and the parenthesis is scanned again.
constexpr PatternElem call_pattern[] = {pat_one(letters), pat_star(word_tail),
                                        pat_context(), pat_one(open_paren),
                                        pat_end()};
constexpr PatternElem ident_pattern[] = {pat_one(letters), pat_star(word_tail),
                                         pat_end()};
// The last argument lets a final escape with nothing to take count as an item, which alone
// satisfies the minimum of 1. So a backslash before a newline is a whole atom, and the newline
// still gives its EOL.
constexpr PatternElem atom_pattern[] = {
    pat_items(atom_plain, '\\', not_newline, 1, true), pat_end()};
// The newline is required but given back, so that RULE_NEWLINE can still count the line. Where no
// newline follows, the pattern fails and the text after the semicolon is scanned as code: ";y z"
// gives the semicolon and two identifiers.
constexpr PatternElem line_comment_pattern[] = {
    pat_text(";"), pat_star(not_newline), pat_context(), pat_one(newline),
    pat_end()};
constexpr PatternElem hashes_pattern[] = {pat_plus(hash), pat_end()};
// Needs at least one letter. On "#  if" it reaches 5 bytes against 1 for the run of hashes and
// wins; on "# 1" it fails and the run of hashes is left.
constexpr PatternElem directive_pattern[] = {pat_text("#"), pat_star(blank),
                                             pat_plus(letters), pat_end()};
constexpr PatternElem unhandled_pattern[] = {pat_text("@@"), pat_end()};
constexpr PatternElem blank_pattern[] = {pat_one(blank), pat_end()};
constexpr PatternElem newline_pattern[] = {pat_one(newline), pat_end()};
// Together with newline_pattern this matches one byte of whatever is not NUL, so neither state can
// get stuck on a byte that its other rules refuse.
constexpr PatternElem other_pattern[] = {pat_one(not_newline), pat_end()};

// The order settles ties. "face" is 4 bytes as a number and as an identifier, and the number
// stands first; "faces" is 4 against 5, so the identifier wins. RULE_OTHER has to stay last, or it
// would take single letters, digits and blanks from the rules that name them.
constexpr Rule code_rules[] = {
    {RULE_OPEN, open_pattern},
    {RULE_STRING, string_pattern},
    {RULE_NUMBER, number_pattern},
    {RULE_CALL, call_pattern},
    {RULE_IDENT, ident_pattern},
    {RULE_ATOM, atom_pattern},
    {RULE_LINE_COMMENT, line_comment_pattern},
    {RULE_HASHES, hashes_pattern},
    {RULE_DIRECTIVE, directive_pattern},
    {RULE_UNHANDLED, unhandled_pattern},
    {RULE_BLANK, blank_pattern},
    {RULE_NEWLINE, newline_pattern},
    {RULE_OTHER, other_pattern},
};

// Two-byte texts win over the one-byte silent rule by length. In "(*)x*)" the opener has already
// used up the star, so the first parenthesis is skipped and only the later "*)" closes the
// comment.
constexpr Rule comment_rules[] = {
    {RULE_NEST, open_pattern},
    {RULE_CLOSE, close_pattern},
    {RULE_NEWLINE, newline_pattern},
    {SILENT_RULE, other_pattern},
};

constexpr ScanState code_state = scan_state(code_rules);
constexpr ScanState comment_state = scan_state(comment_rules);

// Kept between calls of scan_token(): a newline inside a comment returns an EOL, and the next call
// has to go on in the comment state.
bool in_comment;
// Only has meaning while in_comment is true; RULE_OPEN sets it to 1 whatever it held before.
int comment_depth;
int start_calls;        // scan_start() calls so far
std::string last_text;  // the matched text of the token produced last

// Copies by match_len, so the text holds neither trailing context nor bytes given back. The
// letters used as tokens cannot be mistaken for a byte's own value, since a letter in the input
// matches at least the identifier rule, which stands before RULE_OTHER.
int emit(char token) {
    last_text.assign(match_text, static_cast<size_t>(match_len));
    return scan_emit(static_cast<Token>(token));
}

}  // namespace

// Only a newline ends a line unless a test says otherwise.
FrontEndLines front_end_lines = {false, false};

// open_input() runs this even when it fails to open the file, as NotOpened checks. Clearing the
// comment state keeps an unclosed comment in one file from hiding the start of the next. The call
// count is not reset, so tests compare it with an earlier reading.
void scan_start() {
    in_comment = false;
    comment_depth = 0;
    ++start_calls;
}

// Goes round until a rule yields a token or the input ends. Cases that leave the switch with break
// produce nothing, and the state is chosen afresh on each round, so a change of in_comment takes
// effect at the very next match.
int scan_token() {
    for (;;) {
        int rule = scan_match(in_comment ? &comment_state : &code_state);
        switch (rule) {
        // The end is the same in both states: an unclosed comment such as "(* x", newline, "y"
        // gives one EOL and then stops without a report.
        case 0:
            return 0;
        case RULE_OPEN:
            in_comment = true;
            comment_depth = 1;
            break;
        case RULE_NEST:
            ++comment_depth;
            break;
        case RULE_CLOSE:
            // For "(* (* *) x *)y" the depth runs 1, 2, 1, 0, and only the last step returns to
            // code, so y is the one token.
            if (--comment_depth == 0)
                in_comment = false;
            break;
        case RULE_STRING:
            return emit('S');
        case RULE_NUMBER:
            return emit('N');
        case RULE_CALL:
            return emit('C');
        case RULE_IDENT:
            return emit('I');
        case RULE_ATOM:
            return emit('A');
        case RULE_HASHES:
            return emit('#');
        case RULE_DIRECTIVE:
            return emit('D');
        case RULE_LINE_COMMENT:
        case RULE_BLANK:
            break;
        // Reached from both states and leaves in_comment alone, so lines inside a comment are
        // counted too. It does not go through emit(), so it has to record the text itself to keep
        // last_text in step.
        case RULE_NEWLINE:
            last_text.assign(match_text, static_cast<size_t>(match_len));
            return scan_newline();
        case RULE_OTHER:
            // Where plain char is signed, a byte from 128 up is negative and would pass the test
            // without the cast. Such bytes are dropped but still separate words: x, two high bytes
            // and y give two identifiers.
            if (static_cast<unsigned char>(match_text[0]) < 128)
                return emit(match_text[0]);
            break;
        // After the report the loop goes on behind the matched text, so an unhandled rule costs
        // its own bytes and no more.
        default:
            scan_no_action(rule);
        }
    }
}

// ---------------------------------------------------------------------
// Scanning helpers.
// ---------------------------------------------------------------------

namespace {

// The values after an EOL describe the start of the next line: its number, the tokens before it
// without the EOLs, and its byte offset. After "ab cd" and a newline they are 2, 2 and 6.
struct LineEnd {
    unsigned nl;
    unsigned tk;
    long fs;
    bool operator==(const LineEnd&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LineEnd; otherwise a failed comparison would show raw bytes.
void PrintTo(const LineEnd& end, std::ostream* out) {
    *out << "{" << end.nl << "," << end.tk << "," << end.fs << "}";
}

// tokens and texts run in parallel, one entry for each token with EOLs included, while ends has
// entries for the EOLs alone.
struct Scanned {
    std::string tokens;              // one byte per token, '\n' for EOL
    std::vector<std::string> texts;  // the matched text of every token
    std::vector<LineEnd> ends;       // the counters right after each EOL
};

// A directory of its own for the files of one test.
class TempDir {
public:
    TempDir() {
        // mkdtemp() writes the chosen name over the X characters, so this has to be a writable
        // array. If it fails, dir_ stays empty and the destructor removes no directory.
        char name[] = "/tmp/tokalike-scanner-XXXXXX";
        if (mkdtemp(name) != nullptr)
            dir_ = name;
    }
    // The files go first, because rmdir() only removes an empty directory.
    ~TempDir() {
        for (const std::string& path : files_)
            std::remove(path.c_str());
        if (!dir_.empty())
            rmdir(dir_.c_str());
    }
    const std::string& path() const { return dir_; }
    // Writes in binary and by length, so NULs and carriage returns arrive unchanged. Names follow
    // the number of files so far, f0 and then f1. A failed open is not reported here; it shows
    // when the caller cannot open the returned path.
    std::string write(const std::string& bytes) {
        std::string path = dir_ + "/f" + std::to_string(files_.size());
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (file != nullptr) {
            std::fwrite(bytes.data(), 1, bytes.size(), file);
            std::fclose(file);
        }
        files_.push_back(path);
        return path;
    }

private:
    std::string dir_;
    std::vector<std::string> files_;
};

// Scans a file of `bytes` to its end and checks what holds for every
// input: the counters agree with the tokens, the end of the input is the
// first NUL or the end of the file, and the end stays the end.
Scanned scan_bytes(const std::string& bytes) {
    TempDir dir;
    std::string path = dir.write(bytes);
    Scanned scanned;
    EXPECT_EQ(open_input(path.c_str()), 1);
    EXPECT_EQ(nl_cnt, 1);
    EXPECT_EQ(tk_cnt, 0);
    EXPECT_EQ(fs_pos, 0);
    size_t produced = 0;
    while (read_token() == 1) {
        if (current_token == EOL) {
            scanned.tokens += '\n';
            scanned.ends.push_back({nl_cnt, tk_cnt, long(fs_pos)});
        } else {
            scanned.tokens += static_cast<char>(current_token);
            // EOLs are left out because tk_cnt does not count them; they are checked through
            // nl_cnt instead.
            ++produced;
        }
        scanned.texts.push_back(last_text);
    }
    // Reads past the end have to return 0 and also leave current_token as it was.
    Token last = current_token;
    for (int again = 0; again < 3; ++again)
        EXPECT_EQ(read_token(), 0);
    EXPECT_EQ(current_token, last);
    // Taking the expected counts modulo 65536 makes the check hold for a 16-bit counter that has
    // wrapped. The line count starts at 1, hence the 1 added to the number of EOLs.
    EXPECT_EQ(tk_cnt, produced % 65536);
    EXPECT_EQ(nl_cnt, (1 + scanned.ends.size()) % 65536);
    // The offset rests on the NUL and not behind it: "xy", NUL, "zz" ends at 2. It counts bytes of
    // the file, so a CRLF counts as two although the rules see one newline.
    size_t nul = bytes.find('\0');
    EXPECT_EQ(input_offset(), long(nul == std::string::npos ? bytes.size() : nul));
    // Closed before dir goes out of scope and deletes the file.
    close_input();
    return scanned;
}

// Expects LF line ends: an existing CRLF would become CR, CR, LF, and the first CR would then be a
// token of its own. Lone CRs pass through unchanged.
std::string with_crlf(const std::string& lf) {
    std::string crlf;
    for (char c : lf) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    return crlf;
}

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique
// within a suite, which binds the name field of each case.
template <class Case>
std::string case_name(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

}  // namespace

// ---------------------------------------------------------------------
// Which rule wins, as the token sequence shows it.
// ---------------------------------------------------------------------

struct TokenCase {
    const char* name;
    // A std::string, since several cases hold a NUL. Their literals need the s suffix; without it
    // the text would be cut at the first NUL and the case would test something shorter.
    std::string input;
    std::string tokens;  // '\n' for EOL
};

void PrintTo(const TokenCase& c, std::ostream* out) { *out << c.name; }

class Tokens : public testing::TestWithParam<TokenCase> {};

TEST_P(Tokens, Sequence) {
    EXPECT_EQ(scan_bytes(GetParam().input).tokens, GetParam().tokens);
}

// Some expectations need a trace. "cafeH" is 5 bytes as number and as identifier, so the tie makes
// it N, while in "1h" the small h is no suffix and starts an identifier. In "f(* x *)y" the
// parenthesis is context of f, then opens the comment together with the star, leaving C and I. Of
// three backslashes the first escapes the second and the third is bare, all one atom. In x, CR,
// CR, LF only the last CR belongs to the line end; the other is a token with its own value.
INSTANTIATE_TEST_SUITE_P(
    Scanner, Tokens,
    testing::Values(
        // Longest match; the earlier rule on a tie.
        TokenCase{"HexWordIsNumber", "face", "N"},
        TokenCase{"LongerIdentifierBeatsNumber", "faces", "I"},
        TokenCase{"UnderscoreMakesIdentifier", "face_1", "I"},
        TokenCase{"NumberSuffix", "cafeH 0FFH", "NN"},
        TokenCase{"LowerHIsNoSuffix", "1h", "NI"},
        TokenCase{"HashRun", "##x", "#I"},
        TokenCase{"LaterLongerRuleBeatsClassRun", "#  if #x", "DD"},
        TokenCase{"ClassRunWhenLaterRuleFails", "# 1", "#N"},
        // Trailing context.
        TokenCase{"ParenthesisGivenBack", "faces(x)", "C(I)"},
        TokenCase{"ContextBeatsNumber", "face(", "C("},
        TokenCase{"ContextMustFollowDirectly", "g (", "I("},
        TokenCase{"ContextRescannedAsOpener", "f(* x *)y", "CI"},
        TokenCase{"LineCommentLeavesNewline", "x ;a(b) \"c\nd", "I\nN"},
        TokenCase{"LineCommentWithoutNewline", "x ;y z", "I;II"},
        TokenCase{"LineCommentCutByNul", ";y\0\n"s, ";I"},
        TokenCase{"LineCommentBeforeCrlf", ";x\r\ny", "\nI"},
        // Strings.
        TokenCase{"EmptyString", "\"\"", "S"},
        TokenCase{"StringHoldsCommentOpener", "\"x (* y\"z", "SI"},
        TokenCase{"EscapedQuoteStaysInside", "\"x\\\"y\"", "S"},
        TokenCase{"EscapedBackslash", "\"x\\\\\"y", "SI"},
        TokenCase{"EscapedQuoteLeavesStringOpen", "\"x\\\"", "\"IA"},
        TokenCase{"BackslashBeforeNewline", "\"xy\\\nzz\"", "\"IA\nI\""},
        TokenCase{"StringDoesNotSpanLines", "\"x\ny\"", "\"I\nI\""},
        TokenCase{"StringCutByCrlf", "\"x\r\n\"", "\"I\n\""},
        TokenCase{"LoneCrInString", "\"x\ry\"", "S"},
        // Escaped items with a bare escape.
        TokenCase{"EscapeBeginsAtom", "\\(q", "AI"},
        TokenCase{"EscapeInsideAtom", "+\\(-", "A"},
        TokenCase{"BareEscapeBeforeNewline", "<=\\\nx", "A\nI"},
        TokenCase{"BareEscapeAtEnd", "!\\", "A"},
        TokenCase{"BareEscapeBeforeNul", "!\\\0x"s, "A"},
        TokenCase{"EscapedBackslashThenBare", "\\\\\\", "A"},
        // Two-character texts and the comment state.
        TokenCase{"CommentSkipped", "(* x *)y", "I"},
        TokenCase{"CommentNests", "(* (* *) x *)y", "I"},
        TokenCase{"OpenerDoesNotClose", "(*)x*)y", "I"},
        TokenCase{"CloserInCode", "*)", "*)"},
        TokenCase{"SplitOpener", "( *", "(*"},
        TokenCase{"NewlineInComment", "(*\n*)x", "\nI"},
        TokenCase{"UnclosedComment", "(* x\ny", "\n"},
        // Bytes 128 to 255.
        TokenCase{"HighBytesSplitIdentifier", "x\xc3\xa9y", "II"},
        TokenCase{"HighBytesInString", "\"\xc3\xa9\"", "S"},
        TokenCase{"HighBytesInLineComment", ";\xc3\xa9\nx", "\nI"},
        TokenCase{"HighBytesInComment", "(*\xff*)x", "I"},
        TokenCase{"Byte255IsNoLineEnd", "\xff\xffx", "I"},
        // Carriage returns.
        TokenCase{"CrlfIsOneLineEnd", "x\r\ny", "I\nI"},
        TokenCase{"LoneCr", "x\ry", "I\rI"},
        TokenCase{"CrBeforeCrlf", "x\r\r\n", "I\r\n"},
        TokenCase{"CrAtEnd", "x\r", "I\r"},
        TokenCase{"CrlfOnly", "\r\n\r\n", "\n\n"},
        // End of input.
        TokenCase{"EmptyFile", "", ""},
        TokenCase{"NulEndsStream", "xy\0zz\n"s, "I"},
        TokenCase{"NulFirst", "\0x"s, ""},
        TokenCase{"NulAfterLine", "x\n\0y\n"s, "I\n"},
        TokenCase{"NulInsideString", "\"x\0\""s, "\"I"},
        TokenCase{"NulInsideComment", "(* \0 *)x"s, ""},
        TokenCase{"NulAfterCr", "x\r\0\n"s, "I\r"}),
    case_name<TokenCase>);

// ---------------------------------------------------------------------
// With lone returns as line ends (front_end_lines.fl_lone_cr): a newline,
// CR LF and a return alone each end a line, at every place in the read
// blocks, and the counters move past the whole line end.
// ---------------------------------------------------------------------

struct LoneCrCase {
    const char* name;
    std::string input;
    std::string tokens;
    std::vector<LineEnd> ends;
};

void PrintTo(const LoneCrCase& c, std::ostream* out) { *out << c.name; }

class LoneCrLineEnds : public testing::TestWithParam<LoneCrCase> {};

TEST_P(LoneCrLineEnds, TokensAndCounters) {
    front_end_lines.fl_lone_cr = true;
    Scanned scanned = scan_bytes(GetParam().input);
    front_end_lines.fl_lone_cr = false;
    EXPECT_EQ(scanned.tokens, GetParam().tokens);
    EXPECT_EQ(scanned.ends, GetParam().ends);
}

INSTANTIATE_TEST_SUITE_P(
    Scanner, LoneCrLineEnds,
    testing::Values(
        LoneCrCase{"LoneCr", "x\ry", "I\nI", {{2, 1, 2}}},
        LoneCrCase{"CrlfIsOneLineEnd", "x\r\ny", "I\nI", {{2, 1, 3}}},
        LoneCrCase{"CrBeforeCrlf", "x\r\r\n", "I\n\n", {{2, 1, 2}, {3, 1, 4}}},
        LoneCrCase{"CrAtEnd", "x\r", "I\n", {{2, 1, 2}}},
        LoneCrCase{"LfCr", "x\n\ry", "I\n\nI", {{2, 1, 2}, {3, 1, 3}}},
        LoneCrCase{"LineCommentEndsAtCr", ";c\rx", "\nI", {{2, 0, 3}}},
        LoneCrCase{"StringCutByCr", "\"x\ry\"", "\"I\nI\"", {{2, 2, 3}}},
        LoneCrCase{"CrInComment", "(*\r*)x", "\nI", {{2, 0, 3}}},
        LoneCrCase{"NulAfterCr", "x\r\0\n"s, "I\n", {{2, 1, 2}}},
        LoneCrCase{"CrEndsFirstBlock", std::string(65535, 'q') + "\rx\r", "I\nI\n",
                   {{2, 1, 65536}, {3, 2, 65538}}},
        LoneCrCase{"CrlfAcrossFirstBlock", std::string(65535, 'q') + "\r\nx\r", "I\nI\n",
                   {{2, 1, 65537}, {3, 2, 65539}}},
        LoneCrCase{"CrEndsLaterBlock", "x\r" + std::string(65533, 'q') + "\r\ry\r",
                   "I\nI\n\nI\n",
                   {{2, 1, 2}, {3, 2, 65536}, {4, 2, 65537}, {5, 3, 65539}}},
        LoneCrCase{"CrEndsTheFile", std::string(65535, 'q') + "\r", "I\n",
                   {{2, 1, 65536}}},
        LoneCrCase{"CrLinesOnly", std::string(100000, '\r'), std::string(100000, '\n'),
                   [] {
                       std::vector<LineEnd> ends;
                       for (unsigned k = 1; k <= 100000; ++k)
                           ends.push_back({static_cast<unsigned>((k + 1) % 65536), 0,
                                           static_cast<long>(k)});
                       return ends;
                   }()}),
    case_name<LoneCrCase>);

// ---------------------------------------------------------------------
// The matched text: trailing context and given-back bytes are not in it.
// ---------------------------------------------------------------------

struct TextCase {
    const char* name;
    std::string input;
    std::vector<std::string> texts;
};

void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class MatchedText : public testing::TestWithParam<TextCase> {};

TEST_P(MatchedText, PerToken) {
    EXPECT_EQ(scan_bytes(GetParam().input).texts, GetParam().texts);
}

// These also show what the token letters hide: a CRLF reaches the rules as a single newline, and a
// string that fails is split into the quote, the word, the backslash and the line end.
INSTANTIATE_TEST_SUITE_P(
    Scanner, MatchedText,
    testing::Values(
        TextCase{"ContextNotInText", "face(", {"face", "("}},
        TextCase{"CallThenArguments", "faces(x)", {"faces", "(", "x", ")"}},
        TextCase{"StringWithEscape", "\"a\\\"b\"c", {"\"a\\\"b\"", "c"}},
        TextCase{"UnterminatedString", "\"xy\\\n", {"\"", "xy", "\\", "\n"}},
        TextCase{"AtomWithEscape", "+\\(-", {"+\\(-"}},
        TextCase{"BareEscapeAtEnd", "<=\\", {"<=\\"}},
        TextCase{"BareEscapeBeforeCrlf", "<=\\\r\n", {"<=\\", "\n"}},
        TextCase{"MatchEndsAtNul", "xy\0zz"s, {"xy"}},
        TextCase{"CrlfSeenAsNewline", "x\r\ny", {"x", "\n", "y"}}),
    case_name<TextCase>);

// ---------------------------------------------------------------------
// Counters at every line end, for a file and for its CRLF twin: the same
// tokens, and fs_pos one byte further for every line end before.
// ---------------------------------------------------------------------

struct CounterCase {
    const char* name;
    std::string input;  // LF line ends
    std::string tokens;
    std::vector<LineEnd> ends;
};

void PrintTo(const CounterCase& c, std::ostream* out) { *out << c.name; }

class Counters : public testing::TestWithParam<CounterCase> {};

TEST_P(Counters, AtEveryLineEnd) {
    Scanned scanned = scan_bytes(GetParam().input);
    EXPECT_EQ(scanned.tokens, GetParam().tokens);
    EXPECT_EQ(scanned.ends, GetParam().ends);
}

// Folding CRLF into one newline may not change tokens, line numbers or token counts; only the byte
// offsets move.
TEST_P(Counters, CrlfTwin) {
    Scanned scanned = scan_bytes(with_crlf(GetParam().input));
    std::vector<LineEnd> ends = GetParam().ends;
    // nl - 1 is the number of line ends so far, this one included, each adding one CR. The third
    // line end of BlankLine has nl 4, so its offset 11 becomes 14.
    for (LineEnd& end : ends)
        end.fs += end.nl - 1;
    EXPECT_EQ(scanned.tokens, GetParam().tokens);
    EXPECT_EQ(scanned.ends, ends);
}

// In CommentOverLines the three lines take 7, 3 and 5 bytes, giving offsets 7, 10 and 15, and the
// comment adds no tokens. In LoneCrCounts the CR is a token between two numbers, so the count is 3
// and the line number moves only at the newline.
INSTANTIATE_TEST_SUITE_P(
    Scanner, Counters,
    testing::Values(
        CounterCase{"BlankLine", "ab cd\n\nxyz\n", "NN\n\nI\n",
                    {{2, 2, 6}, {3, 2, 7}, {4, 3, 11}}},
        CounterCase{"CommentOverLines", "x (* a\n b\n*) y\n", "I\n\nI\n",
                    {{2, 1, 7}, {3, 1, 10}, {4, 2, 15}}},
        CounterCase{"LineComment", "x ;c\ny\n", "I\nI\n", {{2, 1, 5}, {3, 2, 7}}},
        CounterCase{"NoFinalNewline", "x\ny", "I\nI", {{2, 1, 2}}},
        CounterCase{"UnterminatedStringAtLineEnd", "\"q\\\n\"\n", "\"IA\n\"\n",
                    {{2, 3, 4}, {3, 4, 6}}},
        CounterCase{"LoneCrCounts", "a\rb\n", "N\rN\n", {{2, 3, 4}}},
        CounterCase{"OnlyNewlines", "\n\n\n", "\n\n\n", {{2, 0, 1}, {3, 0, 2}, {4, 0, 3}}}),
    case_name<CounterCase>);

// ---------------------------------------------------------------------
// Matches longer than the matched-text capacity and the read block, and
// line ends on both sides of a block boundary.
// ---------------------------------------------------------------------

struct LongCase {
    const char* name;
    std::string input;
    std::string tokens;
    std::vector<LineEnd> ends;
    std::vector<size_t> lengths;  // of the matched texts, EOL included
};

void PrintTo(const LongCase& c, std::ostream* out) { *out << c.name; }

// Has to be constexpr: the braces below put LONG + 1 into a long, and a size_t may be narrowed
// there only if it is a constant that fits.
constexpr size_t LONG = 200000;

// In both CRLF cases the CR is byte 65535 and the newline byte 65536, so the pair lies across a 64
// KiB boundary; the second reaches it after an earlier line, 2 + 65533 bytes in. Text in comments
// makes no token, so "Comment" has lengths only for x and its EOL, while its offset is LONG plus 6
// for the two marks, x and the newline.
std::vector<LongCase> long_cases() {
    std::vector<LongCase> cases = {
        {"Identifier", std::string(LONG, 'q') + "\nx\n", "I\nI\n",
         {{2, 1, LONG + 1}, {3, 2, LONG + 3}}, {LONG, 1, 1, 1}},
        {"Comment", "(*" + std::string(LONG, 'c') + "*)x\n", "I\n",
         {{2, 1, LONG + 6}}, {1, 1}},
        {"String", "\"" + std::string(LONG, 'q') + "\"\n", "S\n",
         {{2, 1, LONG + 3}}, {LONG + 2, 1}},
        {"LineComment", ";" + std::string(LONG, 'q') + "\nx", "\nI",
         {{2, 0, LONG + 2}}, {1, 1}},
        {"AtomWithBareEscape", std::string(LONG, '+') + "\\\n", "A\n",
         {{2, 1, LONG + 2}}, {LONG + 1, 1}},
        {"CallWithContext", std::string(LONG, 'q') + "(", "C(", {}, {LONG, 1}},
        {"CrlfAcrossFirstBlock", std::string(65535, 'q') + "\r\nx\r\n", "I\nI\n",
         {{2, 1, 65537}, {3, 2, 65540}}, {65535, 1, 1, 1}},
        {"CrlfAcrossLaterBlock", "x\n" + std::string(65533, 'q') + "\r\ny\n",
         "I\nI\nI\n", {{2, 1, 2}, {3, 2, 65537}, {4, 3, 65539}},
         {1, 1, 65533, 1, 1, 1}},
        {"NulBeyondFirstBlock", "x\n" + std::string(70000, 'q') + "\0zz\n"s,
         "I\nI", {{2, 1, 2}}, {1, 1, 70000}},
        {"NulBeforeLongLine", "xy\0"s + std::string(LONG, 'q') + "\nz\n", "I", {},
         {2}},
    };
    // A comment of many long lines: every newline in it is an EOL.
    LongCase lines{"CommentOfManyLines", "(*", "", {}, {}};
    // Starts at 2 for the opener. Each round adds 1000 bytes and a newline, so the first line ends
    // at 1003 and the last at 300302, with the token count still 0.
    long offset = 2;
    for (unsigned line = 1; line <= 300; ++line) {
        lines.input += std::string(1000, 'c') + "\n";
        offset += 1001;
        lines.tokens += '\n';
        lines.ends.push_back({line + 1, 0, offset});
        lines.lengths.push_back(1);
    }
    lines.input += "*)x";
    lines.tokens += 'I';
    lines.lengths.push_back(1);
    cases.push_back(lines);
    return cases;
}

class LongMatches : public testing::TestWithParam<LongCase> {};

// Comparing sizes still shows whether a match was split or cut short: a long word broken in two
// would give two lengths in place of one.
TEST_P(LongMatches, OneMatchCountersIntact) {
    Scanned scanned = scan_bytes(GetParam().input);
    EXPECT_EQ(scanned.tokens, GetParam().tokens);
    EXPECT_EQ(scanned.ends, GetParam().ends);
    std::vector<size_t> lengths;
    for (const std::string& text : scanned.texts)
        lengths.push_back(text.size());
    EXPECT_EQ(lengths, GetParam().lengths);
}

INSTANTIATE_TEST_SUITE_P(Scanner, LongMatches, testing::ValuesIn(long_cases()),
                         case_name<LongCase>);

// Lines of many lengths, with comments and line comments in some, make
// a file of several read blocks; every line end is checked.
class BlockBoundaries : public testing::TestWithParam<const char*> {};

TEST_P(BlockBoundaries, EveryLineEnd) {
    std::string line_end = GetParam();
    std::string input, tokens;
    std::vector<LineEnd> ends;
    std::vector<std::string> texts;
    unsigned tk = 0;
    for (unsigned i = 0; i < 600; ++i) {
        // 1103 is odd, so the 600 remainders all differ and line ends fall at scattered distances
        // from the block boundaries. Only i = 0 gives length 0, and that line has no word, hence
        // the test below.
        size_t length = (i * 1103) % 2048;
        std::string word(length, 'q');
        input += word;
        if (length > 0) {
            tokens += 'I';
            texts.push_back(word);
            ++tk;
        }
        // The space before the opener matters: directly after the word, the parenthesis would be
        // trailing context and make the token C instead of I. Neither kind of comment adds a token
        // or a text.
        if (i % 3 == 0)
            input += " (* " + std::string((i * 7) % 900, 'c') + " *)";
        if (i % 5 == 0)
            input += " ;" + std::string((i * 13) % 700, 'z');
        input += line_end;
        tokens += '\n';
        texts.push_back("\n");
        // Line i ends with the counter at i + 2, because counting starts at 1. input.size()
        // already includes the CR where there is one, so both line ends share this formula.
        ends.push_back({i + 2, tk, long(input.size())});
    }
    // Guards the test itself: should the lengths above be changed so that the input shrinks, it
    // stops here instead of passing without crossing several blocks.
    ASSERT_GT(input.size(), 4 * 65536u);
    Scanned scanned = scan_bytes(input);
    EXPECT_EQ(scanned.tokens, tokens);
    EXPECT_EQ(scanned.ends, ends);
    EXPECT_EQ(scanned.texts, texts);
}

INSTANTIATE_TEST_SUITE_P(Scanner, BlockBoundaries, testing::Values("\n", "\r\n"),
                         [](const auto& info) {
                             // The parameter is the line end itself, which cannot be part of a
                             // test name.
                             return std::string(info.param[0] == '\r' ? "Crlf" : "Lf");
                         });

// ---------------------------------------------------------------------
// A rule without an action, character classes, files that do not open,
// and the token display.
// ---------------------------------------------------------------------

// A rule number with no case cannot come from a sound front end (the
// switch names every rule of its enum); one that does is a fault of the
// program, which ends through fatal() with status 1 and writes nothing
// into the report.
TEST(Scanner, RuleWithoutActionEndsTheProgram) {
    EXPECT_EXIT(scan_bytes("x @@ y\n@@@"), testing::ExitedWithCode(1),
                "^: bad switch yylook 99\n$");
    // The input before the faulty match is scanned as ever.
    EXPECT_EQ(scan_bytes("x y\n").tokens, "II\n");
}

TEST(Scanner, HighBytesOnlyInExceptClasses) {
    constexpr CharClass ascii_letters = class_of("A-Za-z");
    constexpr CharClass all_but_newline = class_except("\n");
    for (unsigned c = 128; c < 256; ++c) {
        EXPECT_TRUE(all_but_newline.cc_has[c]) << c;
        EXPECT_FALSE(ascii_letters.cc_has[c]) << c;
    }
    EXPECT_FALSE(all_but_newline.cc_has[0]);
    EXPECT_FALSE(all_but_newline.cc_has[uint8_t('\n')]);
    EXPECT_TRUE(ascii_letters.cc_has[uint8_t('Q')]);
    EXPECT_FALSE(ascii_letters.cc_has[uint8_t('[')]);
}

struct Unopenable {
    const char* name;
    // True asks for the directory itself. On Linux it can be opened for reading and fails only
    // when read, so it is a different failure from a path that does not exist.
    bool directory;
};

void PrintTo(const Unopenable& c, std::ostream* out) { *out << c.name; }

class NotOpened : public testing::TestWithParam<Unopenable> {};

// A readable file is open and half scanned when the unopenable one is
// asked for: nothing of the first may be read afterwards.
TEST_P(NotOpened, ReturnsZeroStartsAndReadsNothing) {
    TempDir dir;
    std::string readable = dir.write("x (* y\nz *)");
    ASSERT_EQ(open_input(readable.c_str()), 1);
    ASSERT_EQ(read_token(), 1);
    // The second token is the EOL inside the comment, so in_comment is true when the next open is
    // tried. Only then does the later check that it is false show that the state was reset.
    ASSERT_EQ(read_token(), 1);
    ASSERT_EQ(current_token, EOL);
    std::string path = GetParam().directory ? dir.path() : dir.path() + "/missing";
    int starts = start_calls;
    EXPECT_EQ(open_input(path.c_str()), 0);
    EXPECT_EQ(start_calls, starts + 1);
    EXPECT_FALSE(in_comment);
    EXPECT_EQ(nl_cnt, 1);
    EXPECT_EQ(tk_cnt, 0);
    EXPECT_EQ(fs_pos, 0);
    for (int again = 0; again < 3; ++again)
        EXPECT_EQ(read_token(), 0);
    // Still the EOL of the first file: neither the failed open nor the reads after it change
    // current_token.
    EXPECT_EQ(current_token, EOL);
    close_input();
}

INSTANTIATE_TEST_SUITE_P(Scanner, NotOpened,
                         testing::Values(Unopenable{"MissingFile", false},
                                         Unopenable{"Directory", true}),
                         case_name<Unopenable>);

struct DisplayCase {
    const char* name;
    const char* input;  // null: no such file
    const char* shown;  // after "File <path>:"
};

void PrintTo(const DisplayCase& c, std::ostream* out) { *out << c.name; }

class Display : public testing::TestWithParam<DisplayCase> {};

TEST_P(Display, Output) {
    TempDir dir;
    // A null input must not reach the std::string constructor; it selects a path at which nothing
    // was written.
    std::string path = GetParam().input != nullptr
                           ? dir.write(std::string(GetParam().input))
                           : dir.path() + "/missing";
    testing::internal::CaptureStdout();
    show_file_tokens(path.c_str());
    std::string printed = testing::internal::GetCapturedStdout();
    // The directory name differs from run to run, so the expected text is put together from the
    // path in use.
    EXPECT_EQ(printed, "File " + path + ":" + GetParam().shown);
}

// Each line shows the counters at its start and then its tokens. In CommentOverLines the second
// line starts at byte 7 after one token, and the empty third line at 14 has no tokens after the
// colon. When the input ends with a line end, the empty rest still gets a line, as "2,4,6:" in
// CallAndCrlf.
INSTANTIATE_TEST_SUITE_P(
    Scanner, Display,
    testing::Values(
        DisplayCase{"CommentOverLines", "x (* a\nb *) y\n\nz",
                    "nl_cnt, tk_cnt, fs_pos: tokens\n1,0,0: I\n2,1,7: I\n3,2,14:\n"
                    "4,2,15: I\n"},
        DisplayCase{"EmptyFile", "", "nl_cnt, tk_cnt, fs_pos: tokens\n1,0,0:\n"},
        DisplayCase{"CallAndCrlf", "f(x)\r\n", "nl_cnt, tk_cnt, fs_pos: tokens\n"
                    "1,0,0: C ( I )\n2,4,6:\n"},
        DisplayCase{"MissingFile", nullptr, " cannot open\n"}),
    case_name<DisplayCase>);
