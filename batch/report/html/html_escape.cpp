// HTML text: the shared decoder, and a character reference for each
// character HTML gives a meaning.
#include "batch/report/html/html_escape.h"

void append_html_text(std::string& out, std::string_view bytes) {
    size_t pos = 0;
    while (pos < bytes.size()) {
        char32_t c = decode_utf8(bytes, &pos);
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: append_utf8(out, c);
        }
    }
}
