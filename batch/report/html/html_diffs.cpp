// The differences inside a passage (batch/report/html/html_diffs.h).  Standard
// library and the one UTF-8 decoder only, like the rest of the view.
#include "batch/report/html/html_diffs.h"

#include <set>
#include <string_view>

#include "batch/text_escape.h"

namespace {

// The search for where a passage's tokens agree, when pg_at does not
// give it, tries at most this many starts on its two first lines.
constexpr size_t MOST_STARTS = 4096;

const std::vector<TokenPlace>& tokens_of(const DiffSide& side) {
    return side.ds_places->fp_tokens;
}

// Whether n tokens from i in a agree with those from j in b.
bool agree(const DiffSide& a, size_t i, const DiffSide& b, size_t j, size_t n) {
    const std::vector<TokenPlace>& ta = tokens_of(a);
    const std::vector<TokenPlace>& tb = tokens_of(b);
    if (i + n > ta.size() || j + n > tb.size())
        return false;
    for (size_t k = 0; k < n; ++k)
        if (ta[i + k].tp_token != tb[j + k].tp_token)
            return false;
    return true;
}

// The tokens on the line the report names (its number is 16 bits wide,
// so a later line of the same number would do too: the first is taken).
std::vector<size_t> tokens_on(const DiffSide& side, uint16_t line) {
    std::vector<size_t> found;
    const std::vector<TokenPlace>& t = tokens_of(side);
    for (size_t i = 0; i < t.size(); ++i) {
        if (static_cast<uint16_t>(t[i].tp_line) == line)
            found.push_back(i);
        else if (!found.empty())
            break;
    }
    return found;
}

// The passage's first token on each side, or false.
bool locate(const DiffSide& a, const DiffSide& b, const Passage& p, size_t* i, size_t* j) {
    if (agree(a, p.pg_at[0], b, p.pg_at[1], p.pg_tokens)) {
        *i = p.pg_at[0];
        *j = p.pg_at[1];
        return true;
    }
    std::vector<size_t> on_a = tokens_on(a, p.pg_first[0]), on_b = tokens_on(b, p.pg_first[1]);
    size_t tried = 0;
    for (size_t x : on_a)
        for (size_t y : on_b) {
            if (++tried > MOST_STARTS)
                return false;
            if (agree(a, x, b, y, p.pg_tokens)) {
                *i = x;
                *j = y;
                return true;
            }
        }
    return false;
}

// The token's text, or nothing when its place lies outside the bytes.
bool text_of(const DiffSide& side, const TokenPlace& t, std::string_view* text) {
    const std::string& bytes = *side.ds_bytes;
    if (t.tp_offset < 0 || static_cast<uint64_t>(t.tp_offset) + t.tp_length > bytes.size())
        return false;
    *text = std::string_view(bytes).substr(static_cast<size_t>(t.tp_offset), t.tp_length);
    return true;
}

// UTF-16 code units of the bytes, repaired by the one decoder.
uint32_t utf16_units(std::string_view bytes) {
    uint32_t units = 0;
    for (size_t pos = 0; pos < bytes.size();)
        units += decode_utf8(bytes, &pos) > 0xFFFF ? 2 : 1;
    return units;
}

TextMark mark_of(const DiffSide& side, const TokenPlace& t) {
    std::string_view bytes(*side.ds_bytes);
    size_t at = static_cast<size_t>(t.tp_offset);
    size_t line_start = 0;
    if (at > 0) {
        size_t newline = bytes.rfind('\n', at - 1);
        if (newline != std::string_view::npos)
            line_start = newline + 1;
    }
    return TextMark{t.tp_line, utf16_units(bytes.substr(line_start, at - line_start)),
                    utf16_units(bytes.substr(at, t.tp_length))};
}

}  // namespace

PassageDiff passage_diff(const DiffSide& a, const DiffSide& b, const Passage& p) {
    PassageDiff diff{{}, 0, 0, {{}, {}}, false};
    if (a.ds_places == nullptr || b.ds_places == nullptr || a.ds_bytes == nullptr ||
        b.ds_bytes == nullptr || !a.ds_places->fp_read || !b.ds_places->fp_read)
        return diff;
    size_t i, j;
    if (!locate(a, b, p, &i, &j))
        return diff;
    diff.pd_aligned = true;
    std::set<std::pair<std::string_view, std::string_view>> seen;
    for (size_t k = 0; k < p.pg_tokens; ++k) {
        const TokenPlace& ta = tokens_of(a)[i + k];
        const TokenPlace& tb = tokens_of(b)[j + k];
        bool name = ta.tp_kind == PLACE_NAME && tb.tp_kind == PLACE_NAME;
        bool literal = !name && (ta.tp_kind == PLACE_NAME || ta.tp_kind == PLACE_LITERAL) &&
                       (tb.tp_kind == PLACE_NAME || tb.tp_kind == PLACE_LITERAL);
        std::string_view text_a, text_b;
        if ((!name && !literal) || !text_of(a, ta, &text_a) || !text_of(b, tb, &text_b) ||
            text_a == text_b)
            continue;
        if (name) {
            if (!seen.insert({text_a, text_b}).second)
                continue;
            if (diff.pd_renames.size() < HTML_RENAMES_SHOWN)
                diff.pd_renames.push_back({std::string(text_a), std::string(text_b)});
            else
                ++diff.pd_more_renames;
            continue;
        }
        if (diff.pd_literals++ < HTML_LITERALS_MARKED) {
            diff.pd_marks[0].push_back(mark_of(a, ta));
            diff.pd_marks[1].push_back(mark_of(b, tb));
        }
    }
    return diff;
}
