// Parsing of tokalike-batch's command line.  Numbers are checked strictly
// (a batch that silently took "--top 1O" as 1 would hide pairs); the
// program options follow the programs' own rules, so that the -r value
// used to index windows is the one the programs will use.  A word that
// names an option where a value or a file is expected is refused, so that
// a typo or a missing value stops the batch before it writes anything.
#include "batch/cli/batch_args.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <utility>

#include <sys/stat.h>

#include "batch/languages.h"
#include "batch/cli/output_paths.h"
#include "batch/output_file.h"
#include "batch/text_escape.h"

#ifndef TOKALIKE_VERSION
#define TOKALIKE_VERSION "unknown"
#endif

static const char usage_text[] =
    "usage: tokalike-batch [options] LANG FILE|DIR... [/ FILE|DIR...]\n"
    "Ranks every pair of files (or of submissions) by what they have in common.\n"
    "  LANG: %s; files after \"/\" are old files,\n"
    "  compared with the new ones only.  Options may stand anywhere before a bare\n"
    "  \"--\"; long options also as --name=VALUE.\n"
    "program options, as the language programs take them:\n"
    "  -r N               the fewest tokens a run may have (default 24)\n"
    "  -f                 only runs whose brackets balance\n"
    "  -F                 keep function identifiers apart\n"
    "  -x                 do not use hashing\n"
    "  -S                 compare new files with old files only\n"
    "batch options:\n"
    "  --base FILE|DIR    handed to everyone: what is shared with it does not count\n"
    "  --submissions      each directory or archive argument (or each student of a single one)\n"
    "                     is one submission\n"
    "  --max-shared N     code that more than N submissions hold (boilerplate) pairs no\n"
    "                     files and counts in no score (default %ld; 0: everything counts)\n"
    "  --min [coverage=]SCORE   list only pairs of at least this similarity (or coverage)\n"
    "  --top N            list only the N most similar pairs\n"
    "  --all              list every pair (default: the top 50, and every pair of\n"
    "                     similarity 0.5 or more)\n"
    "  --fail-above [coverage=]SCORE   exit with status 2 when a pair's score is above SCORE\n"
    "  --json FILE        write every pair and run as JSON (\"-\": to standard output, no table)\n"
    "  --html FILE        write a side-by-side view as one HTML file\n"
    "  --csv FILE         write the table as CSV (\"-\": to standard output, no table)\n"
    "  --ext LIST         extensions searched for in directories, comma-separated\n"
    "  --exclude GLOB     leave out files and folders whose whole name as shown matches GLOB\n"
    "                     (\"*\" also across \"/\": '*/tests'; repeatable)\n"
    "  --layout NAME      how students are laid out: %s\n"
    "                     (default: seen from the names)\n"
    "  --labels FILE      a CSV of submission names and labels, shown beside them\n"
    "  --anonymize        show students as S001, S002, ... in the order of the class\n"
    "  --anonymize-key FILE   also write which pseudonym is whom into FILE (a CSV)\n"
    "  --max-member-size SIZE   the most bytes one archive member may unpack to (default 256M)\n"
    "  --max-archive-size SIZE  the most bytes an archive may unpack to in all (default 2G)\n"
    "  --max-class-size SIZE    the most bytes all archives of the class may write out (default 8G)\n"
    "  --max-nesting N    the deepest archives may lie inside archives (default 4)\n"
    "  -j N               runs at a time (default: the number of processors)\n"
    "  --print-jobs DIR   write the runs as shell command lines into DIR instead of running them\n"
    "  --merge DIR        build the report from the outputs of the printed jobs in DIR\n"
    "  --program PATH     the language program to run (default: beside tokalike-batch, or on PATH)\n"
    "  --all-pairs        run every pair, without indexing the files' windows first\n"
    "  --run-tokens N     the most tokens one run is given (default and most: 59999)\n"
    "  --stats            print the counts of files, pairs and runs on standard error\n"
    "  -h, --help         this text;  --version  the program's version\n";

// The usage text, with the languages of the build.
static void print_usage(FILE* out) {
    std::fprintf(out, usage_text, language_names().c_str(), DEFAULT_MAX_SHARED, layout_words());
}

