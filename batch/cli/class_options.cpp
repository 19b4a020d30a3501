// The words of --layout and the archive limits before any option.
#include "batch/cli/class_options.h"

#include <cctype>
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

static bool ends_with(const std::string& name, const char* tail) {
    size_t n = std::strlen(tail);
    if (name.size() <= n)
        return false;
    for (size_t k = 0; k < n; ++k)
        if (std::tolower(static_cast<unsigned char>(name[name.size() - n + k])) != tail[k])
            return false;
    return true;
}

bool is_archive_name(const std::string& name) {
    static const char* const tails[] = {".zip",     ".tar",  ".tar.gz",  ".tgz", ".tar.xz",
                                        ".txz",     ".tar.bz2", ".tbz2", ".tbz"};
    for (const char* t : tails)
        if (ends_with(name, t))
            return true;
    return false;
}
