// Command-line options: table-driven parsing of grouped letters and the
// numeric values of -r and -w.  Every program has the same table, so a
// letter its front end ignores is still accepted and listed.
#include "base/options.h"

#include <cstdio>
#include <cstdlib>

#include "base/limits.h"

uint16_t min_run_size = DEFAULT_RUN_SIZE;
uint16_t page_width = 80;
uint32_t option_count[256];

// A row with a null op_value is a plain flag, recorded only by its count in option_count; for the
// others get_options() has the setting written through the pointer. The '-' row lets the word --
// parse, since its second dash is looked up as a letter.
OptionEntry option_table[] = {
    {'r', "minimum run size", &min_run_size},
    {'w', "page width", &page_width},
    {'f', "function-like forms only", nullptr},
    {'d', "use diff format for output", nullptr},
    {'e', "compare each file to each file separately", nullptr},
    {'s', "do not compare file to itself", nullptr},
    {'S', "compare new files to old files only", nullptr},
    {'F', "keep function identifiers in tact", nullptr},
    {'n', "display headings only", nullptr},
    {'x', "do not use hashing", nullptr},
    {'-', "language processor output", nullptr},
    {0, nullptr, nullptr},
};

// message + 1 is used as a format with arg as its one argument, so a message may hold at most one
// conversion, and it must fit an int.
void option_error(const char* name, const OptionEntry* table,
                  const char* message, int arg) {
    std::fprintf(stderr, "%s: ", name);
    // message[0] is a marker: '*' asks for the listing, a blank does not.
    std::fprintf(stderr, message + 1, arg);
    std::fputc('\n', stderr);
    if (message[0] != ' ' && table != nullptr) {
        std::fputs("Possible options  are:\n", stderr);
        for (const OptionEntry* row = table; row->op_letter != 0; ++row)
            std::fprintf(stderr, "\t-%c%s\t%s\n", row->op_letter,
                         row->op_value ? " N" : "", row->op_legend);
    }
    std::exit(1);
}

int get_number(const char* name, char letter, uint16_t* setting,
               const char* rest, int argc, char** args) {
    const char* text = rest;
    int used = 1;
    // An empty rest means the letter ended its word, so the value is the next word: -r30 uses one
    // word, -r 30 two. argc counts from the current word on.
    if (*text == 0) {
        if (argc < 2)
            option_error(name, nullptr, " option %c requires another argument",
                         letter);
        text = args[1];
        used = 2;
    }
    // Only the first character has to be a digit; reading stops at the first non-digit, so -r12x
    // sets 12.
    if (*text < '0' || *text > '9')
        option_error(name, nullptr, " %c is not numeric",
                     static_cast<unsigned char>(*text));
    *setting = read_option_number(text);
    return used;
}

static const OptionEntry* find_option(const OptionEntry* table, char letter) {
    for (const OptionEntry* row = table; row->op_letter != 0; ++row)
        if (row->op_letter == letter)
            return row;
    return nullptr;
}

int get_options(const char* name, OptionEntry* table, int argc, char** args) {
    int consumed = 0;
    while (consumed < argc && args[consumed][0] == '-') {
        char** word = args + consumed;
        int used = 0;
        for (const char* p = word[0] + 1; *p != 0; ++p) {
            const OptionEntry* row = find_option(table, *p);
            if (row == nullptr)
                option_error(name, table, "*option -%c unknown",
                             static_cast<unsigned char>(*p));
            ++option_count[static_cast<unsigned char>(*p)];
            if (row->op_value != nullptr) {
                // A numeric option claims the rest of its word, so the letter loop must end here:
                // -dr30 counts d and r, then sets min_run_size to 30.
                used = get_number(name, *p, row->op_value, p + 1,
                                  argc - consumed, word);
                break;
            }
        }
        // Still 0 after a word of flags alone, or a lone -, which is consumed without counting
        // anything.
        if (used == 0)
            used = 1;
        consumed += used;
    }
    return consumed;
}
