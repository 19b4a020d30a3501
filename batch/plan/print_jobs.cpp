// Each job line is for a POSIX shell, every word in single quotes, so a
// file name is never expanded or split.  A job writes its report to a
// temporary name and renames it only when the program succeeded, so a
// run that failed or was cut off leaves no report to be merged as if it
// were complete; its standard error stays in DIR for the user to read.
// The same jobs are also written as a Slurm job array with the merge as
// a job that waits for it.
// Before the rename the job seals the report with an end line
// (job_seal.h), so that one cut or altered later is not merged either.
#include "batch/plan/print_jobs.h"
#include "batch/ingest/member_dir.h"
#include "batch/plan/job_seal.h"

#include <algorithm>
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

// This program's own path, for the merge job.
static std::string own_path() {
    char self[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    return n > 0 ? std::string(self, static_cast<size_t>(n)) : "tokalike-batch";
}

// The same jobs for a Slurm cluster: a job array (DIR/slurm-array.sh)
// whose task i runs lines i, i + tasks, ... of DIR/jobs one after
// another, at most SLURM_TASKS tasks (a cluster's default limit on an
// array is 1,001); the merge (DIR/slurm-merge.sh), and DIR/slurm-submit.sh,
// which submits the array and then the merge to start once every task
// has ended (afterany: the merge names a run that failed).
static constexpr size_t SLURM_TASKS = 1000;

static bool write_slurm(const BatchPlan& plan, const std::string& dir,
                        const std::string& dir_arg, std::string* error) {
    std::string q_dir, q_jobs, q_array, q_merge, q_self, q_language, q_json;
    if (!quoted(dir, &q_dir) || !quoted(own_path(), &q_self)) {
        *error = "a directory's name holds a control character";
        return false;
    }
    quoted(dir + "/jobs", &q_jobs);
    quoted(dir + "/slurm-array.sh", &q_array);
    quoted(dir + "/slurm-merge.sh", &q_merge);
    quoted(dir + "/report.json", &q_json);
    quoted(plan.bp_report.br_language, &q_language);
    size_t jobs = plan.bp_jobs.size();
    size_t tasks = std::max<size_t>(1, std::min(jobs, SLURM_TASKS));
    struct Script {
        const char* sc_name;
        std::string sc_text;
    } scripts[] = {
        {"/slurm-array.sh",
         "#!/bin/sh\n"
         "#SBATCH --job-name=tokalike-batch\n"
         "#SBATCH --array=1-" + std::to_string(tasks) + "\n"
         "# Task i runs jobs i, i + " + std::to_string(tasks) + ", ... of the job list.\n"
         "task=${SLURM_ARRAY_TASK_ID:?run by sbatch, or with SLURM_ARRAY_TASK_ID set}\n"
         "status=0\n"
         "k=$task\n"
         "while [ \"$k\" -le " + std::to_string(jobs) + " ]; do\n"
         "    sh -c \"$(sed -n \"${k}p\" " + q_jobs + ")\" || status=1\n"
         "    k=$((k + " + std::to_string(tasks) + "))\n"
         "done\n"
         "exit $status\n"},
        {"/slurm-merge.sh",
         "#!/bin/sh\n"
         "#SBATCH --job-name=tokalike-merge\n"
         "exec " + q_self + " " + q_language + " --merge " + q_dir + " --json " + q_json +
             " \"$@\"\n"},
        {"/slurm-submit.sh",
         "#!/bin/sh\n"
         "# The job array, then the merge once every task of it has ended.\n"
         "set -e\n"
         "cd " + q_dir + "\n"
         "array=$(sbatch --parsable " + q_array + ")\n"
         "sbatch --parsable --dependency=afterany:\"${array%%;*}\" " + q_merge + "\n"},
    };
    for (const Script& script : scripts) {
        std::string path = dir + script.sc_name;
        std::ofstream out(path, std::ios::binary);
        out << script.sc_text;
        out.close();
        if (!out || chmod(path.c_str(), 0755) != 0) {
            *error = "cannot write " + dir_arg + script.sc_name;
            return false;
        }
    }
    return true;
}

bool claim_jobs_dir(const std::string& dir, std::string* error) {
    if (mkdir(dir.c_str(), 0777) != 0 && errno != EEXIST) {
        *error = "cannot make directory " + dir + ": " + std::strerror(errno);
        return false;
    }
    auto holds = [&](const char* what) {
        *error = dir + " holds the jobs of another --print-jobs (" + what +
                 "): remove them or print the jobs into another directory";
        return false;
    };
    struct stat st;
    if (stat((dir + "/plan").c_str(), &st) == 0)
        return holds("plan");
    // Made by one batch alone, even two started at once.
    std::string why;
    if (keep_members_in(dir + "/members", &why))
        return true;
    if (stat((dir + "/members").c_str(), &st) == 0)
        return holds("members");
    *error = why;
    return false;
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
        out << line << " >" << q_tmp << " 2>" << q_err << " && " << seal_command(q_tmp)
            << " && mv " << q_tmp << " " << q_out << "\n";
    }
    out.close();
    if (!out) {
        *error = "cannot write " + dir_arg + "/jobs";
        return false;
    }
    return write_slurm(plan, dir, dir_arg, error);
}
