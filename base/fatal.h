// The one way the engine gives up, and the invocation name every
// diagnostic starts with.  fatal() never returns; standard output is
// flushed by the normal process exit, so buffered report text survives.
#pragma once

extern const char* prog_name;

[[noreturn]] void fatal(const char* message);

// fatal() for trouble with one file: "%s: file %s: %s\n" with prog_name,
// the path and the message, the form of the "cannot open" diagnostic.  The
// path is printed as it is, never used as a format.
[[noreturn]] void fatal_file(const char* path, const char* message);

// Ends the program through fatal("write error") when standard output has
// failed (a full disk, a closed descriptor).  Called at the end of each
// phase that writes to standard output, so that a failure is never
// reported as success.
void check_output();
