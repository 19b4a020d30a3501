// The error collector: one list for the whole process.  It is written on
// one thread at a time: the runs' reports are merged under the merge's
// own lock (score/run_merge.h), whichever thread ran them.
#include "batch/messages.h"

#include <cstdio>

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
