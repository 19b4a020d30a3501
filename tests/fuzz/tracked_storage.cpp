// In place of base/storage.cpp in the whole-comparison fuzz targets: each
// block carries a header that links it into a list of live blocks.
// Relies on nothing of the engine; compiled without the state sections
// (engine_state.h), so the list survives the restoring of the engine's
// state.
#include "tracked_storage.h"

#include <cstddef>
#include <cstdlib>

#include "base/storage.h"

bool (*storage_refuses)(size_t bytes) = nullptr;

namespace {

// Sized to keep the data behind it as aligned as malloc's.
struct alignas(std::max_align_t) BlockHeader {
    BlockHeader* bh_prev;
    BlockHeader* bh_next;
};

BlockHeader live{&live, &live};

void link_block(BlockHeader* h) {
    h->bh_prev = &live;
    h->bh_next = live.bh_next;
    live.bh_next->bh_prev = h;
    live.bh_next = h;
}

void unlink_block(BlockHeader* h) {
    h->bh_prev->bh_next = h->bh_next;
    h->bh_next->bh_prev = h->bh_prev;
}

BlockHeader* header_of(void* block) { return static_cast<BlockHeader*>(block) - 1; }

}  // namespace

void* resize_storage(void* block, size_t bytes) {
    if (storage_refuses != nullptr && storage_refuses(bytes))
        return nullptr;
    BlockHeader* old = block == nullptr ? nullptr : header_of(block);
    if (old != nullptr)
        unlink_block(old);
    void* grown = std::realloc(old, sizeof(BlockHeader) + (bytes == 0 ? 1 : bytes));
    if (grown == nullptr) {
        if (old != nullptr)
            link_block(old);
        return nullptr;
    }
    BlockHeader* h = static_cast<BlockHeader*>(grown);
    link_block(h);
    return h + 1;
}

void release_storage(void* block) {
    if (block == nullptr)
        return;
    BlockHeader* h = header_of(block);
    unlink_block(h);
    std::free(h);
}

void* lasting_resize_storage(void* block, size_t bytes) {
    if (storage_refuses != nullptr && storage_refuses(bytes))
        return nullptr;
    return std::realloc(block, bytes == 0 ? 1 : bytes);
}

void lasting_release_storage(void* block) { std::free(block); }

void release_all_storage() {
    while (live.bh_next != &live) {
        BlockHeader* h = live.bh_next;
        unlink_block(h);
        std::free(h);
    }
}
