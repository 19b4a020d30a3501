// The display shows, per file, "File NAME:nl_cnt, tk_cnt, fs_pos: tokens",
// then for every line a header "N,T,P:" followed by two characters per
// token, and a newline.  No token's two characters hold a newline, so a
// line's tokens are everything up to the next newline.  The token count
// in the headers is 16 bits wide and wraps; the tokens are counted here.
#include "batch/token_index.h"

#include <algorithm>

static bool starts_at(const std::string& s, size_t pos, const std::string& text) {
    return s.compare(pos, text.size(), text) == 0;
}

bool parse_display(const std::string& out, const std::vector<std::string>& names,
                   std::vector<FileTokens>* files) {
    size_t pos = 0;
    files->assign(names.size(), FileTokens{{}, 0, false, false});
    for (size_t k = 0; k < names.size(); ++k) {
        FileTokens& f = (*files)[k];
        std::string head = "File " + names[k] + ":";
        if (!starts_at(out, pos, head))
            return false;
        pos += head.size();
        if (starts_at(out, pos, " cannot open\n")) {
            pos += 13;
            f.ft_found = true;
            f.ft_unreadable = true;
            continue;
        }
        static const std::string columns = "nl_cnt, tk_cnt, fs_pos: tokens";
        if (!starts_at(out, pos, columns))
            return false;
        pos += columns.size();
        // Each "\n" followed by a digit starts a line header.
        while (pos < out.size() && out[pos] == '\n' && pos + 1 < out.size() &&
               out[pos + 1] >= '0' && out[pos + 1] <= '9') {
            size_t colon = out.find(':', pos + 1);
            if (colon == std::string::npos)
                return false;
            ++f.ft_lines;
            size_t end = out.find('\n', colon);
            if (end == std::string::npos || (end - colon - 1) % 2 != 0)
                return false;
            for (size_t t = colon + 1; t < end; t += 2)
                f.ft_tokens.push_back(static_cast<DisplayToken>(
                    (static_cast<unsigned char>(out[t]) << 8) |
                    static_cast<unsigned char>(out[t + 1])));
            pos = end;
        }
        if (pos >= out.size() || out[pos] != '\n')
            return false;
        ++pos;
        f.ft_found = true;
    }
    return pos == out.size();
}

// A window's hash: a polynomial over the 16-bit tokens, 64 bits wide.
// Equal windows hash alike, so no sharing pair is ever missed; a
// collision only adds a pair that is run and found to share nothing.
static constexpr uint64_t HASH_BASE = 0x9e3779b97f4a7c15ull;

std::vector<std::pair<int, int>> sharing_pairs(
    const std::vector<FileTokens>& files, uint16_t window,
    bool (*allowed)(int a, int b, const void* context), const void* context) {
    struct Entry {
        uint64_t en_hash;
        int en_file;
    };
    std::vector<Entry> entries;
    uint64_t power = 1;   // HASH_BASE^(window-1)
    for (unsigned k = 1; k < window; ++k)
        power *= HASH_BASE;
    for (size_t f = 0; f < files.size(); ++f) {
        const std::vector<DisplayToken>& t = files[f].ft_tokens;
        if (t.size() < window)
            continue;
        std::vector<uint64_t> hashes;
        hashes.reserve(t.size() - window + 1);
        uint64_t h = 0;
        for (size_t i = 0; i < t.size(); ++i) {
            if (i >= window)
                h -= power * (t[i - window] + 1u);
            h = h * HASH_BASE + (t[i] + 1u);
            if (i + 1 >= window)
                hashes.push_back(h);
        }
        std::sort(hashes.begin(), hashes.end());
        hashes.erase(std::unique(hashes.begin(), hashes.end()), hashes.end());
        for (uint64_t x : hashes)
            entries.push_back(Entry{x, static_cast<int>(f)});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.en_hash != b.en_hash ? a.en_hash < b.en_hash : a.en_file < b.en_file;
    });
    // Groups of files that share a window.  Many windows are shared by the
    // same files (a template, a long copied passage): each distinct group
    // is expanded into pairs once.
    std::vector<std::vector<int>> groups;
    for (size_t i = 0; i < entries.size();) {
        size_t j = i;
        while (j < entries.size() && entries[j].en_hash == entries[i].en_hash)
            ++j;
        if (j - i > 1) {
            std::vector<int> g;
            for (size_t k = i; k < j; ++k)
                g.push_back(entries[k].en_file);
            groups.push_back(std::move(g));
        }
        i = j;
    }
    std::sort(groups.begin(), groups.end());
    groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
    std::vector<std::pair<int, int>> pairs;
    for (const std::vector<int>& g : groups)
        for (size_t x = 0; x < g.size(); ++x)
            for (size_t y = x + 1; y < g.size(); ++y)
                if (allowed(g[x], g[y], context))
                    pairs.emplace_back(g[x], g[y]);
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    return pairs;
}
