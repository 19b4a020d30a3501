// Each file's tokens, read from the token display (`--`) of the language
// program, and the pairs of files that share a window of run-size tokens:
// only those pairs can have a run, so only those are run.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// A token as the display shows it: its two characters.
using DisplayToken = uint16_t;

struct FileTokens {
    std::vector<DisplayToken> ft_tokens;
    uint32_t ft_lines;      // line headers shown: the line ends recorded, plus one
    bool ft_found;          // the file's section was in the display
    bool ft_unreadable;     // "cannot open"
};

// Parses the display of the files `names` (in that order) from `out`.
// Returns false when the text does not have the display's shape.
bool parse_display(const std::string& out, const std::vector<std::string>& names,
                   std::vector<FileTokens>* files);

// The pairs (a, b), a < b, of files whose token lists share a window of
// `window` tokens, for which allowed(a, b) holds; sorted.  Works on up
// to `jobs` threads.
std::vector<std::pair<int, int>> sharing_pairs(
    const std::vector<FileTokens>& files, uint16_t window,
    bool (*allowed)(int a, int b, const void* context), const void* context, int jobs);
