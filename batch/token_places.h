// Where the text of each token of a file lies, as the language's spans
// program reports it (driver/spans_main.cpp; read by parse_spans in
// batch/programs/program_io.h) and as the HTML view's marks of renamed names and
// changed literals use it (batch/report/html/html_diffs.h).  Plain data, no code, so
// that the view's library needs nothing of the batch's process code.
#pragma once

#include <cstdint>
#include <vector>

// The kinds the spans program writes (lang/token_kind.h).
constexpr char PLACE_NAME = 'n';
constexpr char PLACE_LITERAL = 'l';

struct TokenPlace {
    uint32_t tp_line;    // from 1, not wrapped
    int32_t tp_offset;   // byte offset of its text in the file; -1: none
    uint32_t tp_length;  // bytes of its text
    uint8_t tp_token;
    char tp_kind;        // PLACE_NAME, PLACE_LITERAL, or '-'
};

// One file's tokens in order, one for each token of the token display.
struct FilePlaces {
    std::vector<TokenPlace> fp_tokens;
    bool fp_read;        // the spans program read the file
};
