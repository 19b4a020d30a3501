// copy_text(): through resize_storage(), as every table of the engine.
#include "base/text_copy.h"

#include <cstring>

#include "base/fatal.h"
#include "base/storage.h"

void copy_text(TextCopy* copy, const char* text, size_t len) {
    // The extra byte holds the closing 0: 5 bytes of text need 6, and an empty text needs 1, so a
    // zeroed TextCopy gets storage on first use.
    if (len + 1 > copy->tc_room) {
        void* grown = resize_storage(copy->tc_text, len + 1);
        if (grown == nullptr)
            fatal("out of memory");
        copy->tc_text = static_cast<char*>(grown);
        copy->tc_room = len + 1;
    }
    std::memcpy(copy->tc_text, text, len);
    copy->tc_text[len] = 0;
    copy->tc_len = len;
}
