// The error collector: one list for the whole process.  It is written on
// one thread at a time: the runs' reports are merged under the merge's
// own lock (score/run_merge.h), whichever thread ran them.
#include "batch/messages.h"

#include <cstdio>
#include <map>

#include "batch/text_escape.h"

namespace {

std::vector<std::string> errors;
bool holding = false;
std::vector<std::string> held;

}  // namespace

void report_error(const std::string& message) {
    if (holding) {
        held.push_back(message);
        return;
    }
    std::fprintf(stderr, "tokalike-batch: %s\n", shown_name(message).c_str());
    errors.push_back(message);
}

// The reason of "NAME: reason": what follows the first ": ".
static std::string reason_of(const std::string& message) {
    size_t colon = message.find(": ");
    return colon == std::string::npos ? message : message.substr(colon + 2);
}

// 65533 as "65,533".
static std::string grouped(size_t n) {
    std::string digits = std::to_string(n), out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return out;
}

std::vector<std::string> summed_up(const std::vector<std::string>& messages, size_t shown) {
    std::map<std::string, size_t> count, seen;
    for (const std::string& m : messages)
        ++count[reason_of(m)];
    std::vector<std::string> out;
    for (const std::string& m : messages) {
        std::string reason = reason_of(m);
        size_t k = ++seen[reason];
        if (k <= shown)
            out.push_back(m);
        if (k == shown && count[reason] > shown)
            out.push_back("and " + grouped(count[reason] - shown) + " more of the same: " +
                          reason);
    }
    return out;
}

const std::vector<std::string>& reported_errors() {
    return errors;
}

void hold_errors() {
    holding = true;
}

void release_held_errors() {
    holding = false;
    std::vector<std::string> waiting;
    waiting.swap(held);
    for (const std::string& e : waiting)
        report_error(e);
}

void drop_held_errors() {
    holding = false;
    held.clear();
}
