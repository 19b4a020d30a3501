// What tokalike-batch knows of the language programs, in one place: the
// limits of one run (from the engine's own header, so that a change there
// reaches the batch or stops the build), the option rules the batch
// mirrors, the command lines it builds, and how it reads the token
// display (`--`) and the headings of a run's report (`-n`).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/limits.h"
#include "batch/program_options.h"
#include "batch/token_places.h"

// The programs' own limits on one run.
inline constexpr uint32_t RUN_TOKEN_LIMIT = TOKEN_LIMIT;
inline constexpr uint32_t RUN_LINE_LIMIT = LINE_END_LIMIT;
// A file as passed to a program (its read_path()): a name that begins
// with "-" would be taken for options, so it is passed as "./-name".
std::string pass_name(const std::string& name);

// The token display of the files `names` (already passed through
// pass_name): program, the option words, "--", the names.
std::vector<std::string> display_command(const std::string& program,
                                         const ProgramOptions& options,
                                         const std::vector<std::string>& names);

// One comparison run: every pair of the files in `args` compared on its
// own (-e), headings only (-n), new against new and old (-s) or against
// old only (-S); args holds "/" between the sides.
std::vector<std::string> run_command(const std::string& program,
                                     const ProgramOptions& options,
                                     bool new_old_only, const std::vector<std::string>& args);

// A token as the display shows it: its two characters.
using DisplayToken = uint16_t;

struct FileTokens {
    std::vector<DisplayToken> ft_tokens;
    uint32_t ft_lines;      // line headers shown: the line ends recorded, plus one
    bool ft_found;          // the file's section was in the display
    bool ft_unreadable;     // "cannot open"
    // ft_line_start[L - 1]: the index in ft_tokens of line L's first token
    // (lines counted from 1, as in the headings), one entry per header.
    std::vector<uint32_t> ft_line_start;
};

// The tokens of lines first to last of f: [*from, *to).  Lines outside
// the file give an empty range at its end.
void line_tokens(const FileTokens& f, uint32_t first, uint32_t last, uint32_t* from,
                 uint32_t* to);

// Parses the display of the files `names` (in that order) from `out`.
// Returns false when the text does not have the display's shape.
bool parse_display(const std::string& out, const std::vector<std::string>& names,
                   std::vector<FileTokens>* files);

// The name of a language program's spans program (driver/spans_main.cpp),
// which an installation keeps apart from the commands, in the package's
// own directory (TOKALIKE_PRIVATE_DIR of the build).
std::string spans_program_name(const std::string& program);

// The spans program's command for the files `names` (already passed
// through pass_name): program, the option words, the names.
std::vector<std::string> spans_command(const std::string& spans_program,
                                       const ProgramOptions& options,
                                       const std::vector<std::string>& names);

// Parses the spans program's output for `count` files into *files (one
// entry each, fp_read false for one it could not open).  Returns false
// when the text does not have the output's shape.
bool parse_spans(const std::string& out, size_t count, std::vector<FilePlaces>* files);

// One run as one heading line of the report.
struct Heading {
    int hd_file[2];          // indices into the names passed
    uint16_t hd_first[2];
    uint16_t hd_last[2];
    uint32_t hd_tokens;
};

struct ParsedRun {
    std::vector<Heading> pr_headings;
    std::vector<std::string> pr_problems;   // files that could not be read, changed, ...
    bool pr_ok;                             // the output had the report's shape
    // Per argument: the tokens its pass-1 line counts, -1 for "/" and for
    // a file the run could not open.
    std::vector<int64_t> pr_pass_tokens = {};
};

// Reads a run's report of headings only (-n, side-by-side layout).  The
// batch knows every file name it passed, so a heading is matched against
// those names: a name holding blanks, "|" or ": line " parses as well as
// any other.  args: the file arguments of the run in order ("/" included).
ParsedRun parse_headings(const std::string& out, const std::vector<std::string>& args);
