// The token display of option "--": one header line per source line with
// the scanner's counters, followed by that line's tokens.
#pragma once

#include "tokens/token_array.h"

void show_file_tokens(const char* path);
void show_token(Token t);
