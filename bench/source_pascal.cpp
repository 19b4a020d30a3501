// Generated Pascal for the scanner benchmark of tokalike-pascal: units of
// routines with declarations, assignments, conditions, loops, calls,
// string and number literals, both comment forms and "#" lines, indented
// by two blanks a level, keywords now and then in capitals.
// Deterministic for a seed.
#include "bench/bench_source.h"

#include <random>
#include <string>
#include <vector>

namespace {

// Produces Pascal-like source text of a requested size from a seed. make_source() fills the name
// list once, then has unit() write one unit after another into the line buffer, and copies those
// lines to the result either one by one or joined into long ones. The functions in between share
// one PascalGen with the random generator, the names and the indentation, so a draw in one of them
// shifts what the later ones produce. Nesting is bounded by a room value that block() and
// statement() hand down.
struct PascalGen {
    std::mt19937 rng;
    std::vector<std::string> names;  // identifiers, most frequent first
    std::vector<std::string> lines;  // the statements of the current unit
    // Indentation level, separate from the nesting limit. Raises and lowerings are paired, so a
    // unit starts and ends at 0; a negative level would turn into a huge blank count in emit().
    int depth;
};

unsigned below(PascalGen& g, unsigned n) {
    // n must not be 0. A call takes one number from the generator, so adding or removing a draw
    // changes all text after it for the same seed.
    return static_cast<unsigned>(g.rng() % n);
}

void make_names(PascalGen& g) {
    static const char* const parts[] = {
        "item", "count", "total", "index", "buf", "len", "node", "next",
        "value", "key", "sum", "line", "pos", "max", "min", "list", "head",
        "tail", "size", "flag", "temp", "result", "row", "col", "char"};
    const unsigned n_parts = sizeof parts / sizeof parts[0];
    for (int k = 0; k < 400; ++k) {
        std::string name = parts[below(g, n_parts)];
        // The first 20 names stay single parts such as count, later ones join two, as in
        // countItem. name() relies on this order to draw the short ones most.
        if (k >= 20) {
            std::string tail = parts[below(g, n_parts)];
            tail[0] = static_cast<char>(tail[0] - 'a' + 'A');
            name += tail;
        }
        if (below(g, 6) == 0)
            name += std::to_string(below(g, 10));
        g.names.push_back(name);
    }
}

// Short names far more often than long ones, as in real code.
const std::string& name(PascalGen& g) {
    unsigned r = below(g, 100);
    // Three bands: 60% of the draws fall on names 0 to 19, 30% on 20 to 99 and 10% on 100 to 399.
    // The highest index is 399, so make_names() must have run first and must keep adding 400
    // names.
    unsigned k = r < 60 ? below(g, 20) : r < 90 ? 20 + below(g, 80)
                                                 : 100 + below(g, 300);
    return g.names[k];
}

// A keyword, in capitals one time in eight.
std::string kw(PascalGen& g, const char* word) {
    std::string w = word;
    // The shift to capitals works only for the letters a to z, so word must be a plain lower-case
    // keyword.
    if (below(g, 8) == 0)
        for (char& c : w)
            c = static_cast<char>(c - 'a' + 'A');
    return w;
}

void emit(PascalGen& g, const std::string& text) {
    g.lines.push_back(std::string(2 * g.depth, ' ') + text);
}

std::string operand(PascalGen& g) {
    switch (below(g, 6)) {
    case 0:
        return std::to_string(below(g, 1000));
    case 1:
        return name(g) + "[" + name(g) + "]";
    case 2:
        return name(g) + "(" + name(g) + ")";
    // Draws 3, 4 and 5 end here, so half of the operands are plain names.
    default:
        return name(g);
    }
}

std::string expression(PascalGen& g) {
    static const char* const ops[] = {" + ", " - ", " * ", " div ", " mod "};
    std::string e = operand(g);
    for (unsigned k = below(g, 3); k > 0; --k)
        e += ops[below(g, 5)] + operand(g);
    return e;
}

std::string condition(PascalGen& g) {
    static const char* const rel[] = {" = ", " <> ", " < ", " > ", " <= ",
                                      " >= "};
    std::string c = name(g) + rel[below(g, 6)] + operand(g);
    // The first comparison needs its parentheses because "and" binds tighter than "<" or "=" in
    // Pascal.
    if (below(g, 4) == 0)
        c = "(" + c + ") " + kw(g, "and") + " (" + name(g) + " > 0)";
    return c;
}

void statement(PascalGen& g, int room);

void block(PascalGen& g, int room) {
    emit(g, kw(g, "begin"));
    ++g.depth;
    for (unsigned k = 1 + below(g, 4); k > 0; --k)
        statement(g, room - 1);
    --g.depth;
    emit(g, kw(g, "end") + ";");
}

void statement(PascalGen& g, int room) {
    unsigned r = below(g, 100);
    // With no room left only assignments are written, which ends the recursion. routine() starts
    // with block(g, 3), so its statements have room 2, those one level in have 1 and those two
    // levels in have 0: compound statements nest at most two deep.
    if (room <= 0 || r < 45) {
        emit(g, name(g) + " := " + expression(g) + ";");
    } else if (r < 55) {
        emit(g, "writeln('" + name(g) + " is ', " + name(g) + ");");
    } else if (r < 62) {
        emit(g, name(g) + "(" + name(g) + ", " + operand(g) + ");");
    } else if (r < 75) {
        emit(g, kw(g, "if") + " " + condition(g) + " " + kw(g, "then"));
        ++g.depth;
        statement(g, room - 1);
        --g.depth;
        if (below(g, 3) == 0) {
            emit(g, kw(g, "else"));
            ++g.depth;
            statement(g, room - 1);
            --g.depth;
        }
    } else if (r < 85) {
        emit(g, kw(g, "for") + " " + name(g) + " := 1 " + kw(g, "to") + " " +
                    name(g) + " " + kw(g, "do"));
        // Room is passed on unchanged because block() takes one off itself, so a loop body costs
        // the same as a branch of an "if".
        block(g, room);
    } else if (r < 92) {
        emit(g, kw(g, "while") + " " + condition(g) + " " + kw(g, "do"));
        block(g, room);
    } else if (r < 96) {
        emit(g, "{ " + name(g) + " must stay below " + name(g) + " }");
    } else {
        emit(g, "(* see " + name(g) + " *) " + name(g) + " := nil;");
    }
}

void routine(PascalGen& g) {
    if (below(g, 2) == 0)
        emit(g, kw(g, "function") + " " + name(g) + "(" + name(g) + ": " +
                    "integer; " + name(g) + ": char): integer;");
    else
        emit(g, kw(g, "procedure") + " " + name(g) + "(" + kw(g, "var") +
                    " " + name(g) + ": " + name(g) + ");");
    emit(g, "{ " + name(g) + " of every " + name(g) + " in the " + name(g) +
                " }");
    emit(g, kw(g, "var"));
    ++g.depth;
    for (unsigned k = 1 + below(g, 3); k > 0; --k)
        emit(g, name(g) + ", " + name(g) + ": " +
                    (below(g, 3) == 0 ? "array [1..64] of char;" : "integer;"));
    --g.depth;
    block(g, 3);
    g.lines.push_back("");
}

// One unit: "#" lines at its head (only where lines are short: an include
// line takes the rest of its line), a type, then routines.
void unit(PascalGen& g, bool short_lines) {
    if (short_lines) {
        emit(g, "#include \"" + name(g) + ".h\"");
        emit(g, "#define " + name(g) + " " + std::to_string(below(g, 99)));
        emit(g, "#ifdef " + name(g));
        emit(g, "#endif");
    }
    emit(g, kw(g, "type"));
    ++g.depth;
    emit(g, name(g) + " = " + kw(g, "record"));
    ++g.depth;
    emit(g, name(g) + ": integer;");
    emit(g, name(g) + ": " + kw(g, "packed") + " " + kw(g, "array") +
                " [0..15] of char;");
    --g.depth;
    emit(g, kw(g, "end") + ";");
    --g.depth;
    g.lines.push_back("");
    for (unsigned k = 2 + below(g, 5); k > 0; --k)
        routine(g);
}

}  // namespace

