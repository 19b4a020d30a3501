// What the command line says of the class itself, which the ingest reads
// it by: how its students are laid out (--layout) and how far archives
// may unpack (--max-member-size, --max-archive-size, --max-nesting,
// --max-class-size).
#pragma once

#include <cstdint>
#include <string>

enum ClassLayout : unsigned char {
    LAYOUT_DETECT,          // not given: seen from the names
    LAYOUT_PLAIN,
    LAYOUT_FOLDERS,
    LAYOUT_PREFIXES,
    LAYOUT_REPOSITORIES,
};

// --layout NAME: plain, folders, prefixes, repositories.
bool parse_layout(const char* word, ClassLayout* layout);
const char* layout_words();          // "plain, folders, prefixes or repositories"

struct ArchiveLimits {
    uint64_t al_member_bytes;   // --max-member-size
    uint64_t al_total_bytes;    // --max-archive-size
    int al_depth;               // --max-nesting: archives inside archives
    // --max-class-size: the members every archive of the class writes out,
    // together.
    uint64_t al_class_bytes = uint64_t{8} << 30;
};

ArchiveLimits default_archive_limits();

// Whether a file of this name is read as an archive (by its extension,
// in either case): the class comes in it, and no report goes over it.
bool is_archive_name(const std::string& name);
