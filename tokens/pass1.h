// Pass 1: builds the file list and reads every file into the token array,
// printing the token count of each file and the total.
#pragma once

#include <cstdint>

void pass1(char** args, int count);
void print_count(uint16_t count);
