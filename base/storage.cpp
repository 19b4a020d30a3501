// resize_storage(): realloc with a failure hook for the tests.
#include "base/storage.h"

#include <cstdlib>

bool (*storage_refuses)(size_t bytes) = nullptr;

void* resize_storage(void* block, size_t bytes) {
    if (storage_refuses != nullptr && storage_refuses(bytes))
        return nullptr;
    // realloc(p, 0) may free p; asking for at least one byte keeps the
    // contract "null means nothing changed".
    return std::realloc(block, bytes == 0 ? 1 : bytes);
}

void release_storage(void* block) { std::free(block); }
