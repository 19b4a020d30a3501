// The report of a run begins with a progress line per argument
// ("File NAME: 120 tokens", "File /: separator") and "Total: N tokens",
// then an empty line; pass 2 may name a changed file; each run is then
// one heading line and an empty line.
#include "batch/headings.h"

#include <algorithm>

namespace {

// Walks a cursor once, front to back, over a run's output and turns it into headings and problem
// messages. parse_headings drives it: first the argument lines and the total, then warnings and
// headings until the text ends. Text that departs from the expected shape ends the parse with
// pr_ok still false, though what was gathered up to there is returned. chunk_heading reads one
// side of a heading and moves the caller's cursor only on a full match.
struct Cursor {
    const std::string& s;
    size_t pos;

    bool take(const std::string& text) {
        if (s.compare(pos, text.size(), text) != 0)
            return false;
        pos += text.size();
        return true;
    }
    bool number(uint32_t* value) {
        size_t start = pos;
        uint64_t v = 0;
        // Ten digits hold any uint32_t and cannot overflow v; an eleventh is left unread, so the
        // caller's next take fails on it.
        while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9' && pos - start < 10)
            v = v * 10 + unsigned(s[pos++] - '0');
        *value = static_cast<uint32_t>(v);
        return pos > start && v <= 0xffffffffu;
    }
    void blanks() {
        while (pos < s.size() && s[pos] == ' ')
            ++pos;
    }
    bool skip_line() {
        size_t end = s.find('\n', pos);
        if (end == std::string::npos)
            return false;
        pos = end + 1;
        return true;
    }
};

// "NAME: line A-B" for one of the names; longer names are tried first, so
// that of "a" and "a b" the one that is there wins.
bool chunk_heading(Cursor* c, const std::vector<std::string>& args,
                   const std::vector<int>& order, int* file, uint16_t* first,
                   uint16_t* last, const std::string& follow) {
    for (int k : order) {
        // Each name is tried on a copy, so a partial match costs the caller nothing.
        Cursor t = *c;
        uint32_t a = 0, b = 0;
        if (t.take(args[k]) && t.take(": line ") && t.number(&a) && t.take("-") &&
            t.number(&b) && a <= 65535 && b <= 65535) {
            Cursor after = t;
            after.blanks();
            // The follow text is only checked here, after any padding blanks; the caller consumes
            // it.
            if (after.s.compare(after.pos, follow.size(), follow) != 0)
                continue;
            c->pos = after.pos;
            *file = k;
            *first = static_cast<uint16_t>(a);
            *last = static_cast<uint16_t>(b);
            return true;
        }
    }
    return false;
}

}  // namespace

ParsedRun parse_headings(const std::string& out, const std::vector<std::string>& args) {
    ParsedRun r{{}, {}, false};
    Cursor c{out, 0};
    for (const std::string& a : args) {
        if (!c.take("File " + a + ": "))
            return r;
        // An unopened file is noted as a problem but does not stop the parse, so pr_ok can be true
        // beside it.
        if (c.take(">>>cannot open<<< "))
            r.pr_problems.push_back("cannot open " + a);
        if (!c.skip_line())
            return r;
    }
    if (!c.take("Total: ") || !c.skip_line() || !c.take("\n"))
        return r;
    std::vector<int> order;
    for (size_t k = 0; k < args.size(); ++k)
        if (args[k] != "/")
            order.push_back(static_cast<int>(k));
    // Longest first; equal names keep argument order, so the earliest index is reported.
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
        return args[x].size() > args[y].size();
    });
    while (c.pos < out.size()) {
        if (c.take(">>> Not enough memory for the hash tables, ")) {
            if (!c.skip_line() || !c.take("\n"))
                return r;
            continue;
        }
        if (c.take("*** File ")) {
            bool known = false;
            for (int k : order) {
                for (const char* what : {" disappeared\n", " modified\n"}) {
                    // Once known is set, no further name may consume text beyond this line.
                    if (!known && c.take(args[k] + what)) {
                        std::string w = what;
                        r.pr_problems.push_back(args[k] + w.substr(0, w.size() - 1) +
                                                " while it was compared");
                        known = true;
                    }
                }
            }
            if (!known)
                return r;
            continue;
        }
        Heading h{};
        if (!chunk_heading(&c, args, order, &h.hd_file[0], &h.hd_first[0],
                           &h.hd_last[0], "|"))
            return r;
        c.take("|");
        if (!chunk_heading(&c, args, order, &h.hd_file[1], &h.hd_first[1],
                           &h.hd_last[1], "["))
            return r;
        c.take("[");
        if (!c.number(&h.hd_tokens) || !c.take("]\n") || !c.take("\n"))
            return r;
        r.pr_headings.push_back(h);
    }
    r.pr_ok = true;
    return r;
}
