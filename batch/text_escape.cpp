// The decoder follows the ranges of well-formed UTF-8 (no overlong forms,
// no surrogates, nothing above U+10FFFF), so that the outputs show
// exactly the U+FFFD characters a browser would show had it read the
// bytes itself.
#include "batch/text_escape.h"

#include <cstdint>
#include <cstdio>

namespace {

// The range the second byte must lie in after lead byte b; the bytes after
// the second always lie in 0x80-0xBF.  Returns the sequence length, or 0
// for a byte that cannot begin a sequence.
int sequence_shape(uint8_t b, uint8_t* low, uint8_t* high) {
    *low = 0x80;
    *high = 0xBF;
    if (b < 0x80)
        return 1;
    if (b < 0xC2)
        return 0;
    if (b < 0xE0)
        return 2;
    if (b < 0xF0) {
        if (b == 0xE0)
            *low = 0xA0;
        else if (b == 0xED)
            *high = 0x9F;
        return 3;
    }
    if (b < 0xF5) {
        if (b == 0xF0)
            *low = 0x90;
        else if (b == 0xF4)
            *high = 0x8F;
        return 4;
    }
    return 0;
}

void append_hex_escape(std::string& out, unsigned value) {
    static const char digits[] = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += digits[(value >> shift) & 0xF];
}

}  // namespace

char32_t decode_utf8(std::string_view bytes, size_t* pos) {
    size_t at = *pos;
    uint8_t lead = static_cast<uint8_t>(bytes[at]);
    uint8_t low, high;
    int length = sequence_shape(lead, &low, &high);
    ++at;
    if (length <= 1) {
        *pos = at;
        return length == 1 ? lead : REPLACEMENT_CHARACTER;
    }
    char32_t c = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (at == bytes.size()) {
            *pos = at;
            return REPLACEMENT_CHARACTER;
        }
        uint8_t next = static_cast<uint8_t>(bytes[at]);
        if (next < low || next > high) {
            *pos = at;   // the offending byte starts the next character
            return REPLACEMENT_CHARACTER;
        }
        c = (c << 6) | (next & 0x3F);
        ++at;
        low = 0x80;
        high = 0xBF;
    }
    *pos = at;
    return c;
}

void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string utf8_repair(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    size_t pos = 0;
    while (pos < bytes.size()) {
        // Runs of ASCII, nearly all of a source, are copied as they are.
        size_t start = pos;
        while (pos < bytes.size() && static_cast<uint8_t>(bytes[pos]) < 0x80)
            ++pos;
        out.append(bytes.substr(start, pos - start));
        if (pos < bytes.size())
            append_utf8(out, decode_utf8(bytes, &pos));
    }
    return out;
}

void append_json_string(std::string& out, std::string_view bytes) {
    out += '"';
    size_t pos = 0;
    while (pos < bytes.size()) {
        char32_t c = decode_utf8(bytes, &pos);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        case '<': case '>': case '&': case 0x2028: case 0x2029:
            append_hex_escape(out, c);
            break;
        default:
            if (c < 0x20)
                append_hex_escape(out, c);
            else
                append_utf8(out, c);
        }
    }
    out += '"';
}

std::string json_string(std::string_view bytes) {
    std::string out;
    append_json_string(out, bytes);
    return out;
}

bool valid_utf8(std::string_view bytes) {
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t at = pos;
        // A U+FFFD can also be one that was written as such.
        if (decode_utf8(bytes, &pos) == REPLACEMENT_CHARACTER &&
            bytes.substr(at, pos - at) != "\xEF\xBF\xBD")
            return false;
    }
    return true;
}

bool invisible_character(char32_t c) {
    struct Range {
        char32_t low, high;
    };
    // Unicode's format characters (general category Cf), the C1 controls
    // and U+2028, U+2029; sorted.
    static const Range ranges[] = {
        {0x80, 0x9F},       {0xAD, 0xAD},       {0x600, 0x605},     {0x61C, 0x61C},
        {0x6DD, 0x6DD},     {0x70F, 0x70F},     {0x890, 0x891},     {0x8E2, 0x8E2},
        {0x180E, 0x180E},   {0x200B, 0x200F},   {0x2028, 0x202E},   {0x2060, 0x2064},
        {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
        {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
        {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
    };
    for (const Range& r : ranges)
        if (c <= r.high)
            return c >= r.low;
    return false;
}

std::string shown_name(std::string_view bytes) {
    std::string out;
    size_t pos = 0;
    char hex[16];
    while (pos < bytes.size()) {
        char32_t c = decode_utf8(bytes, &pos);
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned>(c));
            out += hex;
        } else if (invisible_character(c)) {
            std::snprintf(hex, sizeof hex, c > 0xFFFF ? "\\U%08x" : "\\u%04x",
                          static_cast<unsigned>(c));
            out += hex;
        } else {
            append_utf8(out, c);
        }
    }
    return out;
}

std::string shown_labelled(std::string_view name, std::string_view label) {
    if (label.empty())
        return shown_name(name);
    return shown_name(name) + " [" + shown_name(label) + "]";
}
