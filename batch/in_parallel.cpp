// Items are taken from one counter, so a slow item holds up only its own
// thread.  The calling thread takes items too, so that the work goes on
// however few threads could be started: under a limit on address space
// (ulimit -v) a thread's stack may not be had, and fewer threads are
// slower, not wrong.
#include "batch/in_parallel.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

void in_parallel(size_t count, int jobs, const std::function<void(size_t)>& work) {
    size_t n = std::min(jobs < 1 ? size_t{1} : static_cast<size_t>(jobs), count);
    if (n <= 1) {
        for (size_t i = 0; i < count; ++i)
            work(i);
        return;
    }
    std::atomic<size_t> next{0};
    auto take = [&] {
        for (size_t i; (i = next.fetch_add(1)) < count;)
            work(i);
    };
    std::vector<std::thread> threads;
    threads.reserve(n - 1);
    for (size_t k = 0; k + 1 < n; ++k) {
        try {
            threads.emplace_back(take);
        } catch (const std::system_error&) {
            break;   // no more threads to be had: those started do the rest
        }
    }
    take();
    for (std::thread& t : threads)
        t.join();
}
