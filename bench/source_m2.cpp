// Generated Modula-2 for the scanner benchmark of tokalike-m2: modules of
// constant, type and variable declarations and procedures whose bodies
// nest IF, WHILE, FOR, REPEAT and CASE statements, with comment blocks
// before modules and procedures, comments behind statements (some of them
// nested), strings, numbers in hexadecimal and decimal, calls of standard
// procedures and qualified names.  Statements are generated as lines of
// code with their indentation; long lines join them with blanks.
// Deterministic for a seed.
#include "bench/bench_source.h"

#include <random>
#include <string>
#include <vector>

namespace {

struct Gen {
    std::mt19937 rng;
    std::vector<std::string> names;  // identifiers, drawn with a skew
    std::vector<std::string> lines;  // the lines of code, without newline
    int indent = 0;
};

unsigned below(Gen& g, unsigned n) { return static_cast<unsigned>(g.rng() % n); }

bool chance(Gen& g, unsigned percent) { return below(g, 100) < percent; }

void make_names(Gen& g) {
    static const char* const parts[] = {
        "count", "Item", "list", "Node", "key", "Value", "buf", "Pos", "len", "Max",
        "tree", "Left", "right", "Next", "head", "Size", "line", "Char", "word", "Table",
        "index", "Sum", "file", "Name", "val", "Done", "top", "Stack", "res", "Mode"};
    const unsigned n = sizeof parts / sizeof parts[0];
    for (int k = 0; k < 400; ++k) {
        std::string name = parts[below(g, n)];
        if (k >= 40)
            name += parts[below(g, n)];
        if (chance(g, 10))
            name += std::to_string(below(g, 10));
        g.names.push_back(name);
    }
}

const std::string& name(Gen& g) {
    // Squaring a uniform draw favours the front of the list.
    unsigned r = below(g, 1000);
    return g.names[r * r / 1000 * g.names.size() / 1000];
}

void line(Gen& g, const std::string& text) {
    g.lines.push_back(std::string(static_cast<size_t>(2 * g.indent), ' ') + text);
}

std::string number(Gen& g) {
    static const char* const hex[] = {"0FFH", "7FH", "0AH", "1000H", "0C0H"};
    if (chance(g, 20))
        return hex[below(g, 5)];
    return std::to_string(below(g, chance(g, 80) ? 10 : 5000));
}

std::string operand(Gen& g) {
    unsigned p = below(g, 100);
    if (p < 45)
        return name(g);
    if (p < 65)
        return number(g);
    if (p < 75)
        return name(g) + "[" + name(g) + "]";
    if (p < 82)
        return name(g) + "^." + name(g);
    if (p < 88)
        return "ORD(" + name(g) + ")";
    if (p < 93)
        return "HIGH(" + name(g) + ")";
    if (p < 96) {
        std::string quoted = "'";
        quoted += static_cast<char>('a' + below(g, 26));
        return quoted + "'";
    }
    return name(g) + "." + name(g);
}

std::string expression(Gen& g) {
    static const char* const ops[] = {" + ", " - ", " * ", " DIV ", " MOD ", " AND ", " OR "};
    std::string e = operand(g);
    unsigned terms = below(g, 3);
    for (unsigned k = 0; k < terms; ++k)
        e += ops[below(g, 7)] + operand(g);
    return e;
}

std::string condition(Gen& g) {
    static const char* const rel[] = {" = ", " # ", " < ", " <= ", " > ", " >= ", " <> "};
    std::string c = operand(g) + rel[below(g, 7)] + operand(g);
    if (chance(g, 20))
        c = "NOT " + name(g) + " AND (" + c + ")";
    return c;
}

const char* comment_word(Gen& g) {
    static const char* const words[] = {
        "the", "list", "is", "kept", "sorted", "by", "key", "so", "that", "a", "search",
        "stops", "early", "when", "it", "passes", "value", "returns", "TRUE", "if", "entry",
        "was", "found", "and", "otherwise", "leaves", "buffer", "unchanged", "caller", "must",
        "not", "free", "node", "count", "of", "items", "in", "table", "(* nested *)", "length"};
    return words[below(g, sizeof words / sizeof words[0])];
}

// A comment of a few words, to stand behind a statement.
std::string short_comment(Gen& g) {
    std::string text = "(*";
    unsigned n = 2 + below(g, 5);
    for (unsigned w = 0; w < n; ++w)
        text += std::string(" ") + comment_word(g);
    return text + " *)";
}

// A comment of whole lines of prose, some of them spread over lines.
void comment(Gen& g, unsigned lines_of_text) {
    for (unsigned k = 0; k < lines_of_text; ++k) {
        std::string text = k == 0 ? "(*" : "  ";
        while (text.size() < 50 + below(g, 15))
            text += std::string(" ") + comment_word(g);
        if (k + 1 == lines_of_text)
            text += " *)";
        line(g, text);
    }
}

// A simple statement, now and then with a comment behind it.
void simple(Gen& g, const std::string& text) {
    line(g, chance(g, 12) ? text + " " + short_comment(g) : text);
}

void statements(Gen& g, int depth, unsigned count);

void statement(Gen& g, int depth) {
    unsigned p = below(g, 100);
    if (depth > 3)
        p = p % 50;
    if (p < 30) {
        simple(g, name(g) + " := " + expression(g) + ";");
    } else if (p < 38) {
        simple(g, "INC(" + name(g) + ");");
    } else if (p < 44) {
        simple(g, "WriteString(\"" + name(g) + ": \"); WriteInt(" + name(g) + ", 4); WriteLn;");
    } else if (p < 50) {
        simple(g, name(g) + "(" + expression(g) + ", " + name(g) + ");");
    } else if (p < 64) {
        line(g, "IF " + condition(g) + " THEN");
        statements(g, depth + 1, 1 + below(g, 3));
        if (chance(g, 40)) {
            line(g, "ELSE");
            statements(g, depth + 1, 1 + below(g, 2));
        }
        line(g, "END;");
    } else if (p < 74) {
        line(g, "WHILE " + condition(g) + " DO");
        statements(g, depth + 1, 1 + below(g, 4));
        line(g, "END;");
    } else if (p < 82) {
        line(g, "FOR " + name(g) + " := 0 TO " + operand(g) + " - 1 DO");
        statements(g, depth + 1, 1 + below(g, 3));
        line(g, "END;");
    } else if (p < 88) {
        line(g, "REPEAT");
        statements(g, depth + 1, 1 + below(g, 3));
        line(g, "UNTIL " + condition(g) + ";");
    } else if (p < 94) {
        line(g, "CASE " + name(g) + " OF");
        unsigned arms = 2 + below(g, 3);
        for (unsigned k = 0; k < arms; ++k) {
            line(g, std::string(k ? "| " : "  ") + number(g) + ":");
            statements(g, depth + 1, 1);
        }
        line(g, "ELSE");
        statements(g, depth + 1, 1);
        line(g, "END;");
    } else {
        comment(g, chance(g, 15) ? 2 + below(g, 3) : 1);
    }
}

void statements(Gen& g, int depth, unsigned count) {
    ++g.indent;
    for (unsigned k = 0; k < count; ++k)
        statement(g, depth);
    --g.indent;
}

void procedure(Gen& g) {
    std::string p = name(g);
    comment(g, 1 + below(g, 4));
    line(g, "PROCEDURE " + p + "(VAR " + name(g) + ": ARRAY OF CHAR; " + name(g) +
                ": CARDINAL): BOOLEAN;");
    line(g, "  VAR " + name(g) + ", " + name(g) + ": INTEGER;");
    line(g, "BEGIN");
    statements(g, 0, 3 + below(g, 8));
    line(g, "  RETURN " + condition(g));
    line(g, "END " + p + ";");
    line(g, "");
}

void module(Gen& g) {
    std::string m = name(g);
    line(g, "(* " + m + ": generated for the scanner benchmark *)");
    comment(g, 2 + below(g, 5));
    line(g, "IMPLEMENTATION MODULE " + m + ";");
    line(g, "");
    line(g, "FROM InOut IMPORT WriteString, WriteInt, WriteLn;");
    line(g, "FROM Storage IMPORT ALLOCATE, DEALLOCATE;");
    line(g, "");
    line(g, "CONST");
    for (unsigned k = 0; k < 3; ++k)
        simple(g, "  " + name(g) + " = " + number(g) + ";");
    line(g, "TYPE");
    line(g, "  " + name(g) + " = POINTER TO " + name(g) + ";");
    line(g, "  " + name(g) + " = RECORD");
    line(g, "    " + name(g) + ": INTEGER;");
    line(g, "    " + name(g) + ": ARRAY [0..15] OF CHAR");
    line(g, "  END;");
    line(g, "VAR");
    simple(g, "  " + name(g) + ", " + name(g) + ": CARDINAL;");
    line(g, "");
    unsigned procedures = 4 + below(g, 6);
    for (unsigned k = 0; k < procedures; ++k)
        procedure(g);
    line(g, "BEGIN");
    statements(g, 0, 2);
    line(g, "END " + m + ".");
    line(g, "");
}

}  // namespace

const char* const bench_language = "modula-2";

// Lines of code as generated when line_bytes is that of ordinary source
// (up to 200 bytes); otherwise the same lines joined by blanks into lines
// of about line_bytes bytes (0: no newline at all).
std::string make_source(size_t target_bytes, size_t line_bytes, uint32_t seed) {
    Gen g;
    g.rng.seed(seed);
    make_names(g);
    std::string text;
    text.reserve(target_bytes + 4096);
    size_t column = 0;
    while (text.size() < target_bytes) {
        g.lines.clear();
        module(g);
        for (const std::string& l : g.lines) {
            if (line_bytes <= 200) {
                text += l;
                text += '\n';
                continue;
            }
            if (column > 0 && line_bytes > 0 && column + 1 + l.size() > line_bytes) {
                text += '\n';
                column = 0;
            }
            if (column > 0) {
                text += ' ';
                ++column;
            }
            text += l;
            column += l.size();
        }
    }
    if (text.empty() || text.back() != '\n')
        text += '\n';
    return text;
}
