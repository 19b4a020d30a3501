// The plan file is line-oriented text: a first line naming the format,
// then one record per line.  Names are written last on their line with
// backslash escapes for backslash and control characters, so that any
// name, newlines included, reads back exactly.
#include "batch/plan/batch_plan.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

static const char plan_magic[] = "tokalike-batch plan 1";

void job_arguments(const BatchPlan& plan, const Job& job,
                   std::vector<std::string>* args, std::vector<int>* files) {
    args->clear();
    files->clear();
    for (int f : job.jb_new) {
        args->push_back(pass_name(read_path(plan.bp_report.br_files[f])));
        files->push_back(f);
    }
    if (!job.jb_old.empty()) {
        args->push_back("/");
        files->push_back(-1);
    }
    for (int f : job.jb_old) {
        args->push_back(pass_name(read_path(plan.bp_report.br_files[f])));
        files->push_back(f);
    }
}

std::vector<std::string> job_command(const BatchPlan& plan, const Job& job) {
    std::vector<std::string> args;
    std::vector<int> files;
    job_arguments(plan, job, &args, &files);
    return run_command(plan.bp_program, plan.bp_report.br_options, job.jb_new_old_only, args);
}

static std::string escaped(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (c == '\\' || c < 0x20 || c == 0x7f) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\%02x", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

static bool unescaped(const std::string& s, std::string* out) {
    out->clear();
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            *out += s[i];
            continue;
        }
        if (i + 2 >= s.size() || !std::isxdigit(static_cast<unsigned char>(s[i + 1])) ||
            !std::isxdigit(static_cast<unsigned char>(s[i + 2])))
            return false;
        unsigned value = std::stoul(s.substr(i + 1, 2), nullptr, 16);
        *out += static_cast<char>(value);
        i += 2;
    }
    return true;
}

bool write_plan(const BatchPlan& plan, const std::string& path, std::string* error) {
    std::ofstream out(path, std::ios::binary);
    const BatchReport& r = plan.bp_report;
    out << plan_magic << "\n";
    out << "language " << r.br_language << "\n";
    out << "program " << escaped(plan.bp_program) << "\n";
    for (const std::string& o : program_option_words(r.br_options))
        out << "option " << escaped(o) << "\n";
    out << "new-old-only " << (r.br_options.po_new_old_only ? 1 : 0) << "\n";
    out << "by-submission " << (r.br_by_submission ? 1 : 0) << "\n";
    out << "skipped " << r.br_skipped << "\n";
    out << "max-shared " << plan.bp_max_shared << "\n";
    if (!r.br_layout.empty())
        out << "layout " << escaped(r.br_layout) << "\n";
    out << "empty-submissions " << r.br_empty_submissions << "\n";
    if (r.br_set_aside != 0)
        out << "set-aside " << r.br_set_aside << "\n";
    for (const auto& [name, reason] : r.br_not_compared)
        out << "not-compared " << escaped(name) << "\t" << escaped(reason) << "\n";
    // "path", "label", "nul-bytes" and "same-as" records belong to the submission or file before them.
    for (const Submission& s : r.br_submissions) {
        out << "submission " << escaped(s.sb_name) << "\n";
        if (!s.sb_label.empty())
            out << "label " << escaped(s.sb_label) << "\n";
    }
    for (const BatchFile& f : r.br_files) {
        out << "file " << role_name(f.bf_role) << " " << f.bf_submission << " "
            << f.bf_tokens << " " << f.bf_lines << " " << (f.bf_unreadable ? 1 : 0) << " "
            << escaped(f.bf_name) << "\n";
        if (!f.bf_path.empty())
            out << "path " << escaped(f.bf_path) << "\n";
        if (!f.bf_label.empty())
            out << "label " << escaped(f.bf_label) << "\n";
        if (f.bf_nul_bytes != 0)
            out << "nul-bytes " << f.bf_nul_bytes << "\n";
        if (f.bf_same_as >= 0)
            out << "same-as " << f.bf_same_as << "\n";
    }
    for (const Job& j : plan.bp_jobs) {
        out << "job " << (j.jb_base ? 1 : 0) << " " << (j.jb_new_old_only ? 1 : 0);
        for (int f : j.jb_new)
            out << " " << f;
        out << " /";
        for (int f : j.jb_old)
            out << " " << f;
        out << "\n";
    }
    for (const std::string& e : plan.bp_errors)
        out << "error " << escaped(e) << "\n";
    out.close();
    if (!out) {
        *error = "cannot write " + path;
        return false;
    }
    return true;
}

