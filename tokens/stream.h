// The token stream of one file.  Mode 1 (pass 1) delivers every token
// and line end and records the line ends in the line table; mode 2
// (pass 2) delivers only line ends, leaving nl_cnt, tk_cnt and fs_pos as
// the scanner had them there in pass 1: by replaying the line table
// without opening the file, or, once the table is gone, by scanning the
// file again.
//
// When the last line of a file holds tokens but no newline ends it, the
// stream adds a final line end for it, at the offset where the input
// ended, so that every token lies on a line that ends.
#pragma once

#include "tokens/text_table.h"

// 1 when the stream delivers the file's content, 0 when the file could not
// be opened (the stream is then empty but valid).  Mode 1 notes the
// identity of the file it opens in tx_id; in a re-scan, a file that is no
// longer that one gives 1 and an empty stream.
int stream_open(int mode, Text* text);
int stream_next(int mode);  // 1 with current_token set, 0 at the end
void stream_close(int mode, Text* text);
