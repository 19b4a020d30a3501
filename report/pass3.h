// Pass 3: the report.  Every run, largest first, as a heading naming the
// two line ranges and then the lines themselves, side by side in two
// columns of page_width, or one after the other in a diff-like layout
// (-d); headings only with -n.
#pragma once

#include <cstdint>

#include "match/run_store.h"

void pass3();
void print_run(const Run* run);
int print_header(const Chunk* chunk);
int print_text(const char* text);
int print_number(uint16_t n);
int digit_count(uint16_t n);
void print_columns(const char* left, const char* right);