[[noreturn]] static void usage_error(const std::string& message) {
    std::fprintf(stderr, "tokalike-batch: %s\n", shown_name(message).c_str());
    std::fputs("Try 'tokalike-batch --help' for more information.\n", stderr);
    std::exit(1);
}

namespace {

struct LongOption {
    const char* lo_name;      // without the leading "--"
    bool lo_value;            // takes a value
    bool lo_shapes_plan;      // under --merge, the plan holds it
};

const LongOption long_options[] = {
    {"base", true, true},        {"submissions", false, true}, {"max-shared", true, true},
    {"min", true, false},        {"top", true, false},         {"fail-above", true, false},
    {"json", true, false},       {"html", true, false},        {"ext", true, true},
    {"print-jobs", true, false}, {"merge", true, false},       {"program", true, true},
    {"all-pairs", false, true},  {"run-tokens", true, true},   {"stats", false, false},
    {"help", false, false},      {"version", false, false},     {"all", false, false},
    {"exclude", true, true},     {"layout", true, true},       {"labels", true, true},
    {"anonymize", false, true},  {"anonymize-key", true, true},
    {"max-member-size", true, true}, {"max-archive-size", true, true},
    {"max-class-size", true, true},
    {"max-nesting", true, true}, {"csv", true, false},
};

// The long option a word names ("--json" or "--json=x.json"), or nullptr.
const LongOption* long_option(const char* word) {
    if (std::strncmp(word, "--", 2) != 0)
        return nullptr;
    const char* name = word + 2;
    size_t length = std::strcspn(name, "=");
    for (const LongOption& o : long_options)
        if (std::strlen(o.lo_name) == length && std::strncmp(o.lo_name, name, length) == 0)
            return &o;
    return nullptr;
}

// Whether a word is one the batch reads as an option.
bool names_option(const char* word) {
    return long_option(word) != nullptr || std::strcmp(word, "--") == 0 ||
           std::strncmp(word, "-j", 2) == 0 || std::strcmp(word, "-h") == 0 ||
           is_program_option_word(word);
}

bool exists(const char* path) {
    struct stat st;
    return stat(path, &st) == 0;
}

long parse_count(const std::string& option, const char* text) {
    char* end = nullptr;
    errno = 0;
    long value = std::strtol(text, &end, 10);
    if (*text < '0' || *text > '9' || *end != 0 || errno != 0 || value < 0)
        usage_error("option " + option + " needs a whole number, not '" + text + "'");
    return value;
}

// "512", "64K", "256M", "2G" (powers of 1024).
uint64_t parse_size(const std::string& option, const char* text) {
    char* end = nullptr;
    errno = 0;
    unsigned long long value = std::strtoull(text, &end, 10);
    int shift = 0;
    if (*end != 0 && end[1] == 0)
        shift = *end == 'K' || *end == 'k' ? 10 : *end == 'M' || *end == 'm' ? 20
              : *end == 'G' || *end == 'g' ? 30 : *end == 'T' || *end == 't' ? 40 : -1;
    if (*text < '0' || *text > '9' || errno != 0 || value == 0 || shift < 0 ||
        (*end != 0 && shift == 0) || value > (~0ULL >> shift))
        usage_error("option " + option + " needs a size of at least 1, as 256M or 2G, not '" +
                    text + "'");
    return static_cast<uint64_t>(value) << shift;
}

// "0.5", "similarity=0.5" or "coverage=0.8".
ScoreLimit parse_limit(const std::string& option, const char* text) {
    ScoreLimit limit{true, false, 0};
    const char* number = text;
    if (std::strncmp(text, "coverage=", 9) == 0) {
        limit.sl_coverage = true;
        number += 9;
    } else if (std::strncmp(text, "similarity=", 11) == 0) {
        number += 11;
    }
    char* end = nullptr;
    limit.sl_value = std::strtod(number, &end);
    if (end == number || *end != 0 || !(limit.sl_value >= 0.0 && limit.sl_value <= 1.0) ||
        !((*number >= '0' && *number <= '9') || *number == '.'))
        usage_error("option " + option + " needs a score from 0 to 1, as 0.5 or coverage=0.8, "
                    "not '" + text + "'");
    return limit;
}

std::vector<std::string> split_extensions(const char* text) {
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

struct Parser {
    int argc;
    char** argv;
    int i;
    BatchArgs* a;
    const char* plan_option = nullptr;   // the first option that shapes the plan
    std::vector<const char*> positional;

    // The value of option `name` at argv[i] (attached after "=", or the
    // next word); moves i past it.
    const char* value_of(const char* name, const char* attached) {
        ++i;
        if (attached != nullptr)
            return attached;
        if (i >= argc)
            usage_error(std::string("option ") + name + " needs a value");
        const char* v = argv[i];
        if (names_option(v))
            usage_error(std::string("option ") + name + " needs a value before " + v +
                        " (for a value that begins with -, write " + name + "=VALUE)");
        ++i;
        return v;
    }

    void long_word(const char* word) {
        const LongOption* o = long_option(word);
        if (o == nullptr) {
            std::string name(word, std::strcspn(word, "="));
            usage_error("unknown option " + name + " (a file of that name is written ./" +
                        name + ")");
        }
        std::string name = std::string("--") + o->lo_name;
        const char* equals = std::strchr(word, '=');
        if (!o->lo_value && equals != nullptr)
            usage_error("option " + name + " takes no value");
        if (o->lo_shapes_plan && plan_option == nullptr)
            plan_option = o->lo_name;
        const char* v = o->lo_value ? value_of(name.c_str(), equals ? equals + 1 : nullptr)
                                    : (++i, nullptr);
        std::string n = o->lo_name;
        if (n == "base") {
            a->ba_base_args.push_back(v);
        } else if (n == "submissions") {
            a->ba_submissions = true;
        } else if (n == "max-shared") {
            a->ba_max_shared = parse_count(name, v);
            // Two submissions hold every window that a pair shares.
            if (a->ba_max_shared == 1)
                usage_error("option --max-shared needs 0 (no limit) or a number of at least 2: "
                            "every window a pair shares is held by two submissions");
        } else if (n == "min") {
            a->ba_min = parse_limit(name, v);
        } else if (n == "all") {
            a->ba_all = true;
        } else if (n == "top") {
            a->ba_top = parse_count(name, v);
        } else if (n == "fail-above") {
            a->ba_fail_above = parse_limit(name, v);
        } else if (n == "json") {
            a->ba_json = v;
        } else if (n == "csv") {
            a->ba_csv = v;
        } else if (n == "html") {
            if (std::strcmp(v, "-") == 0)
                usage_error("option --html needs a file name: the page is not written to "
                            "standard output");
            a->ba_html = v;
        } else if (n == "ext") {
            a->ba_extensions = split_extensions(v);
            if (a->ba_extensions.empty())
                usage_error("option --ext needs at least one extension");
        } else if (n == "print-jobs") {
            a->ba_print_jobs = v;
        } else if (n == "merge") {
            a->ba_merge = v;
        } else if (n == "program") {
            a->ba_program_path = v;
        } else if (n == "all-pairs") {
            a->ba_all_pairs = true;
        } else if (n == "run-tokens") {
            a->ba_run_tokens = parse_count(name, v);
            if (a->ba_run_tokens < 1 || a->ba_run_tokens > TOKEN_LIMIT)
                usage_error("option --run-tokens needs a number from 1 to " +
                            std::to_string(TOKEN_LIMIT));
        } else if (n == "stats") {
            a->ba_stats = true;
        } else if (n == "exclude") {
            a->ba_excludes.push_back(v);
        } else if (n == "layout") {
            if (!parse_layout(v, &a->ba_layout))
                usage_error(std::string("unknown layout ") + v + " (" + layout_words() + ")");
        } else if (n == "labels") {
            a->ba_labels = v;
        } else if (n == "anonymize") {
            a->ba_anonymize = true;
        } else if (n == "anonymize-key") {
            a->ba_anonymize = true;
            a->ba_anonymize_key = v;
        } else if (n == "max-member-size") {
            a->ba_limits.al_member_bytes = parse_size(name, v);
        } else if (n == "max-archive-size") {
            a->ba_limits.al_total_bytes = parse_size(name, v);
        } else if (n == "max-class-size") {
            a->ba_limits.al_class_bytes = parse_size(name, v);
        } else if (n == "max-nesting") {
            long depth = parse_count(name, v);
            if (depth > 64)
                usage_error("option --max-nesting needs a number from 0 to 64");
            a->ba_limits.al_depth = static_cast<int>(depth);
        }
    }

    void short_word(const char* word) {
        if (std::strncmp(word, "-j", 2) == 0) {
            const char* v = value_of("-j", word[2] != 0 ? word + 2 : nullptr);
            a->ba_jobs = static_cast<int>(parse_count("-j", v));
            if (a->ba_jobs < 1 || a->ba_jobs > 1024)
                usage_error("option -j needs a number from 1 to 1024");
            return;
        }
        if (plan_option == nullptr)
            plan_option = "a program option";
        std::string error;
        if (!read_program_option_word(&a->ba_program, argc, argv, &i, &error))
            usage_error(error + (error.rfind("unknown option", 0) == 0
                                     ? std::string(" (a file of that name is written ./") +
                                           word + ")"
                                     : std::string()));
    }

    // The words after "--": files, but program option words right after
    // it are options still, as the batch once took them.
    void after_options() {
        ++i;
        while (i < argc && is_program_option_word(argv[i]) && std::strcmp(argv[i], "--") != 0)
            short_word(argv[i]);
        for (; i < argc; ++i) {
            if (names_option(argv[i]) && !exists(argv[i]))
                usage_error(std::string(argv[i]) +
                            " is a batch option: batch options go before --");
            positional.push_back(argv[i]);
        }
    }

    void parse() {
        while (i < argc) {
            const char* word = argv[i];
            if (std::strcmp(word, "--") == 0) {
                after_options();
                break;
            }
            if (word[0] == '-' && word[1] == '-') {
                long_word(word);
            } else if (word[0] == '-' && word[1] != 0) {
                short_word(word);
            } else {
                positional.push_back(word);
                ++i;
            }
        }
    }
};

}  // namespace

BatchArgs parse_batch_args(int argc, char** argv) {
    BatchArgs a{};
    a.ba_program = default_program_options();
    a.ba_max_shared = DEFAULT_MAX_SHARED;
    a.ba_top = -1;
    a.ba_run_tokens = -1;
    a.ba_layout = LAYOUT_DETECT;
    a.ba_limits = default_archive_limits();
    // --help and --version answer wherever they stand, whatever else the
    // line holds.
    for (int k = 1; k < argc && std::strcmp(argv[k], "--") != 0; ++k) {
        if (std::strcmp(argv[k], "--help") == 0 || std::strcmp(argv[k], "-h") == 0) {
            print_usage(stdout);
            std::exit(0);
        }
        if (std::strcmp(argv[k], "--version") == 0) {
            std::puts("tokalike-batch " TOKALIKE_VERSION);
            std::exit(0);
        }
    }
    Parser p{argc, argv, 1, &a, nullptr, {}};
    p.parse();
    if (p.positional.empty())
        usage_error("no language given: tokalike-batch LANG FILE|DIR..., LANG one of " +
                    language_names());
    const BatchLanguage* language = find_language(p.positional[0]);
    if (language == nullptr) {
        const BatchLanguage* meant = likely_language(p.positional[0]);
        usage_error(std::string("unknown language ") + p.positional[0] + " (" + language_names() +
                    (meant != nullptr
                         ? std::string("): did you mean ") + meant->bl_name + "?"
                         : std::string("): the language comes first, as in tokalike-batch "
                                       "pascal class")));
    }
    // An alias stands for the language itself from here on.
    a.ba_language = language->bl_name;
    if (a.ba_extensions.empty()) {
        a.ba_extensions = language_extensions(*language);
    } else {
        // Another language's files run through this language's scanner
        // give scores that mean nothing: asked for, but said.
        for (const std::string& e : a.ba_extensions) {
            const BatchLanguage* theirs = language_of_extension(e);
            if (theirs != nullptr && theirs != language) {
                bool ours = false;
                for (const std::string& own : language_extensions(*language))
                    ours = ours || own == e;
                if (!ours)
                    std::fprintf(stderr, "tokalike-batch: %s\n",
                                 shown_name("--ext " + e + ": files ending in " + e + " are " +
                                            theirs->bl_name + "'s (tokalike-batch " +
                                            theirs->bl_name + " reads them); they are read as " +
                                            language->bl_name + ", as asked")
                                     .c_str());
            }
        }
    }

    // Files after the last "/" are old files.
    size_t last_slash = 0;
    for (size_t k = 1; k < p.positional.size(); ++k)
        if (std::strcmp(p.positional[k], "/") == 0)
            last_slash = k;
    for (size_t k = 1; k < p.positional.size(); ++k) {
        if (std::strcmp(p.positional[k], "/") == 0)
            continue;
        (last_slash > 0 && k > last_slash ? a.ba_old_args : a.ba_new_args)
            .push_back(p.positional[k]);
    }
    if (!a.ba_merge.empty() && !a.ba_print_jobs.empty())
        usage_error("--merge and --print-jobs exclude each other");
    if (!a.ba_merge.empty() && p.plan_option != nullptr)
        usage_error(std::string(std::strcmp(p.plan_option, "a program option") == 0
                                    ? "a program option"
                                    : "--" + std::string(p.plan_option)) +
                    " does not apply to --merge: the plan holds the files and the options");
    if (!a.ba_merge.empty() && (!a.ba_new_args.empty() || !a.ba_old_args.empty()))
        usage_error("--merge takes no files: the plan holds them");
    if (a.ba_merge.empty() && a.ba_program.po_new_old_only && a.ba_old_args.empty())
        usage_error("-S compares new files with old files only, and no old files are given: "
                    "name them after a /");
    if (a.ba_merge.empty() && a.ba_new_args.empty()) {
        std::string slip;
        for (const auto& [option, path] : {std::pair<const char*, const std::string*>{
                                               "--json", &a.ba_json},
                                           {"--html", &a.ba_html},
                                           {"--csv", &a.ba_csv}})
            if (slip.empty())
                slip = taken_input(option, *path);
        usage_error((a.ba_old_args.empty()
                         ? std::string("no files given")
                         : "no new files given (old files are compared with new ones only)") +
                    (slip.empty() ? "" : ": " + slip));
    }
    // Checked before anything runs: a report written over a source is
    // a copy lost.
    OutputGuard guard{a.ba_new_args, a.ba_labels, a.ba_extensions};
    guard.og_inputs.insert(guard.og_inputs.end(), a.ba_old_args.begin(), a.ba_old_args.end());
    guard.og_inputs.insert(guard.og_inputs.end(), a.ba_base_args.begin(), a.ba_base_args.end());
    for (const auto& [option, path] : {std::pair<const char*, const std::string*>{
                                           "--json", &a.ba_json},
                                       {"--html", &a.ba_html},
                                       {"--csv", &a.ba_csv},
                                       {"--anonymize-key", &a.ba_anonymize_key}}) {
        std::string refusal = path->empty() ? "" : output_refusal(guard, option, *path);
        if (!refusal.empty())
            usage_error(refusal);
    }
    // A report that cannot be written is known before the class is
    // compared, not after.
    if (a.ba_json == "-" && a.ba_csv == "-")
        usage_error("--json - and --csv - both write to standard output: give one a file name");
    for (const std::string* path : {&a.ba_json, &a.ba_html, &a.ba_csv, &a.ba_anonymize_key}) {
        std::string why = path->empty() ? "" : output_unwritable(*path);
        if (!why.empty()) {
            std::fprintf(stderr, "tokalike-batch: %s\n",
                         shown_name("cannot write " + *path + ": " + why).c_str());
            std::exit(1);
        }
    }
    if (a.ba_jobs == 0) {
        unsigned n = std::thread::hardware_concurrency();
        a.ba_jobs = n == 0 ? 1 : static_cast<int>(n);
    }
    return a;
}