const char* const bench_language = "Pascal";

// Short lines hold one statement each (none is longer than about 72
// bytes); longer lines hold as many statements as fit, and 0 puts the
// whole file on one line.
std::string make_source(size_t target_bytes, size_t line_bytes,
                        uint32_t seed) {
    PascalGen g{std::mt19937(seed), {}, {}, 0};
    make_names(g);
    // 0 counts as long here: both 0 and values above 200 take the joining path below.
    bool short_lines = line_bytes > 0 && line_bytes <= 200;
    std::string text;
    text.reserve(target_bytes + 4096);
    size_t column = 0;
    while (text.size() < target_bytes) {
        g.lines.clear();
        unit(g, short_lines);
        for (const std::string& line : g.lines) {
            if (short_lines) {
                text += line;
                text += '\n';
                continue;
            }
            // The empty lines between routines only matter in the short layout; joined, they would
            // add stray blanks.
            if (line.empty())
                continue;
            // The 1 is the joining blank. With line_bytes 1000 and column 980, a line of 19 bytes
            // still fits (1000), one of 20 starts a new line. column outlives the unit, so the
            // next unit continues on the same line.
            if (column > 0 && line_bytes > 0 &&
                column + 1 + line.size() > line_bytes) {
                text += '\n';
                column = 0;
            }
            if (column > 0) {
                text += ' ';
                ++column;
            }
            text += line;
            column += line.size();
        }
    }
    text += '\n';
    return text;
}
