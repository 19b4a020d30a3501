// What the batch knows of the programs: their option rules, the command
// lines of its runs, the token display and the report headings.
//
// The display shows, per file, "File NAME:nl_cnt, tk_cnt, fs_pos: tokens",
// then for every line a header "N,T,P:" followed by two characters per
// token, and a newline.  No token's two characters hold a newline, so a
// line's tokens are everything up to the next newline.  The token count
// in the headers is 16 bits wide and wraps; the tokens are counted here.
//
// The report of a run begins with a progress line per argument
// ("File NAME: 120 tokens", "File /: separator") and "Total: N tokens",
// then an empty line; pass 2 may name a changed file; each run is then
// one heading line and an empty line.
#include "batch/programs/program_io.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

std::string pass_name(const std::string& name) {
    return !name.empty() && name[0] == '-' ? "./" + name : name;
}

// A command's first words: the program and the option words.
static std::vector<std::string> program_with(const std::string& program,
                                             const ProgramOptions& options) {
    std::vector<std::string> cmd{program};
    std::vector<std::string> words = program_option_words(options);
    cmd.insert(cmd.end(), words.begin(), words.end());
    return cmd;
}

std::vector<std::string> display_command(const std::string& program,
                                         const ProgramOptions& options,
                                         const std::vector<std::string>& names) {
    std::vector<std::string> cmd = program_with(program, options);
    cmd.push_back("--");
    cmd.insert(cmd.end(), names.begin(), names.end());
    return cmd;
}

std::vector<std::string> run_command(const std::string& program,
                                     const ProgramOptions& options,
                                     bool new_old_only, const std::vector<std::string>& args) {
    std::vector<std::string> cmd = program_with(program, options);
    cmd.push_back("-e");
    cmd.push_back("-n");
    cmd.push_back(new_old_only ? "-S" : "-s");
    cmd.insert(cmd.end(), args.begin(), args.end());
    return cmd;
}

std::string spans_program_name(const std::string& program) {
    return program + "-spans";
}

std::vector<std::string> spans_command(const std::string& spans_program,
                                       const ProgramOptions& options,
                                       const std::vector<std::string>& names) {
    std::vector<std::string> cmd = program_with(spans_program, options);
    cmd.insert(cmd.end(), names.begin(), names.end());
    return cmd;
}

namespace {

// The decimal number at line[*pos], up to the next blank or the end;
// false for anything else.  A leading "-" only when negative is allowed.
bool read_field(const std::string& line, size_t* pos, int64_t* value, bool negative = false) {
    size_t at = *pos;
    bool minus = negative && at < line.size() && line[at] == '-';
    if (minus)
        ++at;
    size_t digits = at;
    int64_t v = 0;
    while (at < line.size() && line[at] >= '0' && line[at] <= '9' && at - digits < 12)
        v = v * 10 + (line[at++] - '0');
    if (at == digits || (at < line.size() && line[at] != ' '))
        return false;
    *value = minus ? -v : v;
    *pos = at < line.size() ? at + 1 : at;
    return true;
}

// One token line: "L O N T C".
bool read_place(const std::string& line, TokenPlace* place) {
    size_t pos = 0;
    int64_t l, o, n, t;
    if (!read_field(line, &pos, &l) || !read_field(line, &pos, &o, true) ||
        !read_field(line, &pos, &n) || !read_field(line, &pos, &t) || pos + 1 != line.size())
        return false;
    char kind = line[pos];
    if (l < 1 || l > UINT32_MAX || o < -1 || o > INT32_MAX || n > UINT32_MAX || t < 1 ||
        t > 254 || (o < 0 && n != 0) || (kind != 'n' && kind != 'l' && kind != '-'))
        return false;
    *place = TokenPlace{static_cast<uint32_t>(l), static_cast<int32_t>(o),
                        static_cast<uint32_t>(n), static_cast<uint8_t>(t), kind};
    return true;
}

}  // namespace

bool parse_spans(const std::string& out, size_t count, std::vector<FilePlaces>* files) {
    files->assign(count, FilePlaces{{}, false});
    size_t pos = 0;
    auto next_line = [&](std::string* line) {
        size_t end = out.find('\n', pos);
        if (end == std::string::npos)
            return false;
        line->assign(out, pos, end - pos);
        pos = end + 1;
        return true;
    };
    std::string line;
    for (size_t k = 0; k < count; ++k) {
        std::string head = "file " + std::to_string(k + 1);
        if (!next_line(&line))
            return false;
        if (line == head + " cannot open")
            continue;
        if (line != head)
            return false;
        FilePlaces& f = (*files)[k];
        std::string end = "end " + std::to_string(k + 1) + " ";
        for (;;) {
            if (!next_line(&line))
                return false;
            if (line.rfind(end, 0) == 0) {
                if (line != end + std::to_string(f.fp_tokens.size()))
                    return false;
                break;
            }
            TokenPlace place;
            if (!read_place(line, &place))
                return false;
            f.fp_tokens.push_back(place);
        }
        f.fp_read = true;
    }
    return pos == out.size();
}

static bool starts_at(const std::string& s, size_t pos, const std::string& text) {
    return s.compare(pos, text.size(), text) == 0;
}

void line_tokens(const FileTokens& f, uint32_t first, uint32_t last, uint32_t* from,
                 uint32_t* to) {
    uint32_t size = static_cast<uint32_t>(f.ft_tokens.size());
    auto start = [&](uint32_t line) {
        return line >= 1 && line <= f.ft_line_start.size() ? f.ft_line_start[line - 1] : size;
    };
    *from = start(first);
    *to = last < f.ft_line_start.size() ? f.ft_line_start[last] : size;
    if (*to < *from)
        *to = *from;
}

bool parse_display(const std::string& out, const std::vector<std::string>& names,
                   std::vector<FileTokens>* files) {
    size_t pos = 0;
    files->assign(names.size(), FileTokens{{}, 0, false, false, {}});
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
            f.ft_line_start.push_back(static_cast<uint32_t>(f.ft_tokens.size()));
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


namespace {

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
        Cursor t = *c;
        uint32_t a = 0, b = 0;
        if (t.take(args[k]) && t.take(": line ") && t.number(&a) && t.take("-") &&
            t.number(&b) && a <= 65535 && b <= 65535) {
            Cursor after = t;
            after.blanks();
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
        uint32_t tokens = 0;
        if (c.take(">>>cannot open<<< ")) {
            r.pr_problems.push_back(a + ": its run could not open it");
            r.pr_pass_tokens.push_back(-1);
        } else if (a == "/") {
            r.pr_pass_tokens.push_back(-1);
        } else if (c.number(&tokens) && c.take(" token")) {
            r.pr_pass_tokens.push_back(tokens);
        } else {
            return r;
        }
        if (!c.skip_line())
            return r;
    }
    if (!c.take("Total: ") || !c.skip_line() || !c.take("\n"))
        return r;
    std::vector<int> order;
    for (size_t k = 0; k < args.size(); ++k)
        if (args[k] != "/")
            order.push_back(static_cast<int>(k));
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
                    if (!known && c.take(args[k] + what)) {
                        std::string w = what;
                        r.pr_problems.push_back(args[k] + ":" + w.substr(0, w.size() - 1) +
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
