// The spans program of a language (tokalike-<language>-spans): where the
// text of each token lies, for tokalike-batch's HTML view, which marks the
// names a copier renamed and the literals he changed inside a passage.
// It is built from the same front end and scanner input as the language's
// program and reads its option words the same way (-F and -f change the
// tokens), so that its tokens are the token display's, one for one; it is
// no command for users and is installed apart from them.
//
// Usage: PROGRAM [OPTION WORDS] FILE...
// Output, one line per item, numbers in decimal, fields one blank apart:
//   file K             the K-th file argument (from 1) begins
//   file K cannot open the K-th file cannot be read: it gives no tokens
//   L O N T C          a token: on line L (counted as the report counts
//                      lines), its text the N bytes from byte offset O of
//                      the file, token value T, kind C (lang/token_kind.h:
//                      n a name, l a literal, - anything else)
//   end K N            the K-th file ended after N tokens
// A token that several matches make (a string over several lines, a raw
// string) gives the span of its last match; one that stands for no text
// (an indentation token) or comes without a match of its own (the second
// token of one word) gives O -1, N 0 and kind "-".  No file name is
// written, so no name can break the format.
#include <cstdint>
#include <cstdio>
#include <string>

#include "base/fatal.h"
#include "base/options.h"
#include "lang/scan_input.h"
#include "lang/scan_rules.h"
#include "lang/token_kind.h"

// The last match not yet given to a token: a front end may hand over
// layout tokens (TOKEN_LAYOUT) between a match and the token it made.
struct HeldMatch {
    int32_t hm_offset;  // -1: none
    int32_t hm_length;  // of its text in the file
    std::string hm_text;
};

static void show_spans(int index, const char* path) {
    if (open_input(path) == 0) {
        std::printf("file %d cannot open\n", index);
        close_input();
        return;
    }
    std::printf("file %d\n", index);
    // Counted here, not from nl_cnt, which wraps at 65,536 lines.
    uint32_t line = 1, tokens = 0;
    HeldMatch held{-1, 0, {}};
    forget_match();
    while (read_token() == 1) {
        int32_t offset = match_offset();
        if (offset >= 0)
            held = HeldMatch{offset, match_end_offset() - offset,
                             std::string(match_text, static_cast<size_t>(match_len))};
        forget_match();
        if (current_token == EOL) {
            // A line end's match is its newline: no token's text.
            held.hm_offset = -1;
            ++line;
            continue;
        }
        ++tokens;
        TokenKind kind = held.hm_offset < 0
                             ? token_kind(current_token, "", 0)
                             : token_kind(current_token, held.hm_text.data(),
                                          static_cast<int>(held.hm_text.size()));
        if (held.hm_offset < 0 || kind == TOKEN_LAYOUT) {
            std::printf("%u -1 0 %u -\n", unsigned(line), unsigned(current_token));
            continue;
        }
        std::printf("%u %ld %ld %u %c\n", unsigned(line), long(held.hm_offset),
                    long(held.hm_length), unsigned(current_token), static_cast<char>(kind));
        held.hm_offset = -1;
    }
    std::printf("end %d %u\n", index, unsigned(tokens));
    close_input();
}

int main(int argc, char** argv) {
    prog_name = argc > 0 ? argv[0] : "";
    char** args = argc > 0 ? argv + 1 : argv;
    int nargs = argc > 0 ? argc - 1 : 0;
    int consumed = get_options(prog_name, option_table, nargs, args);
    static char out_buffer[1 << 16];
    std::setvbuf(stdout, out_buffer, _IOFBF, sizeof out_buffer);
    for (int i = consumed; i < nargs; ++i)
        show_spans(i - consumed + 1, args[i]);
    check_output();
    return 0;
}
