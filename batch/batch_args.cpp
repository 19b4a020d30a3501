// Parsing of tokalike-batch's command line.  Numbers are checked strictly
// (a batch that silently took "--top 1O" as 1 would hide pairs); the
// program options follow the programs' own rules, so that the -r value
// used to index windows is the one the programs will use.
#include "batch/batch_args.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "base/limits.h"
#include "batch/languages.h"

static const char usage_text[] =
    "usage: tokalike-batch LANG [batch options] [-- program options] FILE|DIR... [/ FILE|DIR...]\n"
    "  LANG: %s\n"
    "batch options:\n"
    "  -j N               runs at a time (default: the number of processors)\n"
    "  --ext LIST         extensions searched for in directories, comma-separated\n"
    "  --base FILE        a file (or directory) handed to everyone: what is shared with it does not count\n"
    "  --submissions      each directory argument (or each folder of a single one) is one submission\n"
    "  --max-shared N     a passage that more than N other submissions share does not count\n"
    "  --min SCORE        list only pairs of at least this similarity\n"
    "  --top N            list only the N most similar pairs\n"
    "  --fail-above SCORE exit with status 2 when a pair's similarity is above SCORE\n"
    "  --json FILE        write every pair and run as JSON\n"
    "  --html FILE        write a side-by-side view as one HTML file\n"
    "  --print-jobs DIR   write the runs as shell command lines into DIR instead of running them\n"
    "  --merge DIR        build the report from the outputs of the printed jobs in DIR\n"
    "  --program PATH     the language program to run (default: beside tokalike-batch, or on PATH)\n"
    "  --all-pairs        run every pair, without indexing the files' windows first\n"
    "  --run-tokens N     the most tokens one run is given (default and most: 59999)\n"
    "  --stats            print the counts of files, pairs and runs on standard error\n"
    "program options (after --): -r N, -f, -F, -x, -S\n";

// The usage text, with the languages of the build.
static void print_usage(FILE* out) {
    std::fprintf(out, usage_text, language_names().c_str());
}

[[noreturn]] static void usage_error(const char* format, const char* arg) {
    std::fputs("tokalike-batch: ", stderr);
    std::fprintf(stderr, format, arg);
    std::fputc('\n', stderr);
    print_usage(stderr);
    std::exit(1);
}

static long parse_count(const char* option, const char* text) {
    char* end = nullptr;
    errno = 0;
    long value = std::strtol(text, &end, 10);
    if (*text < '0' || *text > '9' || *end != 0 || errno != 0 || value < 0)
        usage_error("option %s needs a whole number", option);
    return value;
}

static double parse_score(const char* option, const char* text) {
    char* end = nullptr;
    double value = std::strtod(text, &end);
    if (end == text || *end != 0 || !(value >= 0.0 && value <= 1.0))
        usage_error("option %s needs a score from 0 to 1", option);
    return value;
}

static std::vector<std::string> split_extensions(const char* text) {
    std::vector<std::string> out;
    std::string item;
    for (const char* p = text;; ++p) {
        if (*p == ',' || *p == 0) {
            if (!item.empty())
                out.push_back(item[0] == '.' ? item : "." + item);
            item.clear();
            if (*p == 0)
                break;
        } else {
            item += *p;
        }
    }
    return out;
}


// Consumes the program option words at argv[i]; returns the next index.
static int parse_program_options(BatchArgs* a, int argc, char** argv, int i) {
    bool f = false, F = false, x = false;
    while (i < argc && argv[i][0] == '-' && argv[i][1] != 0) {
        const char* word = argv[i++];
        if (word[1] == '-' && word[2] != 0)
            usage_error("%s is a batch option: batch options go before --", word);
        for (const char* p = word + 1; *p != 0; ++p) {
            char letter[2] = {*p, 0};
            switch (*p) {
            case 'r': {
                const char* value = p + 1;
                if (*value == 0) {
                    if (i >= argc)
                        usage_error("program option -r needs a value", "");
                    value = argv[i++];
                }
                if (*value < '0' || *value > '9')
                    usage_error("program option -r needs a number, not %s", value);
                a->ba_run_size = read_option_number(value);
                if (a->ba_run_size == 0)
                    usage_error("a run size of 0 is refused%s", "");
                p = value + std::strlen(value) - 1;   // the value ends the word
                break;
            }
            case 'f': f = true; break;
            case 'F': F = true; break;
            case 'x': x = true; break;
            case 'S': a->ba_new_old_only = true; break;
            case 'e': case 's': case 'n': break;    // the batch sets these itself
            case 'd': case 'w': case '-':
                usage_error("program option -%s does not apply to a batch", letter);
            default:
                usage_error("program option -%s unknown", letter);
            }
        }
    }
    a->ba_program_options = {"-r", std::to_string(a->ba_run_size)};
    if (f)
        a->ba_program_options.push_back("-f");
    if (F)
        a->ba_program_options.push_back("-F");
    if (x)
        a->ba_program_options.push_back("-x");
    return i;
}

