// The pair rule over the files' roles and submissions.
#include "batch/pair_rule.h"

#include <algorithm>
#include <utility>
#include <vector>

bool pair_compared(const BatchReport& report, int a, int b) {
    const BatchFile& x = report.br_files[a];
    const BatchFile& y = report.br_files[b];
    if (x.bf_role == ROLE_BASE || y.bf_role == ROLE_BASE)
        return x.bf_role != y.bf_role;
    if (x.bf_role == ROLE_OLD && y.bf_role == ROLE_OLD)
        return false;
    if (report.br_options.po_new_old_only && x.bf_role == y.bf_role)
        return false;
    return x.bf_submission != y.bf_submission;
}

bool pair_compared_in(int a, int b, const void* report) {
    return pair_compared(*static_cast<const BatchReport*>(report), a, b);
}

uint64_t class_pairs_compared(const BatchReport& r) {
    uint64_t count = 0;
    std::vector<std::pair<int, int>> submission_pairs;
    for (size_t a = 0; a < r.br_files.size(); ++a) {
        if (r.br_files[a].bf_unreadable || r.br_files[a].bf_role == ROLE_BASE)
            continue;
        for (size_t b = a + 1; b < r.br_files.size(); ++b) {
            if (r.br_files[b].bf_unreadable || r.br_files[b].bf_role == ROLE_BASE ||
                !pair_compared(r, static_cast<int>(a), static_cast<int>(b)))
                continue;
            ++count;
            if (r.br_by_submission)
                submission_pairs.emplace_back(
                    std::minmax(r.br_files[a].bf_submission, r.br_files[b].bf_submission));
        }
    }
    if (!r.br_by_submission)
        return count;
    std::sort(submission_pairs.begin(), submission_pairs.end());
    return static_cast<uint64_t>(std::unique(submission_pairs.begin(), submission_pairs.end()) -
                                 submission_pairs.begin());
}
