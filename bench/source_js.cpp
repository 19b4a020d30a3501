// Generated JavaScript and TypeScript for the scanner benchmark of
// tokalike-js: modules with import lines, classes with typed fields and
// methods, functions, declarations, assignments, conditions, loops, calls,
// arrow functions, template literals with code inside, regular
// expressions beside divisions, JSX elements with text and expressions,
// strings and numbers, "//" and "/** */" comments, indented by two blanks
// a level.  Deterministic for a seed.
#include "bench/bench_source.h"

#include <random>
#include <string>
#include <vector>

namespace {

struct JsGen {
    std::mt19937 rng;
    std::vector<std::string> names;  // identifiers, most frequent first
    std::vector<std::string> lines;  // the lines of the current class
    int depth;
    bool line_comments;  // "//" only where lines are short: it takes the
                         // rest of its line
};

unsigned below(JsGen& g, unsigned n) {
    return static_cast<unsigned>(g.rng() % n);
}

void make_names(JsGen& g) {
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
const std::string& name(JsGen& g) {
    unsigned r = below(g, 100);
    unsigned k = r < 60 ? below(g, 20) : r < 90 ? 20 + below(g, 80)
                                                 : 100 + below(g, 300);
    return g.names[k];
}

std::string type_name(JsGen& g) {
    static const char* const types[] = {"number", "string", "boolean", "Item[]",
                                        "Map<string, number>", "unknown"};
    return types[below(g, 6)];
}

void emit(JsGen& g, const std::string& text) {
    g.lines.push_back(std::string(2 * g.depth, ' ') + text);
}

std::string operand(JsGen& g) {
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
        return below(g, 2) ? "'x'" : "`" + name(g) + ": ${" + name(g) + ".length}`";
    case 5:
        return below(g, 2) ? "1_000n" : "2.5e-3";
    case 6:
        return "this." + name(g);
    default:
        return name(g);
    }
}

std::string expression(JsGen& g) {
    static const char* const ops[] = {" + ", " - ", " * ", " / ", " % ",
                                      " << ", " & ", " ?? "};
    std::string e = operand(g);
    for (unsigned k = below(g, 3); k > 0; --k)
        e += ops[below(g, 8)] + operand(g);
    return e;
}

std::string condition(JsGen& g) {
    static const char* const rel[] = {" === ", " !== ", " < ", " > ", " <= ",
                                      " >= "};
    std::string c = name(g) + rel[below(g, 6)] + operand(g);
    if (below(g, 4) == 0)
        c = "(" + c + ") && " + name(g) + " != null";
    else if (below(g, 6) == 0)
        c = "/^[a-z][\\w-]*$/i.test(" + name(g) + ")";
    return c;
}

void comment(JsGen& g) {
    if (g.line_comments && below(g, 2) == 0)
        emit(g, "// " + name(g) + " must stay below " + name(g));
    else
        emit(g, "/* see " + name(g) + " */");
}

void statement(JsGen& g, int room);

void block(JsGen& g, const std::string& head, int room) {
    emit(g, head + " {");
    ++g.depth;
    for (unsigned k = 1 + below(g, 4); k > 0; --k)
        statement(g, room - 1);
    --g.depth;
    emit(g, "}");
}

void statement(JsGen& g, int room) {
    unsigned r = below(g, 100);
    if (room <= 0 || r < 33) {
        emit(g, name(g) + " = " + expression(g) + ";");
    } else if (r < 43) {
        emit(g, std::string(below(g, 2) ? "const " : "let ") + name(g) + ": " +
                    type_name(g) + " = " + expression(g) + ";");
    } else if (r < 49) {
        emit(g, "console.log(`" + name(g) + " is ${" + name(g) + " / 2}`);");
    } else if (r < 54) {
        emit(g, name(g) + "." + name(g) + "(" + name(g) + ", " + operand(g) + ");");
    } else if (r < 66) {
        block(g, "if (" + condition(g) + ")", room);
        if (below(g, 3) == 0)
            block(g, "else", room);
    } else if (r < 75) {
        block(g, "for (let " + name(g) + " = 0; " + name(g) + " < " + name(g) +
                     ".length; " + name(g) + "++)", room);
    } else if (r < 80) {
        block(g, "while (" + condition(g) + ")", room);
    } else if (r < 84) {
        emit(g, name(g) + ".forEach((" + name(g) + ") => " + name(g) + ".push(" +
                    name(g) + ".replace(/\\s+/g, ' ')));");
    } else if (r < 87) {
        emit(g, "return " + expression(g) + ";");
    } else if (r < 90) {
        emit(g, "const " + name(g) + " = <li key={" + name(g) + "} className=\"" +
                    name(g) + "\">Total {" + name(g) + "} of {" + name(g) + "}</li>;");
    } else if (r < 92) {
        block(g, "try", room);
        block(g, "catch (" + name(g) + ")", room);
    } else {
        comment(g);
    }
}

void method(JsGen& g) {
    emit(g, "/**");
    emit(g, " * The " + name(g) + " of every " + name(g) + " in the " +
                name(g) + ".");
    emit(g, " */");
    block(g, std::string(below(g, 2) ? "public " : "private async ") + name(g) + "(" +
                 name(g) + ": " + type_name(g) + ", " + name(g) + "?: " + type_name(g) +
                 "): " + type_name(g),
          3);
    g.lines.push_back("");
}

// One module: its imports, a class with fields and methods, a function.
void js_module(JsGen& g) {
    emit(g, "import { " + name(g) + ", " + name(g) + " } from './" + name(g) + "';");
    emit(g, "import * as " + name(g) + " from \"" + name(g) + "\";");
    g.lines.push_back("");
    emit(g, "export class " + name(g) + " extends " + name(g) + " {");
    ++g.depth;
    for (unsigned k = 1 + below(g, 4); k > 0; --k)
        emit(g, "private readonly " + name(g) + ": " + type_name(g) + " = " +
                    operand(g) + ";");
    g.lines.push_back("");
    for (unsigned k = 2 + below(g, 4); k > 0; --k)
        method(g);
    --g.depth;
    emit(g, "}");
    g.lines.push_back("");
    block(g, "export function " + name(g) + "(" + name(g) + ", ..." + name(g) + ")", 3);
    g.lines.push_back("");
}

}  // namespace

const char* const bench_language = "JavaScript/TypeScript";

// Short lines hold one statement each; longer lines hold as many as fit,
// and 0 puts the whole file on one line.
std::string make_source(size_t target_bytes, size_t line_bytes,
                        uint32_t seed) {
    bool short_lines = line_bytes > 0 && line_bytes <= 200;
    JsGen g{std::mt19937(seed), {}, {}, 0, short_lines};
    make_names(g);
    std::string text;
    text.reserve(target_bytes + 4096);
    size_t column = 0;
    while (text.size() < target_bytes) {
        g.lines.clear();
        js_module(g);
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
