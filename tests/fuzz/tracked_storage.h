// The storage of the whole-comparison fuzz targets: resize_storage() and
// release_storage() of base/storage.h over blocks that are all known, so
// that what a comparison left allocated (it ends through exit() and frees
// nothing) can be given back after it.
#pragma once

#include <cstddef>

// What lang/scan_automaton.cpp calls in place of resize_storage() and
// release_storage(): storage that stays from run to run, like the automata
// built in it.
void* lasting_resize_storage(void* block, size_t bytes);
void lasting_release_storage(void* block);

// Frees every block allocated and not released since the last call.
void release_all_storage();
