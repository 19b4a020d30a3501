// Generated Kotlin for the scanner benchmark of tokalike-kotlin: files
// with a package line and imports, classes with modifiers, properties and
// documented, sometimes annotated functions, declarations, assignments,
// conditions, loops, calls, lambdas, strings with templates, character
// and number literals, "//" and "/** */" comments, indented by four
// blanks a level.  Deterministic for a seed.
#include "bench/bench_source.h"

#include <random>
#include <string>
#include <vector>

namespace {

struct KtGen {
    std::mt19937 rng;
    std::vector<std::string> names;  // identifiers, most frequent first
    std::vector<std::string> lines;  // the lines of the current class
    int depth;
    bool line_comments;  // "//" only where lines are short: it takes the
                         // rest of its line
};

unsigned below(KtGen& g, unsigned n) {
    return static_cast<unsigned>(g.rng() % n);
}

void make_names(KtGen& g) {
    static const char* const parts[] = {
        "item", "count", "total", "index", "buffer", "len", "node", "next",
        "value", "key", "sum", "line", "pos", "max", "min", "list", "head",
        "tail", "size", "flag", "temp", "result", "row", "col", "entry"};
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
const std::string& name(KtGen& g) {
    unsigned r = below(g, 100);
    unsigned k = r < 60 ? below(g, 20) : r < 90 ? 20 + below(g, 80)
                                                 : 100 + below(g, 300);
    return g.names[k];
}

std::string type_name(KtGen& g) {
    static const char* const types[] = {"Int", "Long", "Double", "String",
                                        "Boolean", "List<String>",
                                        "Map<String, Int>", "Char"};
    return types[below(g, 8)];
}

void emit(KtGen& g, const std::string& text) {
    g.lines.push_back(std::string(4 * g.depth, ' ') + text);
}

std::string operand(KtGen& g) {
    switch (below(g, 10)) {
    case 0:
        return std::to_string(below(g, 1000));
    case 1:
        return name(g) + "[" + name(g) + "]";
    case 2:
        return name(g) + "." + name(g) + "(" + name(g) + ")";
    case 3:
        return "\"" + name(g) + " \\\"is\\\" $" + name(g) + " ${" + name(g) + ".size}\"";
    case 4:
        return below(g, 2) ? "'x'" : "'\\n'";
    case 5:
        return below(g, 2) ? "1_000L" : "2.5e-3";
    case 6:
        return name(g) + "?.let { it + 1 } ?: 0";
    default:
        return name(g);
    }
}

std::string expression(KtGen& g) {
    static const char* const ops[] = {" + ", " - ", " * ", " / ", " % ",
                                      " << ", " & "};
    std::string e = operand(g);
    for (unsigned k = below(g, 3); k > 0; --k)
        e += ops[below(g, 7)] + operand(g);
    return e;
}

std::string condition(KtGen& g) {
    static const char* const rel[] = {" == ", " != ", " < ", " > ", " <= ",
                                      " >= "};
    std::string c = name(g) + rel[below(g, 6)] + operand(g);
    if (below(g, 4) == 0)
        c = "(" + c + ") && " + name(g) + " != null";
    return c;
}

void comment(KtGen& g) {
    if (g.line_comments && below(g, 2) == 0)
        emit(g, "// " + name(g) + " must stay below " + name(g));
    else
        emit(g, "/* see " + name(g) + " */");
}

void statement(KtGen& g, int room);

void block(KtGen& g, const std::string& head, int room) {
    emit(g, head + " {");
    ++g.depth;
    for (unsigned k = 1 + below(g, 4); k > 0; --k)
        statement(g, room - 1);
    --g.depth;
    emit(g, "}");
}

void statement(KtGen& g, int room) {
    unsigned r = below(g, 100);
    if (room <= 0 || r < 35) {
        emit(g, name(g) + " = " + expression(g));
    } else if (r < 45) {
        emit(g, std::string(below(g, 2) ? "val " : "var ") + name(g) + ": " + type_name(g) +
                    " = " + expression(g));
    } else if (r < 52) {
        emit(g, "println(\"" + name(g) + " is $" + name(g) + "\")");
    } else if (r < 58) {
        emit(g, name(g) + "." + name(g) + "(" + name(g) + ", " + operand(g) + ")");
    } else if (r < 70) {
        block(g, "if (" + condition(g) + ")", room);
        if (below(g, 3) == 0)
            block(g, "else", room);
    } else if (r < 80) {
        block(g, "for (" + name(g) + " in 0 until " + name(g) + ".size)", room);
    } else if (r < 86) {
        block(g, "while (" + condition(g) + ")", room);
    } else if (r < 89) {
        emit(g, name(g) + ".forEach { " + name(g) + " -> " + name(g) + ".add(" +
                    name(g) + ") }");
    } else if (r < 91) {
        emit(g, "return " + expression(g));
    } else if (r < 93) {
        block(g, "try", room);
        block(g, "catch (" + name(g) + ": IllegalStateException)", room);
    } else {
        comment(g);
    }
}

void method(KtGen& g) {
    emit(g, "/**");
    emit(g, " * The " + name(g) + " of every " + name(g) + " in the " +
                name(g) + ".");
    emit(g, " */");
    if (below(g, 3) == 0)
        emit(g, "@Suppress(\"unused\")");
    block(g, std::string(below(g, 2) ? "override fun " : "private fun ") +
                 name(g) + "(" + name(g) + ": " + type_name(g) + ", " +
                 name(g) + ": " + type_name(g) + "): " + type_name(g),
          3);
    g.lines.push_back("");
}

// One class: its imports, fields, then methods.
void kt_class(KtGen& g) {
    emit(g, "package org.example." + name(g));
    emit(g, "import kotlin.math.max");
    emit(g, "import java.util.Locale");
    g.lines.push_back("");
    emit(g, std::string(below(g, 2) ? "open " : "data ") + "class " + name(g) + " : " +
                name(g) + "() {");
    ++g.depth;
    for (unsigned k = 1 + below(g, 4); k > 0; --k)
        emit(g, "private val " + name(g) + ": " + type_name(g) + " = " + operand(g));
    g.lines.push_back("");
    for (unsigned k = 2 + below(g, 5); k > 0; --k)
        method(g);
    --g.depth;
    emit(g, "}");
    g.lines.push_back("");
}

}  // namespace

const char* const bench_language = "Kotlin";

// Short lines hold one statement each; longer lines hold as many as fit,
// and 0 puts the whole file on one line.
std::string make_source(size_t target_bytes, size_t line_bytes,
                        uint32_t seed) {
    bool short_lines = line_bytes > 0 && line_bytes <= 200;
    KtGen g{std::mt19937(seed), {}, {}, 0, short_lines};
    make_names(g);
    std::string text;
    text.reserve(target_bytes + 4096);
    size_t column = 0;
    while (text.size() < target_bytes) {
        g.lines.clear();
        kt_class(g);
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
