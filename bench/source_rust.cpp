// Generated Rust for the scanner benchmark of tokalike-rust: files with
// use declarations, attributes, structs, impl blocks of functions with
// let bindings, assignments, conditions, for and while loops, matches,
// calls, macro calls, references with lifetimes, strings (raw ones too),
// characters, numbers with suffixes, "//", "///" and "/* */" comments,
// indented by four blanks a level.  Deterministic for a seed.
#include "bench/bench_source.h"

#include <random>
#include <string>
#include <vector>

namespace {

struct RustGen {
    std::mt19937 rng;
    std::vector<std::string> names;  // identifiers, most frequent first
    std::vector<std::string> lines;  // the lines of the current file
    int depth;
    bool line_comments;  // "//" only where lines are short: it takes the
                         // rest of its line
};

unsigned below(RustGen& g, unsigned n) {
    return static_cast<unsigned>(g.rng() % n);
}

void make_names(RustGen& g) {
    static const char* const parts[] = {
        "item", "count", "total", "index", "buf", "n", "node", "next",
        "value", "key", "sum", "line", "pos", "max", "min", "list", "head",
        "tail", "size", "ok", "tmp", "err", "row", "col", "entry"};
    const unsigned n_parts = sizeof parts / sizeof parts[0];
    for (int k = 0; k < 400; ++k) {
        std::string name = parts[below(g, n_parts)];
        if (k >= 20) {
            std::string tail = parts[below(g, n_parts)];
            name += "_" + tail;
        }
        if (below(g, 6) == 0)
            name += std::to_string(below(g, 10));
        g.names.push_back(name);
    }
}

// Short names far more often than long ones, as in real code.
const std::string& name(RustGen& g) {
    unsigned r = below(g, 100);
    unsigned k = r < 60 ? below(g, 20) : r < 90 ? 20 + below(g, 80)
                                                 : 100 + below(g, 300);
    return g.names[k];
}

std::string type_name(RustGen& g) {
    static const char* const types[] = {"i32", "u64", "f64", "String",
                                        "bool", "Vec<String>",
                                        "HashMap<String, usize>", "&'a Node",
                                        "Option<usize>"};
    return types[below(g, 9)];
}

void emit(RustGen& g, const std::string& text) {
    g.lines.push_back(std::string(4 * static_cast<size_t>(g.depth), ' ') + text);
}

std::string operand(RustGen& g) {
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
        return below(g, 2) ? "1_000u32" : "2.5e-3f64";
    case 6:
        return "r#\"" + name(g) + " \"raw\"\"#";
    case 7:
        return name(g) + ".len()";
    default:
        return name(g);
    }
}

std::string expression(RustGen& g) {
    static const char* const ops[] = {" + ", " - ", " * ", " / ", " % ",
                                      " << ", " & "};
    std::string e = operand(g);
    for (unsigned k = below(g, 3); k > 0; --k)
        e += ops[below(g, 7)] + operand(g);
    return e;
}

std::string condition(RustGen& g) {
    static const char* const rel[] = {" == ", " != ", " < ", " > ", " <= ",
                                      " >= "};
    std::string c = name(g) + rel[below(g, 6)] + operand(g);
    if (below(g, 4) == 0)
        c = c + " && " + name(g) + ".is_some()";
    return c;
}

void comment(RustGen& g) {
    if (g.line_comments && below(g, 2) == 0)
        emit(g, "// " + name(g) + " must stay below " + name(g));
    else
        emit(g, "/* see " + name(g) + " /* and " + name(g) + " */ */");
}

void statement(RustGen& g, int room);

void block(RustGen& g, const std::string& head, int room) {
    emit(g, head + " {");
    ++g.depth;
    for (unsigned k = 1 + below(g, 4); k > 0; --k)
        statement(g, room - 1);
    --g.depth;
    emit(g, "}");
}

void statement(RustGen& g, int room) {
    unsigned r = below(g, 100);
    if (room <= 0 || r < 30) {
        emit(g, name(g) + " = " + expression(g) + ";");
    } else if (r < 42) {
        emit(g, std::string(below(g, 2) ? "let mut " : "let ") + name(g) + " = " +
                    expression(g) + ";");
    } else if (r < 48) {
        emit(g, "println!(\"" + name(g) + " is {}\", " + name(g) + ");");
    } else if (r < 54) {
        emit(g, name(g) + ".push(" + operand(g) + ");");
    } else if (r < 66) {
        block(g, "if " + condition(g), room);
        if (below(g, 3) == 0)
            block(g, "else", room);
    } else if (r < 74) {
        block(g, "for " + name(g) + " in 0.." + name(g) + ".len()", room);
    } else if (r < 80) {
        block(g, "while " + condition(g), room);
    } else if (r < 84) {
        emit(g, "let " + name(g) + " = " + name(g) + "(&" + name(g) + ")?;");
    } else if (r < 87) {
        emit(g, "match " + name(g) + " {");
        ++g.depth;
        emit(g, "Some(" + name(g) + ") => " + expression(g) + ",");
        emit(g, "None => " + operand(g) + ",");
        --g.depth;
        emit(g, "}");
    } else if (r < 90) {
        emit(g, "let " + name(g) + " = Node { " + name(g) + ": " + operand(g) + ", " +
                    name(g) + ": " + operand(g) + " };");
    } else if (r < 92) {
        emit(g, name(g) + ".iter().map(|" + name(g) + "| " + name(g) + " * 2).sum::<u64>();");
    } else {
        comment(g);
    }
}

void function(RustGen& g) {
    std::string doc = "The " + name(g) + " of every " + name(g) + ".";
    emit(g, g.line_comments ? "/// " + doc : "/** " + doc + " */");
    if (below(g, 3) == 0)
        emit(g, "#[inline]");
    emit(g, std::string(below(g, 2) ? "pub " : "") + "fn " + name(g) + "<'a>(&self, " +
                name(g) + ": " + type_name(g) + ", " + name(g) + ": " + type_name(g) +
                ") -> Result<" + type_name(g) + ", Error> {");
    ++g.depth;
    for (unsigned k = 2 + below(g, 4); k > 0; --k)
        statement(g, 3);
    emit(g, "Ok(" + expression(g) + ")");
    --g.depth;
    emit(g, "}");
    g.lines.push_back("");
}

// One file: its use declarations, a struct, then an impl block.
void rust_file(RustGen& g) {
    emit(g, "use std::collections::HashMap;");
    emit(g, "use std::io::{self, BufRead};");
    g.lines.push_back("");
    emit(g, "#[derive(Debug, Clone)]");
    emit(g, "pub struct Node {");
    ++g.depth;
    for (unsigned k = 1 + below(g, 4); k > 0; --k)
        emit(g, name(g) + ": " + type_name(g) + ",");
    --g.depth;
    emit(g, "}");
    g.lines.push_back("");
    emit(g, "impl Node {");
    ++g.depth;
    for (unsigned k = 2 + below(g, 5); k > 0; --k)
        function(g);
    --g.depth;
    emit(g, "}");
    g.lines.push_back("");
}

}  // namespace

const char* const bench_language = "Rust";

// Short lines hold one statement each; longer lines hold as many as fit,
// and 0 puts the whole file on one line.
std::string make_source(size_t target_bytes, size_t line_bytes,
                        uint32_t seed) {
    bool short_lines = line_bytes > 0 && line_bytes <= 200;
    RustGen g{std::mt19937(seed), {}, {}, 0, short_lines};
    make_names(g);
    std::string text;
    text.reserve(target_bytes + 4096);
    size_t column = 0;
    while (text.size() < target_bytes) {
        g.lines.clear();
        rust_file(g);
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
