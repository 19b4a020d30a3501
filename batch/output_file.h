// Writing a report file (--json, --html, --csv, --anonymize-key) so that
// it is whole or not there: checked before anything is compared, then
// written beside itself and renamed into place.
#pragma once

#include <cstdio>
#include <string>

// Why path cannot be written, in the system's words, or "" when it can:
// checked before anything is compared, so that a report is not lost
// after the whole comparison.  The check makes (and removes) the
// temporary file the write will go through.
std::string output_unwritable(const std::string& path);

// A report file written whole or not at all: into a temporary file in the
// same folder, renamed over path once it is complete, so that a reader
// never sees half a report and a failed write leaves what was there.
// Standard output ("-"), a device or a pipe is written in place.
struct OutputFile {
    std::FILE* of_file;
    std::string of_path;
    std::string of_temp;   // "" when written in place
};

// False with *error ("cannot write PATH: reason") when it cannot be made.
bool open_output(const std::string& path, OutputFile* out, std::string* error);
// Ends the write: false with *error when any of it failed, and then the
// temporary file is gone and path is as it was.
bool close_output(OutputFile* out, std::string* error);
