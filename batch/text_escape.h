// The one escaping module of tokalike-batch: every name and every byte of
// a source that leaves the program (the table, the JSON report, the HTML
// view, its messages) passes through this decoder and these writers, so
// that the outputs agree on what a name is.  Whatever the bytes, what
// comes out is valid UTF-8: ill-formed UTF-8 turns into U+FFFD as a
// browser's decoder would turn it.  Standard library only.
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

// Whether the bytes are well-formed UTF-8 throughout.
bool valid_utf8(std::string_view bytes);

// The bytes with every ill-formed sequence replaced as decode_utf8 does.
std::string utf8_repair(std::string_view bytes);

// Appends the bytes, repaired, as a JSON string literal in double quotes.
// Besides what JSON requires, "<", ">" and "&" are written as \u003c,
// \u003e and \u0026, and U+2028 and U+2029 as escapes, so that the
// literal is inert inside <script>, whatever the source held.
void append_json_string(std::string& out, std::string_view bytes);

// The bytes, repaired, as a JSON string literal (append_json_string).
std::string json_string(std::string_view bytes);

// Characters that change how text around them is shown without being
// seen: the bidirectional controls (U+202A to U+202E, U+2066 to U+2069)
// and the other format characters, the C1 controls and the line and
// paragraph separators.
bool invisible_character(char32_t c);

// A name as a reader sees it in the table, the messages and the HTML
// view: repaired; a backslash doubled; newline and tab as \n and \t,
// other control bytes as \xNN; invisible characters as \uXXXX (\UXXXXXXXX
// beyond U+FFFF); so that no name can pass for another or rearrange the
// line it stands on.
std::string shown_name(std::string_view bytes);

// A name with its --labels label, as the table and the HTML view show
// it: "class/s01 [group A]", both parts shown as shown_name shows them;
// the name alone when there is no label.
std::string shown_labelled(std::string_view name, std::string_view label);
