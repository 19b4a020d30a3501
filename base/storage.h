// Heap storage that can be resized keeping its contents.  Every table of
// the engine is allocated and grown through resize_storage(), so that the
// recovery paths for a failed allocation (giving up the line table, doing
// without the forward references) can be exercised by the unit tests.
#pragma once

#include <cstddef>

// Like realloc: returns the new block, or null with the old block intact.
void* resize_storage(void* block, size_t bytes);
void release_storage(void* block);

// Test hook, null in the programs: when set and it answers true for a
// request of `bytes`, that request fails as if memory had run out.
extern bool (*storage_refuses)(size_t bytes);
