// Pass 2: gives every run boundary its line number and the file offset of
// its line, one sequential walk over the line ends of each file that
// takes part in a run.
#pragma once

#include "match/run_store.h"

void pass2();
void sort_positions(Position** list);
int next_line();
