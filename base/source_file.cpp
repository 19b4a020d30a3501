// SourceFile: stdio without its own buffer, reading whole blocks straight
// into ours.  Relies on fatal() for read errors and on resize_storage(),
// and on the POSIX open() and fstat() to refuse what is not a regular
// file before anything is read from it.
#include "base/source_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/fatal.h"
#include "base/storage.h"

bool (*source_read_fails)(int64_t offset) = nullptr;

uint64_t sum_bytes(uint64_t sum, const unsigned char* data, size_t size) {
    for (size_t k = 0; k < size; ++k)
        sum = (sum ^ data[k]) * 0x100000001b3ull;
    return sum;
}

bool same_bytes(const FileIdentity& read_before, const unsigned char* data, size_t size) {
    if (!read_before.fi_racy)
        return true;
    size_t summed = static_cast<size_t>(read_before.fi_summed);
    return size >= summed && sum_bytes(SUM_START, data, summed) == read_before.fi_sum;
}

// Bytes just read into the buffer, got of them at sf_end.
static void sum_read(SourceFile* sf, size_t got) {
    if (!sf->sf_id.fi_racy || sf->sf_id.fi_summed < 0)
        return;
    sf->sf_id.fi_sum = sum_bytes(sf->sf_id.fi_sum, sf->sf_data + sf->sf_end, got);
    sf->sf_id.fi_summed += static_cast<int64_t>(got);
}

size_t find_line_end(const unsigned char* bytes, size_t n, bool lone_cr) {
    if (!lone_cr) {
        const void* nl = std::memchr(bytes, '\n', n);
        return nl != nullptr ? static_cast<size_t>(static_cast<const unsigned char*>(nl) - bytes)
                             : n;
    }
    size_t at = 0;
#if defined(__SSE2__)
    // Sixteen bytes at a time for both bytes at once: lines are short, and
    // two searches of memchr's cost a line more than its bytes.
    const __m128i newline = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    for (; at + 16 <= n; at += 16) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at));
        unsigned hits = static_cast<unsigned>(_mm_movemask_epi8(
            _mm_or_si128(_mm_cmpeq_epi8(v, newline), _mm_cmpeq_epi8(v, cr))));
        if (hits != 0)
            return at + static_cast<size_t>(__builtin_ctz(hits));
    }
#endif
    for (; at < n; ++at)
        if (bytes[at] == '\n' || bytes[at] == '\r')
            return at;
    return n;
}

static void end_data(SourceFile* sf) {
    std::memset(sf->sf_data + sf->sf_end, 0, SOURCE_SLACK);
}

static void make_room(SourceFile* sf) {
    if (sf->sf_pos > 0) {
        size_t keep = sf->sf_end - sf->sf_pos;
        std::memmove(sf->sf_data, sf->sf_data + sf->sf_pos, keep);
        sf->sf_base += static_cast<int64_t>(sf->sf_pos);
        sf->sf_end = keep;
        sf->sf_pos = 0;
    }
    if (sf->sf_size - sf->sf_end >= sf->sf_block + SOURCE_SLACK)
        return;
    size_t size = sf->sf_size * 2;
    if (size < sf->sf_end + sf->sf_block + SOURCE_SLACK)
        size = sf->sf_end + sf->sf_block + SOURCE_SLACK;
    void* grown = resize_storage(sf->sf_data, size);
    if (grown == nullptr)
        fatal("out of memory");
    sf->sf_data = static_cast<unsigned char*>(grown);
    sf->sf_size = size;
}

size_t source_read_block(SourceFile* sf) {
    make_room(sf);
    size_t got = 0;
    if (sf->sf_file != nullptr && !sf->sf_eof) {
        int64_t offset = sf->sf_base + static_cast<int64_t>(sf->sf_end);
        if (source_read_fails != nullptr && source_read_fails(offset))
            fatal_file(sf->sf_name, "read error");
        got = std::fread(sf->sf_data + sf->sf_end, 1, sf->sf_block,
                         sf->sf_file);
        if (got < sf->sf_block && std::ferror(sf->sf_file))
            fatal_file(sf->sf_name, "read error");
        sum_read(sf, got);
    }
    if (got == 0)
        sf->sf_eof = true;
    sf->sf_end += got;
    end_data(sf);
    return got;
}

