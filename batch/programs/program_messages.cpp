// Names and reasons in the programs' messages.
#include "batch/programs/program_messages.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

// The whole path, not a prefix of another ("members/1" is no part of
// "members/12").
std::string shown_as_named(const BatchReport& r, const std::string& message) {
    for (const BatchFile& f : r.br_files) {
        const std::string& p = f.bf_path;
        if (!p.empty() && message.compare(0, p.size(), p) == 0 &&
            (message.size() == p.size() || message[p.size()] == ':' ||
             message[p.size()] == ' '))
            return f.bf_name + message.substr(p.size());
    }
    return message;
}

std::string system_reason(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr)
        return std::strerror(errno);
    std::fclose(f);
    return "";
}

std::string first_line(const std::string& text) {
    std::string line = text.substr(0, text.find('\n'));
    return line.empty() ? "no message" : line;
}
