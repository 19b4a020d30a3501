// What a language supplies to the scanner benchmark: realistic source of
// about target_bytes bytes in lines of about line_bytes bytes (0: no
// newline at all), the same text for the same seed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

extern const char* const bench_language;  // names the input in the report

std::string make_source(size_t target_bytes, size_t line_bytes,
                        uint32_t seed);
