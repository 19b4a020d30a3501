// libFuzzer target for one whole program: the options, several files, pass
// 1, the hashing, the run search, passes 2 and 3, all from one input, run
// in the fuzzer's own process.  The program's main() runs under another
// name; the engine ends through exit(), which is wrapped (-Wl,--wrap=exit)
// to jump back here.  Between runs everything a run leaves behind is put
// back: the engine's variables (the sections of engine_state.h, copied
// once before the first run), its storage (tracked_storage.cpp, linked in
// place of base/storage.cpp) and the files it left open (fdopen and
// fclose wrapped too).  A run's standard output and error are streams of
// its own into memory files.  Linked once per front end (tests/fuzz/CMakeLists.txt).
//
// The input:
//   byte 0   options: bit 0 -f, 1 -F, 2 -x (on inputs of at most X_LIMIT
//            bytes), 3 -s, 4 -S, 5 -e, 6 -d, 7 -n;
//   byte 1   run size: below 224, -r 1 + byte % 40; else the default;
//   byte 2   page width: one of 4, 5, 9, 40, 80, 81, 200, 32767 (byte % 8);
//   the rest the files, split at each "\xfe\xfe" (at most MAX_FILES); a
//   file that is exactly "/" is passed as the separator word.  In a file,
//   "\xfd" K C stands for (K + 1) * 256 copies of the byte C, so that a few
//   bytes make lines of up to 65,536 bytes, past what a line-table entry
//   holds (32,767), or files near the token limit.  The runs of one input
//   add at most EXPANDED_LIMIT bytes together, 65,536: enough for a line
//   twice as long as a line-table entry holds, for more than the 59,999
//   tokens and the 65,000 lines the engine holds.  Inputs of 10 MB had
//   taken most of the fuzzing time; the end-to-end tests compare files of
//   megabytes.
//
// What a run may write is limited to OUTPUT_LIMIT bytes a file (past it a
// write fails and the program reports a write error).  Checked after each
// run: a crash, a sanitizer report or a hang is the fuzzer's own finding
// (-timeout); the run ended with status 0 or 1; status 0 comes with the
// pass-1 total on standard output and nothing on standard error; status 1
// with one message on standard error behind the program's name.
#include <setjmp.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tracked_storage.h"

int tokalike_main(int argc, char** argv);  // driver/main.cpp, renamed

#ifndef TOKALIKE_FUZZ_PROGRAM
#error "TOKALIKE_FUZZ_PROGRAM names the program"
#endif

extern "C" {
void __real_exit(int status) __attribute__((noreturn));
void __wrap_exit(int status) __attribute__((noreturn));
std::FILE* __real_fdopen(int fd, const char* mode);
int __real_fclose(std::FILE* file);
std::FILE* __wrap_fdopen(int fd, const char* mode);
int __wrap_fclose(std::FILE* file);

// The bounds of the engine's variables (engine_state.h).  Weak: a section
// that no file fills has no bounds, and its part is then empty.
extern char __start_tokalike_state_data[] __attribute__((weak));
extern char __stop_tokalike_state_data[] __attribute__((weak));
extern char __start_tokalike_state_bss[] __attribute__((weak));
extern char __stop_tokalike_state_bss[] __attribute__((weak));

const char* __ubsan_default_options() { return "abort_on_error=1:print_stacktrace=1"; }
const char* __asan_default_options() { return "abort_on_error=1"; }
}

