// What tokalike-batch knows once every run is merged: the files, and for
// each pair of files (or of submissions) the runs the language program
// reported between them, with the scores.  The text table, the JSON and
// the HTML view are all written from this one structure.
//
// Line numbers are the programs' own: 1-based, first-last inclusive, as
// in their headings.  File indices are positions in br_files, which is
// sorted as the files were handed to the programs (new files, then old
// files, then base files).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "batch/program_options.h"

enum FileRole : uint8_t { ROLE_NEW, ROLE_OLD, ROLE_BASE };

// Where a line of a notebook's joined script stands in the notebook
// (ingest/notebook.h): the cell's place among all the notebook's cells
// and the line in the cell, both from 1; both 0 for a line the script
// does not have.
struct CellLine {
    uint32_t cl_cell;
    uint32_t cl_line;
};

// A file as the ingest records it, once: every later stage reads its
// names, where its bytes are and what it holds from here.
struct BatchFile {
    std::string bf_name;      // as found on the command line or in a directory
    FileRole bf_role;
    int bf_submission;        // index into br_submissions; -1 for base files
    uint32_t bf_tokens;       // from the token display
    uint32_t bf_lines;        // line ends the program records for it
    bool bf_unreadable;       // the program could not open or read it
    std::string bf_path = {}; // where the programs read it (an archive's member); "": bf_name
    std::string bf_label = {};  // --labels: its submission's label, or ""
    uint64_t bf_nul_bytes = 0;  // NUL bytes the programs read as blanks (nul_blanks.h)
    int bf_same_as = -1;        // the file of another student it is (a link to it), or -1
    uint64_t bf_bytes = 0;      // its size as given (a notebook's JSON), at the ingest
    // A notebook: the joined script of its code cells, which the programs
    // and the HTML view read in its place, and the place of each of the
    // script's lines in the notebook.  "" and none for other files.
    std::string bf_script = {};
    std::vector<CellLine> bf_cells = {};
};

// A role as the reports and the plan file write it: new, old or base.
inline const char* role_name(FileRole role) {
    return role == ROLE_OLD ? "old" : role == ROLE_BASE ? "base" : "new";
}

// The name a file is handed to the programs and read by.
inline const std::string& file_path(const BatchFile& f) {
    return f.bf_path.empty() ? f.bf_name : f.bf_path;
}

// Where the bytes the programs compare are: a notebook's script, else
// file_path().
inline const std::string& read_path(const BatchFile& f) {
    return f.bf_script.empty() ? file_path(f) : f.bf_script;
}

// The place in its notebook of line `line` of a notebook's script.
inline CellLine cell_line(const BatchFile& notebook, uint32_t line) {
    if (line == 0 || line > notebook.bf_cells.size())
        return CellLine{0, 0};
    return notebook.bf_cells[line - 1];
}

struct Submission {
    std::string sb_name;      // the directory, or the file's own name
    std::string sb_label = {};  // --labels: its label, or ""
};

// One run between two files, as one heading of the program's report.
struct Passage {
    uint16_t pg_first[2];     // first line in file a, in file b
    uint16_t pg_last[2];      // last line in file a, in file b
    uint32_t pg_tokens;       // the run size in brackets
    bool pg_base;             // what is left of it beside base tokens is less than a run
    bool pg_shared;           // shared by more than --max-shared submissions
    uint32_t pg_counted;      // what counts of it: pg_tokens less what a base file shares
    uint32_t pg_at[2];        // its first token in file a, in file b (from 0)
};

// The runs between files pr_file[0] < pr_file[1], and what they add up to.
// Passages marked base or shared are kept but count in none of the sums.
// A file's covered tokens are those that some counted passage holds, each
// token once however many passages hold it, base tokens left out; so both
// scores are at most 1.
struct PairReport {
    int pr_file[2];
    std::vector<Passage> pr_passages;   // largest first, then by lines
    uint32_t pr_runs;
    uint32_t pr_longest;
    uint64_t pr_run_tokens;             // sum of the counted run sizes
    uint32_t pr_covered[2];             // tokens of a and of b in a counted passage
    uint32_t pr_lines[2];               // lines of a and of b in a counted run
    double pr_similarity;               // (covered a + covered b) / (tokens a + tokens b)
    double pr_coverage;                 // the larger of covered a / tokens a, covered b / tokens b
};

// With --submissions: the pairs of files of two submissions, summed.
struct SubmissionPair {
    int sp_submission[2];
    std::vector<int> sp_pairs;          // indices into br_pairs
    uint64_t sp_tokens[2];
    uint32_t sp_runs;
    uint32_t sp_longest;
    uint64_t sp_run_tokens;
    uint64_t sp_covered[2];             // each file's tokens once, whatever it matched
    uint64_t sp_lines[2];
    double sp_similarity;
    double sp_coverage;
};

// Runs between a file and a base file: what marks passages as base.
struct BaseRun {
    int bs_file;
    int bs_base;
    uint16_t bs_first, bs_last;         // lines in bs_file
    uint16_t bs_base_first, bs_base_last;
    uint32_t bs_tokens;
    uint32_t bs_at;                     // its first token in bs_file (from 0)
};

struct BatchReport {
    std::string br_language;                  // a name of lang/languages.txt
    ProgramOptions br_options;                // the program options of every run
    std::vector<BatchFile> br_files;
    std::vector<Submission> br_submissions;
    std::vector<PairReport> br_pairs;         // ranked, most similar first
    std::vector<SubmissionPair> br_submission_pairs;   // ranked; --submissions only
    std::vector<BaseRun> br_base_runs;
    bool br_by_submission;
    uint32_t br_skipped;                      // files in directories that are no sources
    std::string br_layout = {};               // the layout seen or given; "": plain, not shown
    uint32_t br_empty_submissions = 0;        // students without any file of the language
    uint32_t br_set_aside = 0;                // earlier uploads of a file, not compared
    // Students the class names but nothing of whom was compared, as shown
    // (pseudonyms too), each with the reason.
    std::vector<std::pair<std::string, std::string>> br_not_compared = {};
};

// A limit on one of the two scores (--min, --fail-above): similarity
// unless coverage is named.
struct ScoreLimit {
    bool sl_given;
    bool sl_coverage;       // the limit is on coverage, not similarity
    double sl_value;
};

inline double limited_score(const ScoreLimit& limit, double similarity, double coverage) {
    return limit.sl_coverage ? coverage : similarity;
}
