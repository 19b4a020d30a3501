// The program options, read as the programs read their option words.
#include "batch/program_options.h"

#include <cstring>


ProgramOptions default_program_options() {
    return ProgramOptions{};
}

// The letters the programs know (their option table), and which of them a
// batch takes: -d and -w shape a report the batch does not read, "--"
// shows tokens instead of comparing.
static const char program_letters[] = "rwfdesSFnx-";

bool is_program_option_word(const char* word) {
    if (word[0] != '-' || word[1] == 0)
        return false;
    for (const char* p = word + 1; *p != 0; ++p) {
        if (std::strchr(program_letters, *p) == nullptr)
            return false;
        if (*p == 'r' || *p == 'w')
            return true;   // the rest of the word is the value
    }
    return true;
}

bool read_program_option_word(ProgramOptions* o, int argc, char** argv, int* i,
                              std::string* error) {
    const char* word = argv[(*i)++];
    for (const char* p = word + 1; *p != 0; ++p) {
        switch (*p) {
        case 'r': {
            const char* value = p + 1;
            if (*value == 0) {
                if (*i >= argc) {
                    *error = "option -r needs a number (the fewest tokens a run may have)";
                    return false;
                }
                value = argv[(*i)++];
            }
            if (*value < '0' || *value > '9') {
                *error = std::string("option -r needs a number, not ") + value;
                return false;
            }
            o->po_run_size = read_option_number(value);
            if (o->po_run_size == 0) {
                *error = std::string("a run size of ") + value +
                         " is refused: the programs read it as 0";
                return false;
            }
            return true;   // the value ends the word
        }
        case 'f': o->po_balanced = true; break;
        case 'F': o->po_functions = true; break;
        case 'x': o->po_no_hashing = true; break;
        case 'S': o->po_new_old_only = true; break;
        case 'e': case 's': case 'n': break;    // the batch sets these itself
        case 'd': case 'w': case '-':
            *error = std::string("program option -") + *p + " does not apply to a batch";
            return false;
        default:
            *error = std::string("unknown option ") + word;
            return false;
        }
    }
    return true;
}

std::vector<std::string> program_option_words(const ProgramOptions& o) {
    std::vector<std::string> words{"-r", std::to_string(o.po_run_size)};
    if (o.po_balanced)
        words.push_back("-f");
    if (o.po_functions)
        words.push_back("-F");
    if (o.po_no_hashing)
        words.push_back("-x");
    return words;
}

bool read_program_option_words(const std::vector<std::string>& words, ProgramOptions* o) {
    std::vector<char*> argv;
    for (const std::string& w : words)
        argv.push_back(const_cast<char*>(w.c_str()));
    int argc = static_cast<int>(argv.size());
    std::string error;
    for (int i = 0; i < argc;)
        if (!is_program_option_word(argv[i]) ||
            !read_program_option_word(o, argc, argv.data(), &i, &error))
            return false;
    return true;
}
