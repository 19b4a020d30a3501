// The ingest's steps in order: collect, join the notebooks, name what is
// missing, warn of what is odd.
#include "batch/ingest/class_files.h"

#include <cstdio>
#include <cstdlib>

#include <sys/stat.h>

#include "batch/ingest/file_set.h"
#include "batch/ingest/notebook.h"
#include "batch/languages.h"
#include "batch/messages.h"
#include "batch/text_escape.h"

// Messages of one reason given in full before the rest are counted.
constexpr size_t MESSAGES_OF_A_KIND = 10;

// Whether the language reads notebooks: it lists their extension.
static bool reads_notebooks(const std::string& language) {
    const BatchLanguage* found = find_language(language);
    if (found == nullptr)
        return false;
    for (const std::string& ext : language_extensions(*found))
        if (is_notebook_name(ext))
            return true;
    return false;
}

void warn_files(const BatchReport& r) {
    for (const BatchFile& f : r.br_files) {
        if (f.bf_same_as >= 0)
            std::fprintf(stderr, "tokalike-batch: %s: the same file as %s, compared as a pair "
                                 "of their submissions\n",
                         shown_name(f.bf_name).c_str(),
                         shown_name(r.br_files[f.bf_same_as].bf_name).c_str());
        if (f.bf_nul_bytes != 0 && f.bf_same_as < 0)
            std::fprintf(stderr, "tokalike-batch: %s: %llu NUL byte%s read as blank%s\n",
                         shown_name(f.bf_name).c_str(),
                         static_cast<unsigned long long>(f.bf_nul_bytes),
                         f.bf_nul_bytes == 1 ? "" : "s", f.bf_nul_bytes == 1 ? "" : "s");
    }
}

// Each file's size as given, read once here for the stages after.
static void record_sizes(BatchReport* report) {
    for (BatchFile& f : report->br_files) {
        struct stat st;
        f.bf_bytes = stat(file_path(f).c_str(), &st) == 0 ? uint64_t(st.st_size) : 0;
    }
}

void ingest_class(const BatchArgs& args, BatchReport* report) {
    BatchReport& r = *report;
    r.br_language = args.ba_language;
    r.br_options = args.ba_program;
    std::vector<std::string> missing;
    std::string fatal;
    if (!collect_files(args, &r, &missing, &fatal)) {
        report_error(fatal);
        std::exit(1);
    }
    record_sizes(&r);
    if (reads_notebooks(r.br_language))
        prepare_notebooks(&r.br_files, args.ba_print_jobs, &missing);
    // A handful of each kind is enough to act on; the rest are counted.
    for (const std::string& m : summed_up(missing, MESSAGES_OF_A_KIND))
        report_error(m);
    warn_files(r);
    size_t class_count = 0;
    for (const BatchFile& b : r.br_files)
        class_count += b.bf_role != ROLE_BASE;
    if (class_count == 0 && !r.br_files.empty())
        report_error("every file given is a base file (--base takes them all): nothing is "
                     "compared");
}

void ingest_again(BatchReport* report, const std::string& jobs_dir) {
    record_sizes(report);
    // What was wrong with one is among the plan's errors already.
    std::vector<std::string> repeated;
    if (reads_notebooks(report->br_language))
        prepare_notebooks(&report->br_files, jobs_dir, &repeated);
}
