// Where tokalike-batch may write a report file (--json, --html,
// --anonymize-key).  A file name forgotten after --json makes the first
// source its value: the report would replace it, and the run would still
// end cleanly.  So an output is refused when it is one of the files or
// folders compared, lies inside a folder compared, or is named as a file
// of the language or as an archive.  Relies on realpath(3) to see through "..", "." and
// links, for outputs that do not exist yet too (their folder is resolved).
#pragma once

#include <string>

#include <vector>

// What an output must not overwrite: the files and folders compared (new,
// old and base, in that order), the --labels file ("" for none), and the
// extensions of the language.
struct OutputGuard {
    std::vector<std::string> og_inputs;
    std::string og_labels;
    std::vector<std::string> og_extensions;
};

// Why option (as "--json") must not write path, as a message, or "" when
// it may.  "-" (standard output) always may.
std::string output_refusal(const OutputGuard& guard, const std::string& option,
                           const std::string& path);
// When no file is given: the likely slip, if option's path is a class
// (it exists, or is named as an archive) that the option took for the
// file to write; "" otherwise.
std::string taken_input(const std::string& option, const std::string& path);
