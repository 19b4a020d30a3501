// Report files through a temporary file and a rename (output_file.h).
// The temporary file lies in the same folder as the report, so that the
// rename stays on one file system and replaces the report at once.
#include "batch/output_file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Where a write to path goes: the file itself for a link's target.
std::string written_path(const std::string& path) {
    struct stat st;
    char buffer[PATH_MAX];
    if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode) &&
        realpath(path.c_str(), buffer) != nullptr)
        return buffer;
    return path;
}

// Whether path is written in place: standard output, or something that
// exists and is no regular file (a device such as /dev/full, a pipe).
bool in_place(const std::string& path) {
    struct stat st;
    return path == "-" || (stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode));
}

// A new temporary file beside path, its name in *temp; -1 with errno set
// when none can be made.
int make_temp(const std::string& path, std::string* temp) {
    size_t slash = path.rfind('/');
    std::string dir = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string pattern = dir + "." + name + ".XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back(0);
    int fd = mkstemp(buffer.data());
    if (fd < 0)
        return -1;
    *temp = buffer.data();
    // As a file made by open(2) would be: mkstemp gives 0600.
    mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    return fd;
}

}  // namespace

std::string output_unwritable(const std::string& path) {
    if (in_place(path)) {
        struct stat st;
        if (path != "-" && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            return std::strerror(EISDIR);
        return "";
    }
    std::string temp;
    int fd = make_temp(written_path(path), &temp);
    if (fd < 0)
        return std::strerror(errno);
    close(fd);
    unlink(temp.c_str());
    return "";
}

bool open_output(const std::string& path, OutputFile* out, std::string* error) {
    out->of_path = path;
    out->of_temp.clear();
    if (path == "-") {
        out->of_file = stdout;
        return true;
    }
    if (in_place(path)) {
        out->of_file = std::fopen(path.c_str(), "wb");
        if (out->of_file == nullptr) {
            *error = "cannot write " + path + ": " + std::strerror(errno);
            return false;
        }
        return true;
    }
    int fd = make_temp(written_path(path), &out->of_temp);
    out->of_file = fd < 0 ? nullptr : fdopen(fd, "wb");
    if (out->of_file == nullptr) {
        *error = "cannot write " + path + ": " + std::strerror(errno);
        if (fd >= 0) {
            close(fd);
            unlink(out->of_temp.c_str());
        }
        return false;
    }
    return true;
}

bool close_output(OutputFile* out, std::string* error) {
    std::FILE* f = out->of_file;
    bool ok = std::fflush(f) == 0 && std::ferror(f) == 0;
    int reason = ok ? 0 : errno;
    if (f != stdout) {
        if (std::fclose(f) != 0 && ok) {
            ok = false;
            reason = errno;
        }
    }
    out->of_file = nullptr;
    if (ok && !out->of_temp.empty() &&
        std::rename(out->of_temp.c_str(), written_path(out->of_path).c_str()) != 0) {
        ok = false;
        reason = errno;
    }
    if (!ok) {
        if (!out->of_temp.empty())
            unlink(out->of_temp.c_str());
        *error = "cannot write " + out->of_path + ": " +
                 std::strerror(reason != 0 ? reason : EIO);
    }
    return ok;
}
