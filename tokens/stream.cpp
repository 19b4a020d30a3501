// Token stream per file, over the scanner input of lang/scan_input.h and
// the line table.
#include "tokens/stream.h"

#include "lang/scan_input.h"
#include "tokens/line_table.h"
#include "tokens/token_array.h"

static uint16_t replay_next;
static uint16_t replay_end;
static uint16_t replay_line;

int stream_open(int mode, Text* text) {
    prev_tk_cnt = 0;
    prev_fs_pos = 0;
    if (mode == 1 && line_table != nullptr)
        text->tx_nl_start = line_count;
    if (mode == 2 && line_table != nullptr) {
        replay_next = text->tx_nl_start;
        replay_end = text->tx_nl_limit;
        replay_line = 1;
        nl_cnt = 1;
        tk_cnt = 0;
        fs_pos = 0;
        return 1;
    }
    if (mode == 1) {
        if (open_input(text->tx_fname) == 1) {
            text->tx_id = scan_in.si_src.sf_id;
            return 1;
        }
    } else {
        // A file that is no longer the one pass 1 read delivers no line
        // end, so that pass 2 leaves its positions unsettled and reports
        // it modified, rather than settling them on another file's lines.
        int opened = open_input(text->tx_fname, &text->tx_id);
        if (opened == 1 || opened == SOURCE_CHANGED)
            return 1;
    }
    open_input("/dev/null");
    return 0;
}

static int replay_line_end() {
    if (replay_next == replay_end)
        return 0;
    const LineEntry& entry = line_table[replay_next++];
    nl_cnt = ++replay_line;
    prev_tk_cnt = static_cast<uint16_t>(prev_tk_cnt + entry.le_tk_delta);
    tk_cnt = prev_tk_cnt;
    prev_fs_pos = static_cast<int32_t>(uint32_t(prev_fs_pos) +
                                       uint32_t(int32_t(entry.le_fs_delta)));
    fs_pos = prev_fs_pos;
    current_token = EOL;
    return 1;
}

// The next token or line end from the scanner, with the final line end
// of a last line that holds tokens but has no newline.
static int scan_next() {
    return read_token() == 1 ? 1 : read_final_line_end();
}

int stream_next(int mode) {
    if (mode == 2 && line_table != nullptr)
        return replay_line_end();
    for (;;) {
        if (scan_next() == 0)
            return 0;
        if (mode == 1) {
            if (current_token == EOL)
                record_line();
            return 1;
        }
        if (current_token == EOL)
            return 1;
    }
}

void stream_close(int mode, Text* text) {
    if (mode == 1 && line_table != nullptr)
        text->tx_nl_limit = line_count;
    if (mode == 1) {
        // The bytes of a racy file are summed as the scanner reads them.
        text->tx_id.fi_sum = scan_in.si_src.sf_id.fi_sum;
        text->tx_id.fi_summed = scan_in.si_src.sf_id.fi_summed;
    }
    close_input();
}