// A "file" record: its role, submission, counts and name.
static bool read_file_record(const std::string& rest, BatchReport* report) {
    BatchReport& r = *report;
    std::istringstream fields(rest);
    std::string role;
    BatchFile f{};
    int unreadable = 0;
    if (!(fields >> role >> f.bf_submission >> f.bf_tokens >> f.bf_lines >> unreadable))
        return false;
    f.bf_role = role == "new" ? ROLE_NEW : role == "old" ? ROLE_OLD : ROLE_BASE;
    f.bf_unreadable = unreadable != 0;
    fields.get();   // the blank before the name
    std::string name((std::istreambuf_iterator<char>(fields)), {});
    if (!unescaped(name, &f.bf_name) ||
        f.bf_submission >= static_cast<int>(r.br_submissions.size()))
        return false;
    r.br_files.push_back(f);
    return true;
}

// A "job" record: its pairing and its files on either side of "/".
static bool read_job_record(const std::string& rest, BatchPlan* plan) {
    const BatchReport& r = plan->bp_report;
    std::istringstream fields(rest);
    Job j{};
    int base = 0, only = 0;
    if (!(fields >> base >> only))
        return false;
    j.jb_base = base != 0;
    j.jb_new_old_only = only != 0;
    std::string word;
    bool old_side = false;
    while (fields >> word) {
        if (word == "/") {
            old_side = true;
            continue;
        }
        int f = std::atoi(word.c_str());
        if (f < 0 || f >= static_cast<int>(r.br_files.size()))
            return false;
        (old_side ? j.jb_old : j.jb_new).push_back(f);
    }
    plan->bp_jobs.push_back(j);
    return true;
}

// What read_plan() gathers besides the plan itself.
struct PlanWords {
    std::vector<std::string> pw_option_words;
    bool pw_new_old_only = false;
};

// One record of the plan file, key and the rest of its line; false when
// it is damaged.
static bool read_plan_record(const std::string& key, const std::string& rest, BatchPlan* plan,
                             PlanWords* words) {
    BatchReport& r = plan->bp_report;
    std::string text;
    if (key == "language") {
        r.br_language = rest;
    } else if (key == "program") {
        if (!unescaped(rest, &plan->bp_program))
            return false;
    } else if (key == "option") {
        if (!unescaped(rest, &text))
            return false;
        words->pw_option_words.push_back(text);
    } else if (key == "new-old-only") {
        words->pw_new_old_only = rest == "1";
    } else if (key == "by-submission") {
        r.br_by_submission = rest == "1";
    } else if (key == "max-shared") {
        plan->bp_max_shared = std::strtol(rest.c_str(), nullptr, 10);
    } else if (key == "skipped") {
        r.br_skipped = static_cast<uint32_t>(std::strtoul(rest.c_str(), nullptr, 10));
    } else if (key == "layout") {
        if (!unescaped(rest, &r.br_layout))
            return false;
    } else if (key == "not-compared") {
        size_t tab = rest.find('\t');
        std::string reason;
        if (tab == std::string::npos || !unescaped(rest.substr(0, tab), &text) ||
            !unescaped(rest.substr(tab + 1), &reason))
            return false;
        r.br_not_compared.emplace_back(text, reason);
    } else if (key == "set-aside") {
        r.br_set_aside = static_cast<uint32_t>(std::strtoul(rest.c_str(), nullptr, 10));
    } else if (key == "empty-submissions") {
        r.br_empty_submissions =
            static_cast<uint32_t>(std::strtoul(rest.c_str(), nullptr, 10));
    } else if (key == "path") {
        if (r.br_files.empty() || !unescaped(rest, &r.br_files.back().bf_path))
            return false;
    } else if (key == "nul-bytes") {
        if (r.br_files.empty())
            return false;
        r.br_files.back().bf_nul_bytes = std::strtoull(rest.c_str(), nullptr, 10);
    } else if (key == "same-as") {
        int same = std::atoi(rest.c_str());
        if (r.br_files.empty() || same < 0 ||
            same >= static_cast<int>(r.br_files.size()) - 1)
            return false;
        r.br_files.back().bf_same_as = same;
    } else if (key == "label") {
        // After a file, the file's; after the submissions, before any file, a submission's.
        std::string* to = !r.br_files.empty() ? &r.br_files.back().bf_label
                          : !r.br_submissions.empty() ? &r.br_submissions.back().sb_label
                                                      : nullptr;
        if (to == nullptr || !unescaped(rest, to))
            return false;
    } else if (key == "submission") {
        if (!unescaped(rest, &text))
            return false;
        r.br_submissions.push_back(Submission{text, ""});
    } else if (key == "file") {
        if (!read_file_record(rest, &r))
            return false;
    } else if (key == "job") {
        if (!read_job_record(rest, plan))
            return false;
    } else if (key == "error") {
        if (!unescaped(rest, &text))
            return false;
        plan->bp_errors.push_back(text);
    } else {
        return false;
    }
    return true;
}

