// libFuzzer target for tokalike-batch's archive reader: any bytes, as a
// file (libarchive sees the format from the bytes, zip, tar and the
// compressed tars alike), read with small limits so that
// a bomb ends quickly.  The reader must neither crash nor run on past
// its limits, and every member it copies out must be a file.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "batch/ingest/archive_read.h"
#include "batch/ingest/member_dir.h"

static bool any_txt(const std::string& name, const void*) {
    return name.size() > 4 && name.compare(name.size() - 4, 4, ".txt") == 0;
}

static bool none(const std::string&, const void*) {
    return false;
}

static char input_name[] = "/tmp/fuzz-archive-XXXXXX";

static void remove_input() {
    unlink(input_name);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::string path = [] {
        close(mkstemp(input_name));
        std::atexit(remove_input);
        return std::string(input_name);
    }();
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr)
        return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    ArchiveLimits limits{1 << 20, 8 << 20, 3};
    ArchiveWant want{any_txt, none, nullptr};
    std::vector<ArchiveEntry> entries;
    std::vector<std::string> errors;
    read_archive(path, "x.zip", limits, want, &entries, &errors);
    uint64_t copied = 0;
    for (const ArchiveEntry& e : entries) {
        if (e.ae_path.empty())
            continue;
        struct stat st;
        if (stat(e.ae_path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
            static_cast<uint64_t>(st.st_size) > limits.al_member_bytes)
            std::abort();
        copied += static_cast<uint64_t>(st.st_size);
        unlink(e.ae_path.c_str());
    }
    if (copied > limits.al_total_bytes)
        std::abort();
    return 0;
}
