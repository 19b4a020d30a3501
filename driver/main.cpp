// Program entry, the same in every program of the family: options, the
// checks of the two numeric settings, then either the token display of
// option "--" or the full comparison, pass by pass, each once.
#include <cstdio>

#include "base/fatal.h"
#include "base/options.h"
#include "lang/token_sets.h"
#include "match/forward_refs.h"
#include "match/run_search.h"
#include "report/pass2.h"
#include "report/pass3.h"
#include "tokens/display.h"
#include "tokens/line_table.h"
#include "tokens/pass1.h"
#include "tokens/token_array.h"

// Pass 3 writes the whole report through this buffer.
static char out_buffer[512];

// The side-by-side layout needs a column of at least one character and
// headings whose arithmetic fits 16 bits.
static bool usable_page_width(uint16_t width) {
    return width >= 4 && width <= 32767;
}

int main(int argc, char** argv) {
    prog_name = argc > 0 ? argv[0] : "";
    char** args = argc > 0 ? argv + 1 : argv;
    int nargs = argc > 0 ? argc - 1 : 0;
    int consumed = get_options(prog_name, option_table, nargs, args);
    char** files = args + consumed;
    int n_args = nargs - consumed;

    if (min_run_size == 0)
        fatal("bad run size; form is: -r N");
    if (!usable_page_width(page_width))
        fatal("bad page width; form is: -w N");

    if (option_given('-')) {
        std::setvbuf(stdout, nullptr, _IONBF, 0);
        for (int i = 0; i < n_args; ++i)
            show_file_tokens(files[i]);
        check_output();
        return 0;
    }

    init_token_array();
    init_line_table();
    init_token_sets();
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    pass1(files, n_args);
    make_forward_refs();
    compare_all();
    free_forward_refs();
    pass2();
    std::setvbuf(stdout, out_buffer, _IOFBF, sizeof out_buffer);
    pass3();
    check_output();
    return 0;
}
