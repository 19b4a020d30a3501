// Each job line is for a POSIX shell, every word in single quotes, so a
// file name is never expanded or split.  A job writes its report to a
// temporary name and renames it only when the program succeeded, so a
// run that failed or was cut off leaves no report to be merged as if it
// were complete; its standard error stays in DIR for the user to read.
#include "batch/print_jobs.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

std::string job_output_path(const std::string& dir, size_t k) {
    char name[32];
    std::snprintf(name, sizeof name, "/run-%06zu.out", k + 1);
    return dir + name;
}

static bool quoted(const std::string& word, std::string* out) {
    *out = "'";
    for (unsigned char c : word) {
        if (c < 0x20 || c == 0x7f)
            return false;
        if (c == '\'')
            *out += "'\\''";
        else
            *out += static_cast<char>(c);
    }
    *out += "'";
    return true;
}

static std::string absolute(const std::string& path) {
    if (!path.empty() && path[0] == '/')
        return path;
    char cwd[PATH_MAX];
    if (getcwd(cwd, sizeof cwd) == nullptr)
        return path;
    return std::string(cwd) + "/" + path;
}

bool print_jobs(const BatchPlan& plan, const std::string& dir_arg, std::string* error) {
    std::string dir = absolute(dir_arg);
    if (mkdir(dir.c_str(), 0777) != 0 && errno != EEXIST) {
        *error = "cannot make directory " + dir_arg + ": " + std::strerror(errno);
        return false;
    }
    // Outputs of earlier jobs would be merged with the new plan's as if
    // they were its own.
    if (DIR* listing = opendir(dir.c_str())) {
        std::string stale;
        while (dirent* entry = readdir(listing))
            if (std::strncmp(entry->d_name, "run-", 4) == 0) {
                stale = entry->d_name;
                break;
            }
        closedir(listing);
        if (!stale.empty()) {
            *error = dir_arg + " holds outputs of earlier jobs (" + stale +
                     "): remove them or print the jobs into another directory";
            return false;
        }
    }
    if (!write_plan(plan, dir + "/plan", error) ||
        !write_plan_tokens(plan, dir + "/tokens", error))
        return false;
    char cwd[PATH_MAX];
    if (getcwd(cwd, sizeof cwd) == nullptr) {
        *error = "cannot find the current directory";
        return false;
    }
    std::string q_cwd;
    if (!quoted(cwd, &q_cwd)) {
        *error = "the current directory's name holds a control character";
        return false;
    }
    std::ofstream out(dir + "/jobs", std::ios::binary);
    for (size_t k = 0; k < plan.bp_jobs.size(); ++k) {
        std::string line = "cd " + q_cwd + " &&", word;
        for (const std::string& w : job_command(plan, plan.bp_jobs[k])) {
            if (!quoted(w, &word)) {
                *error = "a file name holds a control character and cannot be written "
                         "into a job line: " + w.substr(0, 80);
                return false;
            }
            line += " " + word;
        }
        std::string final_path = job_output_path(dir, k), q_tmp, q_out, q_err;
        quoted(final_path + ".part", &q_tmp);
        quoted(final_path, &q_out);
        quoted(final_path.substr(0, final_path.size() - 4) + ".err", &q_err);
        out << line << " >" << q_tmp << " 2>" << q_err << " && mv " << q_tmp << " "
            << q_out << "\n";
    }
    out.close();
    if (!out) {
        *error = "cannot write " + dir_arg + "/jobs";
        return false;
    }
    return true;
}