bool read_plan(const std::string& path, BatchPlan* plan, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    if (!in || !std::getline(in, line) || line != plan_magic) {
        *error = "no plan of tokalike-batch in " + path;
        return false;
    }
    *plan = BatchPlan{};
    BatchReport& r = plan->bp_report;
    auto bad = [&] {
        *error = "damaged plan " + path + ": " + line.substr(0, 60);
        return false;
    };
    PlanWords words;
    while (std::getline(in, line)) {
        size_t space = line.find(' ');
        std::string key = line.substr(0, space);
        std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
        if (!read_plan_record(key, rest, plan, &words))
            return bad();
    }
    r.br_options = default_program_options();
    if (!read_program_option_words(words.pw_option_words, &r.br_options)) {
        line = "option";
        return bad();
    }
    r.br_options.po_new_old_only = words.pw_new_old_only;
    return true;
}

static const char tokens_magic[] = "tokalike-batch tokens 1\n";

bool write_plan_tokens(const BatchPlan& plan, const std::string& path, std::string* error) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        *error = "cannot write " + path;
        return false;
    }
    std::fputs(tokens_magic, f);
    for (const FileTokens& t : plan.bp_tokens) {
        uint32_t counts[2] = {static_cast<uint32_t>(t.ft_line_start.size()),
                              static_cast<uint32_t>(t.ft_tokens.size())};
        std::fwrite(counts, sizeof counts[0], 2, f);
        std::fwrite(t.ft_line_start.data(), sizeof(uint32_t), counts[0], f);
        std::fwrite(t.ft_tokens.data(), sizeof(DisplayToken), counts[1], f);
    }
    bool ok = std::ferror(f) == 0;
    ok = std::fclose(f) == 0 && ok;
    if (!ok)
        *error = "cannot write " + path;
    return ok;
}

bool read_plan_tokens(const std::string& path, BatchPlan* plan, std::string* error) {
    FILE* f = std::fopen(path.c_str(), "rb");
    char magic[sizeof tokens_magic] = {};
    bool ok = f != nullptr && std::fread(magic, 1, sizeof tokens_magic - 1, f) ==
                                  sizeof tokens_magic - 1 &&
              std::strcmp(magic, tokens_magic) == 0;
    const std::vector<BatchFile>& files = plan->bp_report.br_files;
    plan->bp_tokens.assign(files.size(), FileTokens{});
    for (size_t k = 0; ok && k < files.size(); ++k) {
        FileTokens& t = plan->bp_tokens[k];
        uint32_t counts[2];
        // A count the plan's own disagrees with is a damaged file, not a
        // size to allocate.
        ok = std::fread(counts, sizeof counts[0], 2, f) == 2 &&
             counts[1] == files[k].bf_tokens && counts[0] <= RUN_LINE_LIMIT + 1;
        if (!ok)
            break;
        t.ft_line_start.resize(counts[0]);
        t.ft_tokens.resize(counts[1]);
        ok = std::fread(t.ft_line_start.data(), sizeof(uint32_t), counts[0], f) == counts[0] &&
             std::fread(t.ft_tokens.data(), sizeof(DisplayToken), counts[1], f) == counts[1];
        for (uint32_t start : t.ft_line_start)
            ok = ok && start <= counts[1];
        t.ft_lines = counts[0];
        t.ft_found = true;
        t.ft_unreadable = files[k].bf_unreadable;
    }
    if (f != nullptr)
        std::fclose(f);
    if (!ok)
        *error = "damaged or missing " + path;
    return ok;
}
