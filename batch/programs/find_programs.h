// Where the language programs are: the comparison program of a language
// and its spans program, found beside this program first (a build or an
// installation uses its own programs), then on PATH.
#pragma once

#include <string>

// Whether path is a file this process may run.
bool executable(const std::string& path);

// The language program: beside this program first, then on PATH; ""
// when there is none.
std::string find_program(const std::string& language);

// The language's spans program (driver/spans_main.cpp), which only this
// program runs: beside it (a build), or in the package's own directory
// beside its bin/ (an installation), whether this program was started
// from there or found on PATH.  "" when there is none.
std::string find_spans_program(const std::string& language);
