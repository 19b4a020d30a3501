// A copy of some text that outlives the match it was taken from (a raw
// string's delimiter, a name folded for hashing), in storage that grows
// as needed and is kept for the next copy, so that it rarely grows.
#pragma once

#include <cstddef>

struct TextCopy {
    char* tc_text;   // tc_len bytes, then a 0
    size_t tc_len;
    size_t tc_room;  // bytes allocated
};

// Makes *copy hold the len bytes at text; "out of memory" ends the
// program when it cannot grow.
void copy_text(TextCopy* copy, const char* text, size_t len);
