// Text from source files and file names made safe for the HTML view.
// Whatever the bytes, what comes out is valid UTF-8 that can neither
// become markup nor end the script block it is placed in: ill-formed
// UTF-8 turns into U+FFFD as a browser's decoder would turn it, and the
// characters that HTML gives a meaning are written as escapes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// U+FFFD, the replacement character.
constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

// Decodes the character at bytes[*pos] and moves *pos past it.  An
// ill-formed sequence gives REPLACEMENT_CHARACTER once for its maximal
// subpart (the longest prefix that could have begun a well-formed
// sequence, at least one byte), so "\xE2\x82" followed by "A" is one
// U+FFFD and then "A".  *pos < bytes.size() on entry.
char32_t decode_utf8(std::string_view bytes, size_t* pos);

// Appends the UTF-8 encoding of c, a scalar value.
void append_utf8(std::string& out, char32_t c);

// The bytes with every ill-formed sequence replaced as decode_utf8 does.
std::string utf8_repair(std::string_view bytes);

// Appends the bytes, repaired, as a JSON string literal in double quotes.
// Besides what JSON requires, "<", ">" and "&" are written as \u003c,
// \u003e and \u0026, and U+2028 and U+2029 as escapes, so that the
// literal is inert inside <script>, whatever the source held.
void append_json_string(std::string& out, std::string_view bytes);

// Appends the bytes, repaired, as HTML text with &, <, >, " and ' as
// character references: safe in element content and in quoted attributes.
void append_html_text(std::string& out, std::string_view bytes);