namespace {

constexpr int MAX_FILES = 8;
constexpr size_t EXPANDED_LIMIT = 64 << 10;
constexpr size_t X_LIMIT = 8 << 10;
// What a run may write: a few bytes of input ask for reports of
// gigabytes (-r 1 -w32767), which would only cost time and memory.  With
// 16 MiB, writing reports took a large part of the fuzzing time; past 1
// MiB a report only repeats the kinds of lines it has.  Above the largest
// file a run is given (EXPANDED_LIMIT), and the fuzzer's own files are far
// smaller.
constexpr rlim_t OUTPUT_LIMIT = 1 << 20;
const int WIDTHS[] = {4, 5, 9, 40, 80, 81, 200, 32767};

struct StatePart {
    char* sp_start;
    char* sp_stop;
    std::vector<char> sp_first;  // the bytes before the first run
};

StatePart state_parts[2];
bool in_run = false;
jmp_buf run_end;
int run_status;
std::vector<std::FILE*> open_files;  // opened by the run, not yet closed
// The command line of the current input; a run keeps pointers into it.
std::vector<std::string> args;
std::vector<char*> argv;
int file_fds[MAX_FILES];
int out_fd = -1;
int err_fd = -1;
std::FILE* fuzzer_stdout;  // the streams outside a run
std::FILE* fuzzer_stderr;

int memory_file(const char* name) {
    int fd = memfd_create(name, MFD_CLOEXEC);
    if (fd < 0)
        std::abort();
    return fd;
}

// The sections hold AddressSanitizer's red zones between the variables
// too: they are copied byte by byte without its checks, by a loop that the
// compiler cannot turn into a call of memcpy(), which it would check.
// Some 10 to 40 KB, a small part of a run.
__attribute__((no_sanitize("address"))) void copy_bytes(volatile char* to,
                                                        const volatile char* from,
                                                        size_t bytes) {
    for (size_t k = 0; k < bytes; ++k)
        to[k] = from[k];
}

void keep_part(StatePart* part, char* start, char* stop) {
    part->sp_start = start;
    part->sp_first.resize(start == nullptr ? 0 : static_cast<size_t>(stop - start));
    copy_bytes(part->sp_first.data(), start, part->sp_first.size());
}

void put_back_part(const StatePart& part) {
    copy_bytes(part.sp_start, part.sp_first.data(), part.sp_first.size());
}

void set_up() {
    keep_part(&state_parts[0], __start_tokalike_state_data, __stop_tokalike_state_data);
    keep_part(&state_parts[1], __start_tokalike_state_bss, __stop_tokalike_state_bss);
    if (state_parts[1].sp_first.empty())
        std::abort();  // the sections are missing: nothing would be put back
    for (int& fd : file_fds)
        fd = memory_file("tokalike-fuzz-file");
    out_fd = memory_file("tokalike-fuzz-stdout");
    err_fd = memory_file("tokalike-fuzz-stderr");
    fuzzer_stdout = stdout;
    fuzzer_stderr = stderr;
    const rlimit output{OUTPUT_LIMIT, OUTPUT_LIMIT};
    setrlimit(RLIMIT_FSIZE, &output);
}

void put_file(int k, const std::string& content) {
    if (ftruncate(file_fds[k], 0) != 0 ||
        pwrite(file_fds[k], content.data(), content.size(), 0) !=
            static_cast<ssize_t>(content.size()))
        std::abort();
}

// One file's bytes with the "\xfd" K C runs expanded, each by at most
// what *budget still allows.
std::string expand(const uint8_t* data, size_t size, size_t* budget) {
    std::string out;
    for (size_t k = 0; k < size; ++k) {
        if (data[k] == 0xfd && k + 2 < size) {
            size_t copies = std::min((size_t(data[k + 1]) + 1) * 256, *budget);
            out.append(copies, static_cast<char>(data[k + 2]));
            *budget -= copies;
            k += 2;
        } else {
            out += static_cast<char>(data[k]);
        }
    }
    return out;
}

// The first `most` bytes the run wrote to fd.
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
    std::fprintf(stderr, "whole-run check failed: %s (exit status %d)\nstandard error: %.2000s\n",
                 what, status, err.c_str());
    std::abort();
}

