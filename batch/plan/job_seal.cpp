// Sealing printed jobs' reports and checking the seal (job_seal.h).
#include "batch/plan/job_seal.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr char end_prefix[] = "tokalike-batch job end ";

// CRC-32 with the polynomial 0x04C11DB7, most significant bit first, as
// cksum(1) computes it.
constexpr std::array<uint32_t, 256> make_table() {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i << 24;
        for (int k = 0; k < 8; ++k)
            c = (c & 0x80000000u) ? (c << 1) ^ 0x04C11DB7u : c << 1;
        t[i] = c;
    }
    return t;
}
constexpr std::array<uint32_t, 256> crc_table = make_table();

uint32_t crc_byte(uint32_t crc, unsigned char b) {
    return (crc << 8) ^ crc_table[((crc >> 24) ^ b) & 0xff];
}

}  // namespace

std::string seal_command(const std::string& q_part) {
    return "s=$(cksum <" + q_part + ") && printf '" + end_prefix + "%s\\n' \"$s\" >>" + q_part;
}

uint32_t posix_cksum(const std::string& text) {
    uint32_t crc = 0;
    for (unsigned char b : text)
        crc = crc_byte(crc, b);
    for (uint64_t n = text.size(); n != 0; n >>= 8)
        crc = crc_byte(crc, static_cast<unsigned char>(n & 0xff));
    return ~crc;
}

bool unseal_job_report(std::string* text, std::string* why) {
    size_t start = text->size() >= 2 ? text->rfind('\n', text->size() - 2) : std::string::npos;
    start = start == std::string::npos ? 0 : start + 1;
    std::string line = text->substr(start);
    if (text->empty() || text->back() != '\n' ||
        line.compare(0, sizeof end_prefix - 1, end_prefix) != 0) {
        *why = "has no end line: it was cut, or not written by its job";
        return false;
    }
    unsigned long crc = 0, bytes = 0;
    char tail = 0;
    if (std::sscanf(line.c_str() + sizeof end_prefix - 1, "%lu %lu%c", &crc, &bytes, &tail) != 3 ||
        tail != '\n') {
        *why = "has a damaged end line";
        return false;
    }
    text->resize(start);
    if (bytes != text->size() || crc != posix_cksum(*text)) {
        char counts[96];
        std::snprintf(counts, sizeof counts, " (%zu bytes, %lu on its end line)", text->size(),
                      bytes);
        *why = std::string("does not fit its end line: it was cut or altered") +
               (bytes != text->size() ? counts : " (its checksum differs)");
        return false;
    }
    return true;
}
