// The member files are numbered and lie flat in one directory, so that a
// signal handler can remove them with nothing but unlink and rmdir on
// names it builds in a fixed buffer (no allocation, no library call that
// is unsafe in a handler).  SIGKILL cannot be caught: a member
// directory left by it lies under $TMPDIR as tokalike-batch.XXXXXX.
#include "batch/ingest/member_dir.h"

#include <atomic>
#include <exception>
#include <new>
#include <system_error>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

char dir_name[4096];               // "" until made
std::atomic<unsigned> made{0};     // members 1..made may exist
bool kept = false;
const int caught[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};

// "dir/N" into out, without allocation.
void member_name(unsigned n, char* out, size_t size) {
    size_t len = std::strlen(dir_name);
    char digits[16];
    int d = 0;
    do {
        digits[d++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n != 0);
    if (len + 1 + d + 1 > size) {
        out[0] = 0;
        return;
    }
    std::memcpy(out, dir_name, len);
    out[len++] = '/';
    while (d > 0)
        out[len++] = digits[--d];
    out[len] = 0;
}

void remove_all() {
    if (dir_name[0] == 0 || kept)
        return;
    char path[sizeof dir_name + 16];
    for (unsigned n = made.load(); n >= 1; --n) {
        member_name(n, path, sizeof path);
        unlink(path);
    }
    rmdir(dir_name);
}

void on_signal(int sig) {
    remove_all();
    signal(sig, SIG_DFL);
    raise(sig);
}

bool make_dir(std::string* error) {
    if (dir_name[0] != 0)
        return true;
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr && *tmp != 0 ? tmp : "/tmp") +
                          "/tokalike-batch.XXXXXX";
    if (pattern.size() >= sizeof dir_name) {
        *error = "the name of the temporary directory is too long";
        return false;
    }
    char buffer[sizeof dir_name];
    std::memcpy(buffer, pattern.c_str(), pattern.size() + 1);
    if (mkdtemp(buffer) == nullptr) {
        *error = "cannot make a temporary directory " + pattern + ": " + std::strerror(errno);
        return false;
    }
    std::memcpy(dir_name, buffer, pattern.size() + 1);
    std::atexit(remove_all);
    for (int sig : caught) {
        struct sigaction old{};
        sigaction(sig, nullptr, &old);
        // A signal the caller ignores (nohup) stays ignored.
        if (old.sa_handler == SIG_IGN)
            continue;
        struct sigaction action{};
        action.sa_handler = on_signal;
        sigemptyset(&action.sa_mask);
        sigaction(sig, &action, nullptr);
    }
    return true;
}

}  // namespace

bool keep_members_in(const std::string& dir, std::string* error) {
    if (dir.size() >= sizeof dir_name) {
        *error = dir + ": the name is too long";
        return false;
    }
    // Made here or refused: the one that makes it owns it.
    if (mkdir(dir.c_str(), 0700) != 0) {
        *error = errno == EEXIST ? dir + " exists: the members of other printed jobs"
                                 : "cannot make directory " + dir + ": " + std::strerror(errno);
        return false;
    }
    std::memcpy(dir_name, dir.c_str(), dir.size() + 1);
    kept = true;
    return true;
}

int create_member(std::string* path, std::string* error) {
    if (!make_dir(error))
        return -1;
    unsigned n = made.load() + 1;
    char name[sizeof dir_name + 16];
    member_name(n, name, sizeof name);
    // Counted before it exists, so that a signal in between removes it.
    made.store(n);
    // Never over another's member: made new, or refused.
    int fd = open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        *error = std::string("cannot write ") + name + ": " + std::strerror(errno);
        return -1;
    }
    *path = name;
    return fd;
}

bool write_member(const std::string& text, std::string* path, std::string* error) {
    int fd = create_member(path, error);
    if (fd < 0)
        return false;
    bool ok = true;
    for (size_t done = 0; ok && done < text.size();) {
        ssize_t w = write(fd, text.data() + done, text.size() - done);
        if (w < 0 && errno == EINTR)
            continue;
        ok = w > 0;
        if (ok)
            done += static_cast<size_t>(w);
        else
            *error = "cannot write " + *path + ": " + std::strerror(errno);
    }
    if (close(fd) != 0 && ok) {
        *error = "cannot write " + *path + ": " + std::strerror(errno);
        ok = false;
    }
    return ok;
}

bool copy_member_at(int dir_fd, const std::string& name, std::string* path, std::string* error) {
    int in = openat(dir_fd, name.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        *error = std::strerror(errno);
        return false;
    }
    int out = create_member(path, error);
    bool ok = out >= 0;
    char buffer[65536];
    while (ok) {
        ssize_t n = read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n < 0)
                *error = std::strerror(errno);
            ok = n == 0;
            break;
        }
        for (ssize_t done = 0; ok && done < n;) {
            ssize_t w = write(out, buffer + done, static_cast<size_t>(n - done));
            if (w < 0 && errno == EINTR)
                continue;
            ok = w > 0;
            if (ok)
                done += w;
            else
                *error = "cannot write " + *path + ": " + std::strerror(errno);
        }
    }
    close(in);
    if (out >= 0 && close(out) != 0 && ok) {
        *error = "cannot write " + *path + ": " + std::strerror(errno);
        ok = false;
    }
    return ok;
}

void remove_members() {
    remove_all();
}

// What ends the batch when memory runs out: a failed allocation anywhere,
// on any thread, reaches std::terminate as an exception.  Instead of
// "terminate called after throwing ..." and an abort that leaves this
// directory behind, the batch names what ran out, removes its members and
// exits with status 1, as for anything it could not compare.  Set here,
// before main runs, because every batch links this file.
namespace {

void say(const char* text) {
    ssize_t written = write(2, text, std::strlen(text));
    (void)written;
}

[[noreturn]] void on_terminate() {
    // Nothing allocated from here on: memory may be what ran out.
    const char* what = "stopped by an error it cannot go on from";
    const char* detail = nullptr;
    if (std::exception_ptr e = std::current_exception()) {
        try {
            std::rethrow_exception(e);
        } catch (const std::bad_alloc&) {
            what = "out of memory";
        } catch (const std::system_error& s) {
            what = "out of resources";
            detail = s.what();
        } catch (const std::exception& x) {
            detail = x.what();
        } catch (...) {
        }
    }
    say("tokalike-batch: ");
    say(what);
    if (detail != nullptr) {
        say(" (");
        say(detail);
        say(")");
    }
    say(": nothing is reported; give the batch more memory, or run fewer runs at a time (-j)\n");
    remove_members();
    _exit(1);
}

// Set before main runs, for every thread.
const std::terminate_handler previous = std::set_terminate(on_terminate);

}  // namespace
