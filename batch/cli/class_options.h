// What the command line says of the class itself, which the ingest reads
// it by: how its students are laid out (--layout) and how far archives
// may unpack (--max-member-size, --max-archive-size, --max-nesting).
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
};

ArchiveLimits default_archive_limits();

// Whether a file of this name is read as an archive (by its extension,
// in either case): the class comes in it, and no report goes over it.
bool is_archive_name(const std::string& name);
