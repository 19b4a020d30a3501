// The words of --layout and the archive limits before any option.
#include "batch/cli/class_options.h"

#include <cstring>

bool parse_layout(const char* word, ClassLayout* layout) {
    static const struct {
        const char* word;
        ClassLayout layout;
    } words[] = {{"plain", LAYOUT_PLAIN},
                 {"folders", LAYOUT_FOLDERS},
                 {"prefixes", LAYOUT_PREFIXES},
                 {"repositories", LAYOUT_REPOSITORIES}};
    for (const auto& w : words)
        if (std::strcmp(word, w.word) == 0) {
            *layout = w.layout;
            return true;
        }
    return false;
}

const char* layout_words() {
    return "plain, folders, prefixes or repositories";
}

ArchiveLimits default_archive_limits() {
    // A class's sources are a few megabytes; a student's archive with
    // images and builds in it a few hundred.
    return ArchiveLimits{uint64_t{256} << 20, uint64_t{2} << 30, 4};
}
