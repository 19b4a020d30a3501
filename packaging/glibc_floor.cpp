// Linked into the programs of the portable build only
// (packaging/portable.cmake).  The static C++ runtime of Debian 12 refers
// to arc4random, which the C library has had only since glibc 2.36; it
// is the one symbol that would raise the tarball's floor from glibc 2.35
// (Ubuntu 22.04) to 2.36.  Defined here, the reference binds to this
// definition instead of the C library's.  No program of the project
// calls it: the runtime reaches it only for std::random_device, which
// none of them uses.  It reads the kernel's random source, as the C
// library's does.
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <sys/random.h>

extern "C" uint32_t arc4random(void) noexcept {
    uint32_t value;
    for (;;) {
        ssize_t n = getrandom(&value, sizeof value, 0);
        if (n == static_cast<ssize_t>(sizeof value))
            return value;
        if (n < 0 && errno != EINTR)
            std::abort();
    }
}
