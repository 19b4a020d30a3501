// libFuzzer target for one whole program: the options, several files, pass
// 1, the hashing, the run search, passes 2 and 3, all from one input.  The
// engine keeps process-wide state and ends through exit(), so each input
// runs in a child forked from the fuzzer (a fork server): the child runs the
// program's own main() and, whatever way it ends, hands its coverage
// counters back through shared memory before it exits, so that the fuzzer
// learns from every branch the child took.  Linked once per front end
// (tests/fuzz/CMakeLists.txt), with exit() wrapped (-Wl,--wrap=exit).
//
// The input:
//   byte 0   options: bit 0 -f, 1 -F, 2 -x, 3 -s, 4 -S, 5 -e, 6 -d, 7 -n;
//   byte 1   run size: below 224, -r 1 + byte % 40; else the default;
//   byte 2   page width: one of 4, 5, 9, 40, 80, 81, 200, 32767 (byte % 8);
//   the rest the files, split at each "\xfe\xfe" (at most MAX_FILES); a
//   file that is exactly "/" is passed as the separator word.  In a file,
//   "\xfd" K C stands for (K + 1) * 256 copies of the byte C, so that a few
//   bytes make lines of up to 65,536 bytes, past what a line-table entry
//   holds (32,767), or files near the token limit.
//
// A child's output is limited to OUTPUT_LIMIT bytes (past it the program
// reports a write error).  Checked in the fuzzer after each run: the child
// ended by exit status 0 or 1, not by a signal (a crash, a sanitizer report, which aborts, or the
// alarm of a run that takes longer than RUN_SECONDS); status 0 comes with
// the pass-1 total on standard output and nothing on standard error;
// status 1 with one message on standard error behind the program's name.
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fork_counters.h"

int tokalike_main(int argc, char** argv);  // driver/main.cpp, renamed

#ifndef TOKALIKE_FUZZ_PROGRAM
#error "TOKALIKE_FUZZ_PROGRAM names the program"
#endif

extern "C" {
void __real_exit(int status) __attribute__((noreturn));
void __wrap_exit(int status) __attribute__((noreturn));
// Sanitizer reports end in abort(), so that the fuzzer sees a signal.
const char* __asan_default_options() { return "abort_on_error=1:detect_leaks=0"; }
const char* __ubsan_default_options() { return "abort_on_error=1:print_stacktrace=1"; }
}

