// Names and reasons in the programs' messages.
#include "batch/programs/program_messages.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

std::string shown_as_named(const BatchReport& r, const std::string& message) {
    for (const BatchFile& f : r.br_files)
        if (!f.bf_path.empty() && message.compare(0, f.bf_path.size(), f.bf_path) == 0)
            return f.bf_name + message.substr(f.bf_path.size());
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