static void reset(SourceFile* sf, const char* path, size_t block_size) {
    sf->sf_file = nullptr;
    sf->sf_name = path;
    sf->sf_block = block_size;
    sf->sf_pos = 0;
    sf->sf_end = 0;
    sf->sf_base = 0;
    sf->sf_eof = false;
    sf->sf_id = FileIdentity{};
    if (sf->sf_data != nullptr)
        end_data(sf);
}

static bool is_null_device(const struct stat& st) {
    static struct stat null_device;
    static int known = -1;
    if (known < 0)
        known = stat("/dev/null", &null_device) == 0 ? 1 : 0;
    return known == 1 && S_ISCHR(st.st_mode) &&
           S_ISCHR(null_device.st_mode) && st.st_rdev == null_device.st_rdev;
}

int64_t regular_file_size(const char* path) {
    struct stat st;
    if (stat(path, &st) != 0 || !S_ISREG(st.st_mode))
        return -1;
    return static_cast<int64_t>(st.st_size);
}

// The file at path as a stream when it is one that every pass can read
// again, with its identity in sf_id; otherwise null.  Opening without
// waiting and asking the open descriptor (not the name) leaves no moment
// in which the name could turn into a pipe unseen.
static std::FILE* open_rereadable(SourceFile* sf, const char* path) {
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat st;
    if (fstat(fd, &st) != 0 ||
        !(S_ISREG(st.st_mode) || is_null_device(st)) ||
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        close(fd);
        return nullptr;
    }
    std::FILE* file = fdopen(fd, "r");
    if (file == nullptr) {
        close(fd);
        return nullptr;
    }
    struct timespec now;
    bool racy = S_ISREG(st.st_mode) &&
                (clock_gettime(CLOCK_REALTIME, &now) != 0 ||
                 static_cast<int64_t>(st.st_mtim.tv_sec) >=
                     static_cast<int64_t>(now.tv_sec) - RACY_SECONDS);
    sf->sf_id = FileIdentity{
        static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino),
        static_cast<int64_t>(st.st_size),
        static_cast<int64_t>(st.st_mtim.tv_sec),
        static_cast<int64_t>(st.st_mtim.tv_nsec), racy, SUM_START, 0};
    return file;
}

int source_open(SourceFile* sf, const char* path, int32_t offset,
                size_t block_size, const FileIdentity* expected) {
    source_close(sf);
    reset(sf, path, block_size);
    sf->sf_file = open_rereadable(sf, path);
    int result = 1;
    if (sf->sf_file != nullptr && expected != nullptr &&
        !same_identity(sf->sf_id, *expected)) {
        source_close(sf);
        result = SOURCE_CHANGED;
    }
    // Only a first reading sums: a later one is checked against that sum.
    if (expected != nullptr || offset != 0)
        sf->sf_id.fi_summed = -1;
    if (sf->sf_file != nullptr) {
        std::setvbuf(sf->sf_file, nullptr, _IONBF, 0);
        if (offset != 0 && std::fseek(sf->sf_file, offset, SEEK_SET) != 0) {
            source_close(sf);
        } else {
            sf->sf_base = offset;
            // The first read tells whether the file can be read at all;
            // one that fails here counts as not opened.
            make_room(sf);
            size_t got = std::fread(sf->sf_data, 1, sf->sf_block,
                                    sf->sf_file);
            if (got < sf->sf_block && std::ferror(sf->sf_file)) {
                source_close(sf);
                got = 0;
            }
            sum_read(sf, got);
            sf->sf_end = got;
            sf->sf_eof = got == 0;
        }
    }
    if (sf->sf_file == nullptr) {
        sf->sf_base = 0;
        sf->sf_end = 0;
        sf->sf_eof = true;
        if (sf->sf_data == nullptr)
            make_room(sf);
    }
    end_data(sf);
    if (sf->sf_file != nullptr)
        return 1;
    return result == SOURCE_CHANGED ? SOURCE_CHANGED : 0;
}

void source_close(SourceFile* sf) {
    if (sf->sf_file != nullptr)
        std::fclose(sf->sf_file);
    sf->sf_file = nullptr;
}
