// Archives read as the folders they hold: .zip, .tar, .tar.gz (.tgz),
// .tar.xz (.txz) and .tar.bz2 (.tbz2, .tbz), by libarchive, archives
// inside archives too, nothing unpacked with the archive's own names.
// What the batch may compare (ArchiveWant says which) is copied into a
// member file (member_dir.h); archives inside are read from memory.
//
// Hostile archives: a member name is taken apart and put together again
// inside the archive, and one that leads out of it ("..", an absolute
// name) is named and skipped, as is a link that leads out; a link inside
// to a file of the archive reads that file's member, as a link on disk
// reads its target (nothing is read twice).  The uncompressed
// bytes of one member, of one archive named or found in a folder (all
// its nesting included) and the depth of nesting are limited; an
// encrypted or damaged member is named and skipped and the rest read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "batch/cli/class_options.h"

// What is found in an archive, in the order a folder walk gives (each
// folder's entries in byte order, depth first).
struct ArchiveEntry {
    std::string ae_name;        // "class.zip/s01/main.pas": the archive's name, then the member's
    std::string ae_path;        // the member file, for a wanted file; "" otherwise
    bool ae_folder;             // a folder (or an archive inside, read as one)
    bool ae_repository;         // a folder that holds a .git folder
    std::string ae_identity;    // what makes two names one file (set by the caller)
    // A link inside the archive to a file of it: the name of the file it
    // leads to (as ae_name), whose member it reads; "" for anything else.
    std::string ae_link = {};
};

// Decides which members are copied out: files named so (by their whole
// shown name) are wanted.  Folders and files it refuses are listed all
// the same, so that a layout can be seen from the names.
struct ArchiveWant {
    bool (*aw_wanted)(const std::string& name, const void* context);
    bool (*aw_excluded)(const std::string& name, const void* context);
    const void* aw_context;
    // Told of each file member that aw_excluded hid (it or a folder above
    // it), right after the aw_excluded call that hid it; may be null.
    void (*aw_set_aside)(const std::string& name, const void* context) = nullptr;
};

// Reads the archive at path, shown as name; entries in *out, one message
// ("NAME: reason") in *errors for each member skipped for a reason the
// user must know, and in *notes (when given) for what the reader should
// know of members read (a name held twice: the last is read, as
// extraction takes it).  Returns false when nothing could be read from it.
bool read_archive(const std::string& path, const std::string& name, const ArchiveLimits& limits,
                  const ArchiveWant& want, std::vector<ArchiveEntry>* out,
                  std::vector<std::string>* errors, std::vector<std::string>* notes = nullptr);

// "64 MiB", for the messages.
std::string size_text(uint64_t bytes);
