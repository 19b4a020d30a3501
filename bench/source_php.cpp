// Generated PHP for the scanner benchmark of tokalike-php: files with a
// namespace and use lines, classes with properties and documented,
// sometimes attributed methods, assignments, conditions, loops (foreach
// too), calls, closures, single- and double-quoted strings with "{$...}"
// parts, heredoc, numbers, "//", "#" and "/** */" comments, indented by
// four blanks a level, and a page of text around the code.
// Deterministic for a seed.
#include "bench/bench_source.h"

#include <random>
#include <string>
#include <vector>

namespace {

struct PhpGen {
    std::mt19937 rng;
    std::vector<std::string> names;  // identifiers, most frequent first
    std::vector<std::string> lines;  // the lines of the current class
    int depth;
    bool line_comments;  // "//" only where lines are short: it takes the
                         // rest of its line
};

unsigned below(PhpGen& g, unsigned n) {
    return static_cast<unsigned>(g.rng() % n);
}

void make_names(PhpGen& g) {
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
const std::string& name(PhpGen& g) {
    unsigned r = below(g, 100);
    unsigned k = r < 60 ? below(g, 20) : r < 90 ? 20 + below(g, 80)
                                                 : 100 + below(g, 300);
    return g.names[k];
}

std::string type_name(PhpGen& g) {
    static const char* const types[] = {"int", "float", "string", "bool",
                                        "array", "?int", "Item", "self"};
    return types[below(g, 8)];
}

std::string var(PhpGen& g) { return "$" + name(g); }

void emit(PhpGen& g, const std::string& text) {
    g.lines.push_back(std::string(4 * g.depth, ' ') + text);
}

std::string operand(PhpGen& g) {
    switch (below(g, 9)) {
    case 0:
        return std::to_string(below(g, 1000));
    case 1:
        return var(g) + "[" + var(g) + "]";
    case 2:
        return var(g) + "->" + name(g) + "(" + var(g) + ")";
    case 3:
        return "\"" + name(g) + " \\\"is\\\" {$" + name(g) + "->" + name(g) + "}\"";
    case 4:
        return below(g, 2) ? "'x'" : "'it\\'s'";
    case 5:
        return below(g, 2) ? "1_000" : "2.5e-3";
    default:
        return var(g);
    }
}

std::string expression(PhpGen& g) {
    static const char* const ops[] = {" + ", " - ", " * ", " / ", " % ",
                                      " << ", " & "};
    std::string e = operand(g);
    for (unsigned k = below(g, 3); k > 0; --k)
        e += ops[below(g, 7)] + operand(g);
    return e;
}

std::string condition(PhpGen& g) {
    static const char* const rel[] = {" == ", " != ", " < ", " > ", " <= ",
                                      " >= "};
    std::string c = var(g) + rel[below(g, 6)] + operand(g);
    if (below(g, 4) == 0)
        c = "(" + c + ") && " + var(g) + " !== null";
    return c;
}

void comment(PhpGen& g) {
    if (g.line_comments && below(g, 2) == 0)
        emit(g, std::string(below(g, 2) ? "// " : "# ") + name(g) + " must stay below " +
                    name(g));
    else
        emit(g, "/* see " + name(g) + " */");
}

void statement(PhpGen& g, int room);

void block(PhpGen& g, const std::string& head, int room) {
    emit(g, head + " {");
    ++g.depth;
    for (unsigned k = 1 + below(g, 4); k > 0; --k)
        statement(g, room - 1);
    --g.depth;
    emit(g, "}");
}

void statement(PhpGen& g, int room) {
    unsigned r = below(g, 100);
    if (room <= 0 || r < 35) {
        emit(g, var(g) + " = " + expression(g) + ";");
    } else if (r < 45) {
        emit(g, var(g) + " .= '" + name(g) + "' . " + expression(g) + ";");
    } else if (r < 52) {
        emit(g, "echo \"" + name(g) + " is {$" + name(g) + "}\\n\";");
    } else if (r < 58) {
        emit(g, var(g) + "->" + name(g) + "(" + var(g) + ", " + operand(g) + ");");
    } else if (r < 70) {
        block(g, "if (" + condition(g) + ")", room);
        if (below(g, 3) == 0)
            block(g, "else", room);
    } else if (r < 80) {
        block(g, "foreach (" + var(g) + " as " + var(g) + " => " + var(g) + ")", room);
    } else if (r < 86) {
        block(g, "while (" + condition(g) + ")", room);
    } else if (r < 89) {
        emit(g, var(g) + " = array_map(fn($" + name(g) + ") => $" + name(g) + " * 2, " +
                    var(g) + ");");
    } else if (r < 91) {
        emit(g, "return " + expression(g) + ";");
    } else if (r < 93) {
        block(g, "try", room);
        block(g, "catch (\\RuntimeException " + var(g) + ")", room);
    } else {
        comment(g);
    }
}

void method(PhpGen& g) {
    emit(g, "/**");
    emit(g, " * The " + name(g) + " of every " + name(g) + " in the " +
                name(g) + ".");
    emit(g, " */");
    if (below(g, 3) == 0)
        emit(g, "#[Pure]");
    block(g, std::string(below(g, 2) ? "public function " : "private static function ") +
                 name(g) + "(" + type_name(g) + " " + var(g) + ", " + type_name(g) + " " +
                 var(g) + "): " + type_name(g),
          3);
    g.lines.push_back("");
}

// One class: its imports, fields, then methods.
void php_class(PhpGen& g) {
    emit(g, "<?php");
    emit(g, "namespace App\\" + name(g) + ";");
    emit(g, "use App\\Models\\Item;");
    emit(g, "use Psr\\Log\\LoggerInterface;");
    g.lines.push_back("");
    emit(g, "class " + name(g) + " extends " + name(g) + " {");
    ++g.depth;
    for (unsigned k = 1 + below(g, 4); k > 0; --k)
        emit(g, "private " + type_name(g) + " " + var(g) + " = " + operand(g) + ";");
    if (g.line_comments) {
        emit(g, "const TEMPLATE = <<<EOT");
        emit(g, "    Dear {$" + name(g) + "}, your " + name(g) + " is ready.");
        emit(g, "    EOT;");
    }
    g.lines.push_back("");
    for (unsigned k = 2 + below(g, 5); k > 0; --k)
        method(g);
    --g.depth;
    emit(g, "}");
    emit(g, "?>");
    emit(g, "<ul class=\"" + name(g) + "\">");
    emit(g, "  <li><?= $" + name(g) + " ?> of <?= count($" + name(g) + ") ?></li>");
    emit(g, "</ul>");
    g.lines.push_back("");
}

}  // namespace

const char* const bench_language = "PHP";

// Short lines hold one statement each; longer lines hold as many as fit,
// and 0 puts the whole file on one line.
std::string make_source(size_t target_bytes, size_t line_bytes,
                        uint32_t seed) {
    bool short_lines = line_bytes > 0 && line_bytes <= 200;
    PhpGen g{std::mt19937(seed), {}, {}, 0, short_lines};
    make_names(g);
    std::string text;
    text.reserve(target_bytes + 4096);
    size_t column = 0;
    while (text.size() < target_bytes) {
        g.lines.clear();
        php_class(g);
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