namespace {

constexpr int MAX_FILES = 8;
// A run that takes longer has hung.  The instrumented build is some 25
// times slower than Release, where the slowest input found so far takes
// 0.8 s (48,785 Pascal tokens under -r 1 -e).
constexpr unsigned RUN_SECONDS = 120;
// What a child may write: a few bytes of input ask for reports of
// gigabytes (-r 1 -w32767), which would only cost time and memory.  A
// write past it fails, and the program ends with "write error".
constexpr rlim_t OUTPUT_LIMIT = 16 << 20;
const int WIDTHS[] = {4, 5, 9, 40, 80, 81, 200, 32767};

bool in_child = false;
uint8_t* shared_counters = nullptr;
size_t counter_bytes = 0;
int file_fds[MAX_FILES];
int out_fd = -1;
int err_fd = -1;

int memory_file(const char* name) {
    int fd = memfd_create(name, 0);
    if (fd < 0)
        std::abort();
    return fd;
}

void set_up() {
    if (out_fd >= 0)
        return;
    counter_bytes = coverage_counter_bytes();
    shared_counters = static_cast<uint8_t*>(
        mmap(nullptr, counter_bytes == 0 ? 1 : counter_bytes, PROT_READ | PROT_WRITE,
             MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    if (shared_counters == MAP_FAILED)
        std::abort();
    for (int& fd : file_fds)
        fd = memory_file("tokalike-fuzz-file");
    out_fd = memory_file("tokalike-fuzz-stdout");
    err_fd = memory_file("tokalike-fuzz-stderr");
}

// The child's way out, from main() or from any exit() of the engine.
[[noreturn]] void leave_child(int status) {
    std::fflush(nullptr);
    if (counter_bytes != 0)
        std::memcpy(shared_counters, coverage_counters(), counter_bytes);
    _exit(status);
}

void put_file(int k, const std::string& content) {
    if (ftruncate(file_fds[k], 0) != 0 ||
        pwrite(file_fds[k], content.data(), content.size(), 0) !=
            static_cast<ssize_t>(content.size()))
        std::abort();
}

// One file's bytes with the "\xfd" K C runs expanded.
std::string expand(const uint8_t* data, size_t size) {
    std::string out;
    for (size_t k = 0; k < size; ++k) {
        if (data[k] == 0xfd && k + 2 < size) {
            out.append((size_t(data[k + 1]) + 1) * 256, static_cast<char>(data[k + 2]));
            k += 2;
        } else {
            out += static_cast<char>(data[k]);
        }
    }
    return out;
}

// The first `most` bytes the child wrote to fd.
std::string read_start(int fd, size_t most) {
    std::string text;
    char block[4096];
    ssize_t got;
    off_t at = 0;
    while (text.size() < most && (got = pread(fd, block, sizeof block, at)) > 0) {
        text.append(block, static_cast<size_t>(got));
        at += got;
    }
    return text;
}

[[noreturn]] void broken(const char* what, int status, const std::string& err) {
    std::fprintf(stderr, "whole-run check failed: %s (wait status %d)\nstandard error: %.2000s\n",
                 what, status, err.c_str());
    std::abort();
}

void check_run(int status) {
    std::string err = read_start(err_fd, OUTPUT_LIMIT);
    if (WIFSIGNALED(status))
        broken(WTERMSIG(status) == SIGALRM ? "the run did not end in time"
                                           : "the program died of a signal",
               status, err);
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1)
        broken("exit status other than 0 or 1", status, err);
    if (WEXITSTATUS(status) == 0) {
        if (!err.empty())
            broken("status 0 with a message on standard error", status, err);
        // Pass 1 writes a line per file, then the total.
        if (read_start(out_fd, 1 << 16).find("Total: ") == std::string::npos)
            broken("status 0 without the pass-1 total", status, err);
        return;
    }
    const std::string prefix = std::string(TOKALIKE_FUZZ_PROGRAM) + ": ";
    if (err.compare(0, prefix.size(), prefix) != 0 || err.back() != '\n' ||
        err.find('\n') != err.size() - 1)
        broken("status 1 without one message behind the program's name", status, err);
}

}  // namespace

extern "C" void __wrap_exit(int status) {
    if (in_child)
        leave_child(status);
    __real_exit(status);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3)
        return 0;
    set_up();
    std::vector<std::string> args{TOKALIKE_FUZZ_PROGRAM};
    static const char letters[] = "fFxsSedn";
    for (int bit = 0; bit < 8; ++bit)
        if (data[0] >> bit & 1)
            args.push_back(std::string("-") + letters[bit]);
    if (data[1] < 224) {
        args.push_back("-r");
        args.push_back(std::to_string(1 + data[1] % 40));
    }
    args.push_back("-w" + std::to_string(WIDTHS[data[2] % 8]));

    int files = 0;
    size_t from = 3;
    while (files < MAX_FILES) {
        size_t to = from;
        while (to + 1 < size && !(data[to] == 0xfe && data[to + 1] == 0xfe))
            ++to;
        if (to + 1 >= size)
            to = size;
        std::string content = expand(data + from, to - from);
        if (content == "/") {
            args.push_back("/");
        } else {
            put_file(files, content);
            args.push_back("/proc/self/fd/" + std::to_string(file_fds[files]));
            ++files;
        }
        if (to >= size)
            break;
        from = to + 2;
    }

    if (ftruncate(out_fd, 0) != 0 || ftruncate(err_fd, 0) != 0)
        std::abort();
    if (counter_bytes != 0)
        std::memset(shared_counters, 0, counter_bytes);
    pid_t child = fork();
    if (child < 0)
        std::abort();
    if (child == 0) {
        in_child = true;
        // The fuzzer's own handlers stay with the fuzzer: a signal ends
        // the child plainly, and the fuzzer reports it.
        for (int sig : {SIGALRM, SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGINT,
                        SIGTERM, SIGXFSZ, SIGUSR1, SIGUSR2, SIGPIPE})
            signal(sig, SIG_DFL);
        alarm(RUN_SECONDS);
        signal(SIGXFSZ, SIG_IGN);
        const rlimit output{OUTPUT_LIMIT, OUTPUT_LIMIT};
        setrlimit(RLIMIT_FSIZE, &output);
        if (dup2(out_fd, 1) < 0 || dup2(err_fd, 2) < 0)
            _exit(3);
        lseek(1, 0, SEEK_SET);
        lseek(2, 0, SEEK_SET);
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        leave_child(tokalike_main(static_cast<int>(argv.size()) - 1, argv.data()));
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        ;
    // The child's counters are what this input covered.
    uint8_t* counters = coverage_counters();
    for (size_t k = 0; k < counter_bytes; ++k)
        if (shared_counters[k] > counters[k])
            counters[k] = shared_counters[k];
    check_run(status);
    return 0;
}
