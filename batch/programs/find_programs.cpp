// The directories programs are looked in, listed once for the language
// program and its spans program.
#include "batch/programs/find_programs.h"

#include <cstdlib>
#include <sstream>
#include <vector>

#include <unistd.h>

#include "batch/languages.h"
#include "batch/programs/program_io.h"

bool executable(const std::string& path) {
    return access(path.c_str(), X_OK) == 0;
}

// Where programs are looked for, each ending in '/': this program's own
// directory first, so that a build or an installation uses its own
// programs, then the entries of PATH.
static std::vector<std::string> program_dirs() {
    std::vector<std::string> dirs;
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n > 0) {
        std::string dir(self, static_cast<size_t>(n));
        dirs.push_back(dir.substr(0, dir.rfind('/') + 1));
    }
    const char* path = std::getenv("PATH");
    std::istringstream split(path ? path : "/usr/local/bin:/usr/bin:/bin");
    std::string entry;
    while (std::getline(split, entry, ':'))
        if (!entry.empty())
            dirs.push_back(entry + "/");
    return dirs;
}

std::string find_program(const std::string& language) {
    std::string name = find_language(language)->bl_program;
    for (const std::string& dir : program_dirs())
        if (executable(dir + name))
            return dir + name;
    return "";
}

std::string find_spans_program(const std::string& language) {
    const BatchLanguage* found = find_language(language);
    if (found == nullptr)
        return "";
    std::string name = spans_program_name(found->bl_program);
    std::vector<std::string> dirs = program_dirs();
    for (size_t i = 0; i < dirs.size(); ++i) {
        if (i == 0 && executable(dirs[i] + name))
            return dirs[i] + name;
        std::string installed = dirs[i] + "../" + TOKALIKE_PRIVATE_DIR + "/" + name;
        if (executable(installed))
            return installed;
    }
    return "";
}
