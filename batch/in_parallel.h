// Work spread over threads: the runs of the programs and the window index
// both hand out their items one at a time to up to `jobs` threads.
#pragma once

#include <cstddef>
#include <functional>

// Calls work(0) .. work(count - 1), each once, on up to `jobs` threads
// (in this thread when one is enough); returns when all have returned.
void in_parallel(size_t count, int jobs, const std::function<void(size_t)>& work);
