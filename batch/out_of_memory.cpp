// What ends the batch when memory runs out: a failed allocation anywhere,
// on any thread, reaches std::terminate as an exception.  Instead of
// "terminate called after throwing ..." and an abort that leaves the
// member directory behind, the batch names what ran out, removes its
// temporary files and exits with status 1, as for anything it could not
// compare.
#include <cstdio>
#include <exception>
#include <new>
#include <string>
#include <system_error>

#include <unistd.h>

#include "batch/member_dir.h"

namespace {

[[noreturn]] void on_terminate() {
    std::string what = "stopped by an error it cannot go on from";
    if (std::exception_ptr e = std::current_exception()) {
        try {
            std::rethrow_exception(e);
        } catch (const std::bad_alloc&) {
            what = "out of memory";
        } catch (const std::system_error& s) {
            what = std::string("out of resources (") + s.what() + ")";
        } catch (const std::exception& x) {
            what = std::string("stopped: ") + x.what();
        } catch (...) {
        }
    }
    // No allocation from here on: the message is built, and the members'
    // removal allocates nothing.
    std::string line = "tokalike-batch: " + what +
                       ": nothing is reported; give the batch more memory, or run fewer runs "
                       "at a time (-j)\n";
    ssize_t written = write(2, line.data(), line.size());
    (void)written;
    remove_members();
    _exit(1);
}

// Set before main runs, for every thread.
const std::terminate_handler previous = std::set_terminate(on_terminate);

}  // namespace
