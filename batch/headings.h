// Reading a run's report of headings only (-n, side-by-side layout).  The
// batch knows every file name it passed, so a heading is matched against
// those names: a name holding blanks, "|" or ": line " parses as well as
// any other.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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
};

// args: the file arguments of the run in order ("/" included).
ParsedRun parse_headings(const std::string& out, const std::vector<std::string>& args);
