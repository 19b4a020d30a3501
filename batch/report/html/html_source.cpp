// Reading the sources again for the HTML view.  Only the standard library:
// the view is written after every run has ended and shares nothing with
// the engine's buffers.
#include "batch/report/html/html_source.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

std::string drop_crlf_returns(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            continue;
        out += bytes[i];
    }
    return out;
}

bool read_source_bytes(const std::string& path, std::string* out, std::string* error) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        *error = std::strerror(errno);
        return false;
    }
    std::string bytes;
    char block[65536];
    size_t got;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0)
        bytes.append(block, got);
    // A directory opens on Linux and fails at the first read (EISDIR).
    bool failed = std::ferror(file) != 0;
    int reason = errno;
    std::fclose(file);
    if (failed) {
        *error = std::strerror(reason);
        return false;
    }
    *out = std::move(bytes);
    return true;
}
