// Test fixture: builds a BatchReport from a description and writes its
// HTML view with write_html_report, so that the browser test can look at
// reports made by hand (submissions, base and shared passages, files that
// vanished) as well as at those tokalike-batch makes.
//
// Usage: html_fixture DESCRIPTION OUTPUT.html
// The description has one record a line, its fields separated by tabs:
//   language NAME | option TEXT | by-submission | submission NAME
//   file NAME new|old|base SUBMISSION TOKENS LINES UNREADABLE(0|1)
//     (a "\t" in NAME stands for a tab)
//   pair A B RUNS LONGEST MATCHED LINES_A LINES_B SIMILARITY COVERAGE
//   passage FIRST_A LAST_A FIRST_B LAST_B TOKENS BASE(0|1) SHARED(0|1) [COUNTED]
//     (a passage of the pair before it; COUNTED is TOKENS when not given)
//   base FILE BASE FIRST LAST TOKENS (a run between FILE and base file BASE)
//   subpair A B TOKENS_A TOKENS_B RUNS LONGEST MATCHED LINES_A LINES_B
//           SIMILARITY COVERAGE PAIR,PAIR,...
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "batch/report/html/html_report.h"

namespace {

std::vector<std::string> split(const std::string& line, char separator) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, separator))
        fields.push_back(field);
    return fields;
}

[[noreturn]] void refuse(int number, const std::string& line) {
    std::fprintf(stderr, "html_fixture: line %d: cannot read \"%s\"\n",
                 number, line.c_str());
    std::exit(2);
}

long number(const std::vector<std::string>& f, size_t i, int line_no,
            const std::string& line) {
    if (i >= f.size())
        refuse(line_no, line);
    return std::strtol(f[i].c_str(), nullptr, 10);
}

double fraction(const std::vector<std::string>& f, size_t i, int line_no,
                const std::string& line) {
    if (i >= f.size())
        refuse(line_no, line);
    return std::strtod(f[i].c_str(), nullptr);
}

FileRole role_of(const std::string& word, int line_no, const std::string& line) {
    if (word == "new")
        return ROLE_NEW;
    if (word == "old")
        return ROLE_OLD;
    if (word == "base")
        return ROLE_BASE;
    refuse(line_no, line);
}

void read_record(BatchReport& report, const std::string& line, int no) {
    std::vector<std::string> f = split(line, '\t');
    if (f.empty())
        return;
    auto n = [&](size_t i) { return number(f, i, no, line); };
    auto x = [&](size_t i) { return fraction(f, i, no, line); };
    const std::string& kind = f[0];
    if (kind == "language" && f.size() == 2) {
        report.br_language = f[1];
    } else if (kind == "option" && f.size() == 2) {
        static std::vector<std::string> words;
        words.push_back(f[1]);
        report.br_options = ProgramOptions{};
        if (!read_program_option_words(words, &report.br_options))
            refuse(no, line);
    } else if (kind == "by-submission") {
        report.br_by_submission = true;
    } else if (kind == "submission" && f.size() == 2) {
        report.br_submissions.push_back(Submission{f[1]});
    } else if (kind == "file" && f.size() == 7) {
        // A tab is written \t in the record.
        std::string name;
        for (size_t i = 0; i < f[1].size(); ++i) {
            bool tab = f[1].compare(i, 2, "\\t") == 0;
            name += tab ? '\t' : f[1][i];
            i += tab;
        }
        report.br_files.push_back(BatchFile{
            name, role_of(f[2], no, line), static_cast<int>(n(3)),
            static_cast<uint32_t>(n(4)), static_cast<uint32_t>(n(5)), n(6) != 0});
        // Its size as the batch's ingest records it.
        struct stat st;
        report.br_files.back().bf_bytes = stat(name.c_str(), &st) == 0 ? uint64_t(st.st_size) : 0;
    } else if (kind == "pair" && f.size() == 10) {
        PairReport pair{};
        pair.pr_file[0] = static_cast<int>(n(1));
        pair.pr_file[1] = static_cast<int>(n(2));
        pair.pr_runs = static_cast<uint32_t>(n(3));
        pair.pr_longest = static_cast<uint32_t>(n(4));
        pair.pr_covered[0] = pair.pr_covered[1] = static_cast<uint32_t>(n(5));
        pair.pr_run_tokens = static_cast<uint64_t>(n(5));
        pair.pr_lines[0] = static_cast<uint32_t>(n(6));
        pair.pr_lines[1] = static_cast<uint32_t>(n(7));
        pair.pr_similarity = x(8);
        pair.pr_coverage = x(9);
        report.br_pairs.push_back(pair);
    } else if (kind == "passage" && (f.size() == 8 || f.size() == 9) &&
               !report.br_pairs.empty()) {
        Passage passage{};
        passage.pg_first[0] = static_cast<uint16_t>(n(1));
        passage.pg_last[0] = static_cast<uint16_t>(n(2));
        passage.pg_first[1] = static_cast<uint16_t>(n(3));
        passage.pg_last[1] = static_cast<uint16_t>(n(4));
        passage.pg_tokens = static_cast<uint32_t>(n(5));
        passage.pg_base = n(6) != 0;
        passage.pg_shared = n(7) != 0;
        passage.pg_counted = f.size() == 9 ? static_cast<uint32_t>(n(8)) : passage.pg_tokens;
        report.br_pairs.back().pr_passages.push_back(passage);
    } else if (kind == "base" && f.size() == 6) {
        report.br_base_runs.push_back(BaseRun{
            static_cast<int>(n(1)), static_cast<int>(n(2)), static_cast<uint16_t>(n(3)),
            static_cast<uint16_t>(n(4)), 0, 0, static_cast<uint32_t>(n(5)), 0});
    } else if (kind == "subpair" && f.size() == 13) {
        SubmissionPair pair{};
        pair.sp_submission[0] = static_cast<int>(n(1));
        pair.sp_submission[1] = static_cast<int>(n(2));
        pair.sp_tokens[0] = static_cast<uint64_t>(n(3));
        pair.sp_tokens[1] = static_cast<uint64_t>(n(4));
        pair.sp_runs = static_cast<uint32_t>(n(5));
        pair.sp_longest = static_cast<uint32_t>(n(6));
        pair.sp_covered[0] = pair.sp_covered[1] = static_cast<uint64_t>(n(7));
        pair.sp_run_tokens = static_cast<uint64_t>(n(7));
        pair.sp_lines[0] = static_cast<uint64_t>(n(8));
        pair.sp_lines[1] = static_cast<uint64_t>(n(9));
        pair.sp_similarity = x(10);
        pair.sp_coverage = x(11);
        for (const std::string& index : split(f[12], ','))
            pair.sp_pairs.push_back(std::atoi(index.c_str()));
        report.br_submission_pairs.push_back(pair);
    } else {
        refuse(no, line);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: html_fixture DESCRIPTION OUTPUT.html\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "html_fixture: cannot open %s\n", argv[1]);
        return 2;
    }
    BatchReport report{};
    std::string line;
    int no = 0;
    while (std::getline(in, line))
        read_record(report, line, ++no);
    std::string error;
    if (!write_html_report(report, argv[2], &error)) {
        std::fprintf(stderr, "html_fixture: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
