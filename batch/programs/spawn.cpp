// Process start-up through posix_spawn, with both output pipes drained by
// poll so that a program writing much to standard error cannot block on
// a full pipe while its standard output is read.
#include "batch/programs/spawn.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "batch/in_parallel.h"

extern char** environ;

// Started processes must not inherit the other workers' pipe ends, or a
// pipe would not reach end of file until every sibling had exited.
static bool cloexec_pipe(int fds[2]) {
    return pipe2(fds, O_CLOEXEC) == 0;
}

CommandResult run_command(const std::vector<std::string>& argv) {
    CommandResult r{{}, {}, -1};
    int out[2], err[2];
    if (!cloexec_pipe(out))
        return r;
    if (!cloexec_pipe(err)) {
        close(out[0]);
        close(out[1]);
        return r;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    close(err[1]);
    if (rc != 0) {
        close(out[0]);
        close(err[0]);
        r.cr_err = std::string("cannot start ") + argv[0] + ": " + std::strerror(rc);
        return r;
    }
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* sinks[2] = {&r.cr_out, &r.cr_err};
    int open_fds = 2;
    char buffer[65536];
    while (open_fds > 0) {
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        for (int k = 0; k < 2; ++k) {
            if (fds[k].fd < 0 || fds[k].revents == 0)
                continue;
            ssize_t n = read(fds[k].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[k]->append(buffer, static_cast<size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                close(fds[k].fd);
                fds[k].fd = -1;
                --open_fds;
            }
        }
    }
    for (pollfd& p : fds)
        if (p.fd >= 0)
            close(p.fd);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    r.cr_status = WIFEXITED(status) ? WEXITSTATUS(status)
                : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
    return r;
}

std::vector<CommandResult> run_commands(
    const std::vector<std::vector<std::string>>& commands, int parallel, bool progress,
    const std::function<void(size_t, CommandResult&)>& done_with) {
    std::vector<CommandResult> results(commands.size());
    std::mutex report_lock;
    size_t done = 0;
    auto start = std::chrono::steady_clock::now();
    in_parallel(commands.size(), parallel, [&](size_t i) {
        results[i] = run_command(commands[i]);
        if (done_with)
            done_with(i, results[i]);
        if (!progress)
            return;
        std::lock_guard<std::mutex> hold(report_lock);
        ++done;
        double elapsed = std::chrono::duration<double>(
            std::chrono::steady_clock::now() - start).count();
        double left = elapsed / double(done) * double(commands.size() - done);
        std::fprintf(stderr, "\rruns %zu/%zu, about %.0f s left   ", done,
                     commands.size(), left);
    });
    if (progress && !commands.empty())
        std::fprintf(stderr, "\r%*s\r", 40, "");
    return results;
}
