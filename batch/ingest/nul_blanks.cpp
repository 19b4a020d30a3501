// NUL bytes read as blanks (nul_blanks.h).
#include "batch/ingest/nul_blanks.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

#include "batch/ingest/member_dir.h"

uint64_t count_nul_bytes(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr)
        return 0;
    char buffer[65536];
    uint64_t count = 0;
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        count += static_cast<uint64_t>(std::count(buffer, buffer + n, '\0'));
    std::fclose(f);
    return count;
}

bool blank_nul_bytes(const std::string& path, std::string* copy, std::string* error) {
    FILE* in = std::fopen(path.c_str(), "rb");
    if (in == nullptr) {
        *error = std::strerror(errno);
        return false;
    }
    int fd = create_member(copy, error);
    bool ok = fd >= 0;
    char buffer[65536];
    size_t n;
    while (ok && (n = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
        std::replace(buffer, buffer + n, '\0', ' ');
        for (size_t done = 0; ok && done < n;) {
            ssize_t w = write(fd, buffer + done, n - done);
            if (w < 0 && errno == EINTR)
                continue;
            ok = w > 0;
            if (!ok)
                *error = "cannot write " + *copy + ": " + std::strerror(errno);
            else
                done += static_cast<size_t>(w);
        }
    }
    if (ok && std::ferror(in)) {
        *error = std::strerror(EIO);
        ok = false;
    }
    std::fclose(in);
    if (fd >= 0 && close(fd) != 0 && ok) {
        *error = "cannot write " + *copy + ": " + std::strerror(errno);
        ok = false;
    }
    return ok;
}
