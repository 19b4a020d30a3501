// fatal() and the standard output check; relies only on stdio.
#include "base/fatal.h"

#include <cstdio>
#include <cstdlib>

const char* prog_name = "";

void fatal(const char* message) {
    std::fprintf(stderr, "%s: %s\n", prog_name, message);
    std::exit(1);
}

void fatal_file(const char* path, const char* message) {
    std::fprintf(stderr, "%s: file %s: %s\n", prog_name, path, message);
    std::exit(1);
}

void check_output() {
    // fflush pushes out whatever a buffered phase still holds, so that a
    // failing final write is seen here and not lost at exit.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        fatal("write error");
}