BatchArgs parse_batch_args(int argc, char** argv) {
    BatchArgs a{};
    a.ba_run_size = 24;
    a.ba_max_shared = -1;
    a.ba_min = -1;
    a.ba_top = -1;
    a.ba_fail_above = -1;
    a.ba_run_tokens = -1;
    a.ba_program_options = {"-r", "24"};
    if (argc < 2)
        usage_error("no language given%s", "");
    if (std::strcmp(argv[1], "--help") == 0) {
        print_usage(stdout);
        std::exit(0);
    }
    const BatchLanguage* language = find_language(argv[1]);
    if (language == nullptr)
        usage_error("unknown language %s", (std::string(argv[1]) + " (" + language_names() + ")").c_str());
    // An alias stands for the language itself from here on.
    a.ba_language = language->bl_name;
    a.ba_extensions = language_extensions(*language);

    int i = 2;
    auto value = [&](const char* option) -> const char* {
        if (i + 1 >= argc)
            usage_error("option %s needs a value", option);
        i += 2;
        return argv[i - 1];
    };
    // The options that shape the plan: under --merge the plan in the
    // directory holds them.
    const char* plan_option = nullptr;
    static const char* const plan_options[] = {"--", "--ext", "--base", "--submissions",
                                               "--all-pairs", "--run-tokens", "--program"};
    while (i < argc && argv[i][0] == '-' && argv[i][1] != 0) {
        const char* o = argv[i];
        for (const char* p : plan_options)
            if (std::strcmp(o, p) == 0 && plan_option == nullptr)
                plan_option = p;
        if (std::strcmp(o, "--") == 0) {
            i = parse_program_options(&a, argc, argv, i + 1);
            break;
        } else if (std::strcmp(o, "-j") == 0) {
            a.ba_jobs = static_cast<int>(parse_count(o, value(o)));
            if (a.ba_jobs < 1 || a.ba_jobs > 1024)
                usage_error("option -j needs a number from 1 to 1024%s", "");
        } else if (std::strncmp(o, "-j", 2) == 0) {
            a.ba_jobs = static_cast<int>(parse_count("-j", o + 2));
            if (a.ba_jobs < 1 || a.ba_jobs > 1024)
                usage_error("option -j needs a number from 1 to 1024%s", "");
            ++i;
        } else if (std::strcmp(o, "--ext") == 0) {
            a.ba_extensions = split_extensions(value(o));
            if (a.ba_extensions.empty())
                usage_error("option %s needs at least one extension", o);
        } else if (std::strcmp(o, "--base") == 0) {
            a.ba_base_args.push_back(value(o));
        } else if (std::strcmp(o, "--submissions") == 0) {
            a.ba_submissions = true;
            ++i;
        } else if (std::strcmp(o, "--max-shared") == 0) {
            a.ba_max_shared = parse_count(o, value(o));
            // Every passage of a pair is shared by the partner at least.
            if (a.ba_max_shared < 1)
                usage_error("option --max-shared needs a number of at least 1%s", "");
        } else if (std::strcmp(o, "--min") == 0) {
            a.ba_min = parse_score(o, value(o));
        } else if (std::strcmp(o, "--top") == 0) {
            a.ba_top = parse_count(o, value(o));
        } else if (std::strcmp(o, "--fail-above") == 0) {
            a.ba_fail_above = parse_score(o, value(o));
        } else if (std::strcmp(o, "--json") == 0) {
            a.ba_json = value(o);
        } else if (std::strcmp(o, "--html") == 0) {
            a.ba_html = value(o);
        } else if (std::strcmp(o, "--print-jobs") == 0) {
            a.ba_print_jobs = value(o);
        } else if (std::strcmp(o, "--merge") == 0) {
            a.ba_merge = value(o);
        } else if (std::strcmp(o, "--program") == 0) {
            a.ba_program = value(o);
        } else if (std::strcmp(o, "--all-pairs") == 0) {
            a.ba_all_pairs = true;
            ++i;
        } else if (std::strcmp(o, "--run-tokens") == 0) {
            a.ba_run_tokens = parse_count(o, value(o));
            if (a.ba_run_tokens < 1 || a.ba_run_tokens > TOKEN_LIMIT)
                usage_error("option --run-tokens needs a number from 1 to 59999%s", "");
        } else if (std::strcmp(o, "--stats") == 0) {
            a.ba_stats = true;
            ++i;
        } else if (std::strcmp(o, "--help") == 0) {
            print_usage(stdout);
            std::exit(0);
        } else {
            usage_error("unknown option %s", o);
        }
    }
    // Files after the last "/" are old files.
    int last_slash = -1;
    for (int k = i; k < argc; ++k)
        if (std::strcmp(argv[k], "/") == 0)
            last_slash = k;
    for (int k = i; k < argc; ++k) {
        if (std::strcmp(argv[k], "/") == 0)
            continue;
        (last_slash >= 0 && k > last_slash ? a.ba_old_args : a.ba_new_args)
            .push_back(argv[k]);
    }
    if (!a.ba_merge.empty() && !a.ba_print_jobs.empty())
        usage_error("--merge and --print-jobs exclude each other%s", "");
    if (!a.ba_merge.empty() && plan_option != nullptr)
        usage_error("%s does not apply to --merge: the plan holds the files and the options",
                    std::strcmp(plan_option, "--") == 0 ? "a program option" : plan_option);
    if (!a.ba_merge.empty() && (!a.ba_new_args.empty() || !a.ba_old_args.empty()))
        usage_error("--merge takes no files: the plan holds them%s", "");
    if (a.ba_merge.empty() && a.ba_new_args.empty())
        usage_error(a.ba_old_args.empty() ? "no files given%s"
                                          : "no new files given (old files are compared with new ones only)%s",
                    "");
    if (a.ba_jobs == 0) {
        unsigned n = std::thread::hardware_concurrency();
        a.ba_jobs = n == 0 ? 1 : static_cast<int>(n);
    }
    return a;
}
