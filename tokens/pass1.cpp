// Pass 1 over all file arguments.  Standard output is unbuffered here, so
// "File %s: " is out before the file is read and before any diagnostic
// about it on standard error.
#include "tokens/pass1.h"

#include <cstdio>
#include <cstring>

#include "base/fatal.h"
#include "base/storage.h"
#include "tokens/stream.h"
#include "tokens/text_table.h"
#include "tokens/token_array.h"

Text* text_table = nullptr;
uint16_t n_files;
uint16_t n_new_files;

void print_count(uint16_t count) {
    std::printf("%u %s\n", unsigned(count), count == 1 ? "token" : "tokens");
}

static void read_file(Text* text) {
    // A failed open does not return: the loop and the close still run, and pass1() prints a count
    // for the file.
    if (stream_open(1, text) == 0) {
        std::fprintf(stderr, "%s: file %s: cannot open\n", prog_name,
                     text->tx_fname);
        std::printf(">>>cannot open<<< ");
    }
    // Line ends are read but not stored, so they are in no file's count.
    while (stream_next(1) == 1)
        if (current_token != EOL)
            store_token();
    stream_close(1, text);
}

void pass1(char** args, int count) {
    if (count > MAX_FILES)
        fatal("too many files");
    n_files = static_cast<uint16_t>(count);
    text_table = static_cast<Text*>(
        resize_storage(nullptr, sizeof(Text) * count));
    if (text_table == nullptr)
        fatal("out of memory");
    // Without a separator every file counts as new.
    n_new_files = n_files;
    for (int i = 0; i < count; ++i) {
        Text* text = &text_table[i];
        std::printf("File %s: ", args[i]);
        *text = Text{args[i], nullptr, token_limit(), token_limit(), 0, 0};
        if (std::strcmp(args[i], "/") == 0) {
            std::printf("separator\n");
            // The separator keeps its table entry, with an empty token range. For "a / b" n_files
            // is 3 and n_new_files 1; a later "/" overwrites the earlier index.
            n_new_files = static_cast<uint16_t>(i);
            continue;
        }
        read_file(text);
        // Must follow read_file(), which moves the limit as it stores tokens.
        text->tx_limit = token_limit();
        print_count(static_cast<uint16_t>(text->tx_limit - text->tx_start));
    }
    std::printf("Total: ");
    // Right only while the limit is 1 before the first token is stored.
    print_count(static_cast<uint16_t>(token_limit() - 1));
    std::printf("\n");
    check_output();
}
