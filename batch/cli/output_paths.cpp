// Refusing an output path that would overwrite or join what is compared
// (output_paths.h).
#include "batch/cli/output_paths.h"

#include <cctype>
#include <climits>
#include <cstdlib>

#include <sys/stat.h>

#include "batch/cli/class_options.h"

namespace {

// The path with links, "." and ".." resolved; for a file that does not
// exist yet, its folder resolved and its own name added.  "" when neither
// can be resolved (the write will fail and say why).
std::string resolved(const std::string& path) {
    char buffer[PATH_MAX];
    if (realpath(path.c_str(), buffer) != nullptr)
        return buffer;
    size_t slash = path.rfind('/');
    std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty() || realpath(dir.c_str(), buffer) == nullptr)
        return "";
    std::string out = buffer;
    return out == "/" ? "/" + name : out + "/" + name;
}

bool same_file(const std::string& a, const std::string& b) {
    struct stat x, y;
    return stat(a.c_str(), &x) == 0 && stat(b.c_str(), &y) == 0 && x.st_dev == y.st_dev &&
           x.st_ino == y.st_ino;
}

bool is_folder(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The extension of the language path ends in, in either letter case, as
// the walk takes files; "" for none.
std::string language_extension(const std::string& path, const std::vector<std::string>& exts) {
    for (const std::string& e : exts) {
        if (path.size() <= e.size())
            continue;
        size_t from = path.size() - e.size(), k = 0;
        while (k < e.size() && std::tolower(static_cast<unsigned char>(path[from + k])) ==
                                   std::tolower(static_cast<unsigned char>(e[k])))
            ++k;
        if (k == e.size())
            return e;
    }
    return "";
}

}  // namespace

std::string output_refusal(const OutputGuard& guard, const std::string& option,
                           const std::string& path) {
    if (path == "-")
        return "";
    std::string where = resolved(path);
    for (const std::string& input : guard.og_inputs) {
        if (same_file(path, input))
            return option + " " + path + " is one of the files compared: it would be "
                   "overwritten";
        if (!is_folder(input) || where.empty())
            continue;
        std::string folder = resolved(input);
        if (!folder.empty() && folder != "/" &&
            where.compare(0, folder.size() + 1, folder + "/") == 0)
            return option + " " + path + " lies inside " + input +
                   ", a folder compared: write it outside the class";
    }
    if (!guard.og_labels.empty() && same_file(path, guard.og_labels))
        return option + " " + path + " is the --labels file: it would be overwritten";
    std::string ext = language_extension(path, guard.og_extensions);
    if (!ext.empty())
        return option + " " + path + " ends in " + ext +
               ", as the files compared do: is its file name missing?";
    // A report is never an archive, and a class comes as one: the
    // report's name was forgotten and the class's taken for it.
    if (is_archive_name(path))
        return option + " " + path + " is named as an archive, as the classes compared are: "
               "is its file name missing?";
    return "";
}

std::string taken_input(const std::string& option, const std::string& path) {
    if (path.empty() || path == "-")
        return "";
    struct stat st;
    bool exists = stat(path.c_str(), &st) == 0;
    if (!exists && !is_archive_name(path))
        return "";
    return option + " took " + path + " as the file to write; the report's own name goes "
           "right after " + option + " (" + option + " report" +
           (option == "--html" ? ".html" : option == "--csv" ? ".csv" : ".json") + " " + path +
           ")";
}
