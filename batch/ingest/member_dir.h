// Where the members of archives are handed to the language programs: a
// private temporary directory (mode 0700, made on first use), one file
// per member under a number (1, 2, ...), removed when the batch exits,
// also on SIGINT, SIGTERM, SIGHUP, SIGQUIT and SIGPIPE.  Files rather
// than pipes, because a program opens each file more than once (the
// token display, each comparison run, the re-scan of a long line, the
// HTML view) and one run holds thousands of files, more than a process
// has descriptors.  With --print-jobs the members go into DIR/members
// instead and stay there, since the jobs run later.
#pragma once

#include <string>

// Members go into dir and are kept; call before the first member is
// made.  dir is made here and must not exist: two batches printing jobs
// into one directory would write each other's members.  False with
// *error set when it exists or cannot be made.
bool keep_members_in(const std::string& dir, std::string* error);

// A new empty member file opened for writing: *path is its name, the
// return value its descriptor, or -1 with *error set.
int create_member(std::string* path, std::string* error);

// A new member holding text: *path is its name; false with *error set.
bool write_member(const std::string& text, std::string* path, std::string* error);

// Copies the file `name` of the open folder dir_fd into a new member:
// how a file whose path is too long to be opened by name reaches the
// programs.  *path is the member's name; false with *error set when the
// file cannot be read or the copy written.
bool copy_member_at(int dir_fd, const std::string& name, std::string* path, std::string* error);

// Removes the directory and its members, unless they are kept.  Also run
// at exit; safe to call more than once.
void remove_members();
