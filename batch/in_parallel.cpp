// Items are taken from one counter, so a slow item holds up only its own
// thread.
#include "batch/in_parallel.h"

#include <algorithm>
#include <atomic>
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
    std::vector<std::thread> threads;
    for (size_t k = 0; k < n; ++k)
        threads.emplace_back([&] {
            for (size_t i; (i = next.fetch_add(1)) < count;)
                work(i);
        });
    for (std::thread& t : threads)
        t.join();
}
