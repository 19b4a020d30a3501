// Generated Go for the scanner benchmark of tokalike-go: files with a
// package clause and an import block, struct types, functions and
// methods with short variable declarations, assignments, conditions,
// for and range loops, switches, calls, composite literals, interpreted
// and raw strings, runes, numbers of several forms, doc comments of a
// few "//" lines and "/* */" comments, indented by a tab a level.
// Deterministic for a seed.
#include "bench/bench_source.h"

#include <random>
#include <string>
#include <vector>

namespace {

struct GoGen {
    std::mt19937 rng;
    std::vector<std::string> names;  // identifiers, most frequent first
    std::vector<std::string> lines;  // the lines of the current file
    int depth;
    bool line_comments;  // "//" only where lines are short: it takes the
                         // rest of its line
};

unsigned below(GoGen& g, unsigned n) {
    return static_cast<unsigned>(g.rng() % n);
}

void make_names(GoGen& g) {
    static const char* const parts[] = {
        "item", "count", "total", "index", "buf", "n", "node", "next",
        "value", "key", "sum", "line", "pos", "max", "min", "list", "head",
        "tail", "size", "ok", "tmp", "err", "row", "col", "entry"};
    const unsigned n_parts = sizeof parts / sizeof parts[0];
    for (int k = 0; k < 400; ++k) {
        std::string name = parts[below(g, n_parts)];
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
const std::string& name(GoGen& g) {
    unsigned r = below(g, 100);
    unsigned k = r < 60 ? below(g, 20) : r < 90 ? 20 + below(g, 80)
                                                 : 100 + below(g, 300);
    return g.names[k];
}

std::string type_name(GoGen& g) {
    static const char* const types[] = {"int", "int64", "float64", "string",
                                        "bool", "[]string",
                                        "map[string]int", "*Node", "error"};
    return types[below(g, 9)];
}

void emit(GoGen& g, const std::string& text) {
    g.lines.push_back(std::string(static_cast<size_t>(g.depth), '\t') + text);
}

std::string operand(GoGen& g) {
    switch (below(g, 10)) {
    case 0:
        return std::to_string(below(g, 1000));
    case 1:
        return name(g) + "[" + name(g) + "]";
    case 2:
        return name(g) + "." + name(g) + "(" + name(g) + ")";
    case 3:
        return "\"" + name(g) + " \\\"is\\\" \"";
    case 4:
        return below(g, 2) ? "'x'" : "'\\n'";
    case 5:
        return below(g, 2) ? "1_000" : "2.5e-3";
    case 6:
        return "`" + name(g) + " raw`";
    case 7:
        return "len(" + name(g) + ")";
    default:
        return name(g);
    }
}

std::string expression(GoGen& g) {
    static const char* const ops[] = {" + ", " - ", " * ", " / ", " % ",
                                      " << ", " & "};
    std::string e = operand(g);
    for (unsigned k = below(g, 3); k > 0; --k)
        e += ops[below(g, 7)] + operand(g);
    return e;
}

std::string condition(GoGen& g) {
    static const char* const rel[] = {" == ", " != ", " < ", " > ", " <= ",
                                      " >= "};
    std::string c = name(g) + rel[below(g, 6)] + operand(g);
    if (below(g, 4) == 0)
        c = c + " && " + name(g) + " != nil";
    return c;
}

void comment(GoGen& g) {
    if (g.line_comments && below(g, 2) == 0)
        emit(g, "// " + name(g) + " must stay below " + name(g));
    else
        emit(g, "/* see " + name(g) + " */");
}

void statement(GoGen& g, int room);

void block(GoGen& g, const std::string& head, int room) {
    emit(g, head + " {");
    ++g.depth;
    for (unsigned k = 1 + below(g, 4); k > 0; --k)
        statement(g, room - 1);
    --g.depth;
    emit(g, "}");
}

void statement(GoGen& g, int room) {
    unsigned r = below(g, 100);
    if (room <= 0 || r < 30) {
        emit(g, name(g) + " = " + expression(g));
    } else if (r < 42) {
        emit(g, name(g) + " := " + expression(g));
    } else if (r < 48) {
        emit(g, "fmt.Printf(\"" + name(g) + " is %d\\n\", " + name(g) + ")");
    } else if (r < 54) {
        emit(g, name(g) + " = append(" + name(g) + ", " + operand(g) + ")");
    } else if (r < 66) {
        block(g, "if " + condition(g), room);
        if (below(g, 3) == 0)
            block(g, "else", room);
    } else if (r < 74) {
        block(g, "for " + name(g) + " := 0; " + name(g) + " < len(" + name(g) +
                     "); " + name(g) + "++", room);
    } else if (r < 80) {
        block(g, "for _, " + name(g) + " := range " + name(g), room);
    } else if (r < 84) {
        emit(g, "if err := " + name(g) + "(" + name(g) + "); err != nil {");
        ++g.depth;
        emit(g, "return fmt.Errorf(\"" + name(g) + ": %w\", err)");
        --g.depth;
        emit(g, "}");
    } else if (r < 87) {
        emit(g, "switch " + name(g) + " {");
        emit(g, "case " + operand(g) + ", " + operand(g) + ":");
        ++g.depth;
        statement(g, room - 1);
        --g.depth;
        emit(g, "default:");
        ++g.depth;
        statement(g, room - 1);
        --g.depth;
        emit(g, "}");
    } else if (r < 90) {
        emit(g, name(g) + " := &Node{" + name(g) + ": " + operand(g) + ", " +
                    name(g) + ": " + operand(g) + "}");
    } else if (r < 92) {
        emit(g, "defer " + name(g) + ".Close()");
    } else {
        comment(g);
    }
}

void function(GoGen& g) {
    // A doc comment of a few lines, as gofmt'd code has before most
    // functions: a third of the standard library's bytes are comments.
    for (unsigned k = 1 + below(g, 4); k > 0; --k) {
        std::string doc = name(g) + " gives the " + name(g) + " of every " + name(g) +
                          " that the " + name(g) + " holds, or " + name(g) + ".";
        emit(g, g.line_comments ? "// " + doc : "/* " + doc + " */");
    }
    std::string receiver = below(g, 2) ? "(" + name(g) + " *Node) " : "";
    emit(g, "func " + receiver + name(g) + "(" + name(g) + " " + type_name(g) +
                ", " + name(g) + " " + type_name(g) + ") (" + type_name(g) +
                ", error) {");
    ++g.depth;
    for (unsigned k = 2 + below(g, 4); k > 0; --k)
        statement(g, 3);
    emit(g, "return " + expression(g) + ", nil");
    --g.depth;
    emit(g, "}");
    g.lines.push_back("");
}

// One file: its package clause and imports, a type, then functions.
void go_file(GoGen& g) {
    emit(g, "package " + name(g));
    g.lines.push_back("");
    emit(g, "import (");
    emit(g, "\t\"fmt\"");
    emit(g, "\t\"strings\"");
    emit(g, ")");
    g.lines.push_back("");
    emit(g, "type Node struct {");
    ++g.depth;
    for (unsigned k = 1 + below(g, 4); k > 0; --k)
        emit(g, name(g) + " " + type_name(g));
    --g.depth;
    emit(g, "}");
    g.lines.push_back("");
    for (unsigned k = 2 + below(g, 5); k > 0; --k)
        function(g);
}

}  // namespace

const char* const bench_language = "Go";

// Short lines hold one statement each; longer lines hold as many as fit,
// and 0 puts the whole file on one line.
std::string make_source(size_t target_bytes, size_t line_bytes,
                        uint32_t seed) {
    bool short_lines = line_bytes > 0 && line_bytes <= 200;
    GoGen g{std::mt19937(seed), {}, {}, 0, short_lines};
    make_names(g);
    std::string text;
    text.reserve(target_bytes + 4096);
    size_t column = 0;
    while (text.size() < target_bytes) {
        g.lines.clear();
        go_file(g);
        for (const std::string& line : g.lines) {
            if (short_lines) {
                text += line;
                text += '\n';
                continue;
            }
            if (line.empty())
                continue;
            if (column > 0 && line_bytes > 0 &&
                column + 1 + line.size() > line_bytes) {
                text += '\n';
                column = 0;
            }
            if (column > 0) {
                text += "; ";
                column += 2;
            }
            text += line;
            column += line.size();
        }
    }
    text += '\n';
    return text;
}