void check_run(int status) {
    std::string err = read_start(err_fd, OUTPUT_LIMIT);
    if (status != 0 && status != 1)
        broken("exit status other than 0 or 1", status, err);
    if (status == 0) {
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

// Standard output and error of a run are streams of its own, writing to
// the memory files from their start; the descriptors 1 and 2 stay the
// fuzzer's, so that a report of a crash in a run reaches the terminal.
std::FILE* run_stream(int fd) {
    int own = dup(fd);
    std::FILE* stream = own < 0 ? nullptr : __real_fdopen(own, "w");
    // The new descriptor shares the file's offset, which the last run left
    // at its end.
    if (stream == nullptr || ftruncate(fd, 0) != 0 || lseek(fd, 0, SEEK_SET) != 0)
        std::abort();
    return stream;
}

void give_output_to_run() {
    stdout = run_stream(out_fd);
    stderr = run_stream(err_fd);
}

// After a run, whichever way it ended: closing its streams writes out
// what they hold (a write past the limit fails here as in the run).
void take_output_back() {
    __real_fclose(stdout);
    __real_fclose(stderr);
    stdout = fuzzer_stdout;
    stderr = fuzzer_stderr;
}

void put_engine_back() {
    for (std::FILE* file : open_files)
        __real_fclose(file);
    open_files.clear();
    release_all_storage();
    for (const StatePart& part : state_parts)
        put_back_part(part);
}

}  // namespace

extern "C" void __wrap_exit(int status) {
    if (in_run) {
        run_status = status;
        longjmp(run_end, 1);
    }
    __real_exit(status);
}

extern "C" std::FILE* __wrap_fdopen(int fd, const char* mode) {
    std::FILE* file = __real_fdopen(fd, mode);
    if (in_run && file != nullptr)
        open_files.push_back(file);
    return file;
}

extern "C" int __wrap_fclose(std::FILE* file) {
    for (size_t k = 0; k < open_files.size(); ++k)
        if (open_files[k] == file) {
            open_files[k] = open_files.back();
            open_files.pop_back();
            break;
        }
    return __real_fclose(file);
}

// One run of the program with argv, from the state before the first run
// and back to it; returns its exit status.
static int run_program() {
    give_output_to_run();
    in_run = true;
    if (setjmp(run_end) == 0)
        run_status = tokalike_main(static_cast<int>(argv.size()) - 1, argv.data());
    in_run = false;
    take_output_back();
    put_engine_back();
    return run_status;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    set_up();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3)
        return 0;
    args.assign(1, TOKALIKE_FUZZ_PROGRAM);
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
    size_t budget = EXPANDED_LIMIT;
    while (files < MAX_FILES) {
        size_t to = from;
        while (to + 1 < size && !(data[to] == 0xfe && data[to + 1] == 0xfe))
            ++to;
        if (to + 1 >= size)
            to = size;
        std::string content = expand(data + from, to - from, &budget);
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
    // The exhaustive walk of -x is quadratic by design: on a few tens of
    // thousands of tokens it takes seconds in a release build and a minute
    // here, which the fuzzer takes for a hang.  It is left out for inputs
    // of more than X_LIMIT bytes.
    if (data[0] & 4 && EXPANDED_LIMIT - budget + size > X_LIMIT)
        args.erase(std::find(args.begin(), args.end(), "-x"));
    argv.clear();
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    // A write past the limit fails with EFBIG instead of raising SIGXFSZ,
    // whose handler the fuzzer installs after LLVMFuzzerInitialize().
    static bool ignoring_xfsz = false;
    if (!ignoring_xfsz) {
        std::signal(SIGXFSZ, SIG_IGN);
        ignoring_xfsz = true;
    }
    int status = run_program();
    check_run(status);
    // One input in eight runs again, which must give the same bytes: a
    // variable or a block that the putting back misses would show here.
    uint32_t mix = 2166136261u;
    for (size_t k = 0; k < size; ++k)
        mix = (mix ^ data[k]) * 16777619u;
    if (mix % 8 == 0) {
        std::string out = read_start(out_fd, OUTPUT_LIMIT);
        std::string err = read_start(err_fd, OUTPUT_LIMIT);
        int again = run_program();
        if (again != status || read_start(out_fd, OUTPUT_LIMIT) != out ||
            read_start(err_fd, OUTPUT_LIMIT) != err)
            broken("a second run of the same input gave other output", again, err);
    }
    return 0;
}
