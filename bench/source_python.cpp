// Generated Python for the scanner benchmark of tokalike-python: classes
// and functions with docstrings, nested blocks (if, for, while, try,
// with), assignments, calls, comprehensions, every string form (f-strings
// with fields among them), numbers of every form, decorators and
// comments, indented four blanks per block.  Long lines join simple
// statements with "; "; a line length of 0 writes simple statements only,
// on one line.  Deterministic for a seed.
#include "bench/bench_source.h"

#include <random>

namespace {

// Produces Python-like text of a requested size from a seed, built from the word lists below.
// make_source() owns the text and lends it to a Writer, whose expression(), simple_statement() and
// comment() return strings that line() places in the text. For lines of 1 to 200 bytes, function()
// and block() write classes with nested, indented blocks; for other lengths make_source() asks
// block() for flat statements alone. Room values bound the recursion of expression() and block().
const char* const names[] = {
    "total", "count", "item", "items", "result", "value", "key", "row",
    "line", "lines", "parts", "self.size", "self.items", "node", "left",
    "right", "index", "buffer", "name", "path", "stats", "scores", "word",
    "current_line", "max_width", "default_value", "entry", "data"};
const char* const functions[] = {
    "len", "print", "sorted", "range", "isinstance", "self.update",
    "append", "os.path.join", "json.loads", "max", "min", "sum", "open",
    "str", "int", "enumerate", "zip", "parse_line", "self._check"};
const char* const literals[] = {
    "0", "1", "2", "42", "-7", "3.14", "1e-3", "0x_ff", "1_000", "2j",
    "None", "True", "False", "'a'", "\"text\"", "b'\\x00'", "r'\\d+'",
    "f\"{name}: {value:>8}\"", "f'{count!r}'", "[]", "{}", "()"};
const char* const operators[] = {" + ", " - ", " * ", " / ", " // ", " % ",
                                 " == ", " != ", " < ", " >= ", " and ",
                                 " or ", " in ", " is not "};
const char* const comment_words[] = {
    "keep", "the", "order", "of", "first", "visit", "skip", "empty",
    "lines", "cache", "is", "cleared", "here", "returns", "none", "when",
    "missing", "count", "every", "row"};

// N is deduced from the array, so a list can grow without a count to update. It must be passed as
// an array, not as a pointer.
template <size_t N>
const char* pick(std::mt19937& rng, const char* const (&words)[N]) {
    return words[rng() % N];
}

// make_source() fills the first three members by position, so their order matters.
struct Writer {
    std::mt19937 wr_rng;
    // Not owned: the string must outlive the Writer.
    std::string* wr_text;
    size_t wr_line_bytes;  // 0: one line
    // Offset in the text just after the last newline that line() wrote, used to measure how full a
    // long line is.
    size_t wr_line_start = 0;

    unsigned below(unsigned n) { return wr_rng() % n; }

    std::string expression(int room) {
        unsigned kind = below(8);
        // Three draws in eight give a plain name or literal, and so does running out of room,
        // which ends the recursion. kind is drawn before the test, so a number is used up either
        // way.
        if (room <= 0 || kind < 3)
            return below(2) ? pick(wr_rng, names) : pick(wr_rng, literals);
        if (kind == 3)
            return expression(room - 1) + pick(wr_rng, operators) +
                   expression(room - 1);
        if (kind == 4)
            return std::string("[") + pick(wr_rng, names) + " for " +
                   pick(wr_rng, names) + " in " + expression(room - 1) + "]";
        if (kind == 5)
            return std::string(pick(wr_rng, names)) + "[" + expression(room - 1) + "]";
        std::string call = std::string(pick(wr_rng, functions)) + "(";
        // Zero to two arguments; the comma follows all but the last, where k is 1.
        for (unsigned k = below(3); k > 0; --k)
            call += expression(room - 1) + (k > 1 ? ", " : "");
        return call + ")";
    }

    std::string simple_statement() {
        switch (below(6)) {
        case 0:
            return std::string("return ") + expression(2);
        case 1:
            return expression(3);
        case 2:
            return std::string(pick(wr_rng, names)) + " += " + expression(1);
        default:
            return std::string(pick(wr_rng, names)) + " = " + expression(3);
        }
    }

    std::string comment() {
        std::string text = "# ";
        for (unsigned k = 2 + below(6); k > 0; --k)
            text += std::string(pick(wr_rng, comment_words)) + (k > 1 ? " " : "");
        return text;
    }

    // A new line at the indentation of `depth` blocks, or "; " within a
    // long line.
    void line(int depth, const std::string& statement) {
        std::string& text = *wr_text;
        // One-line mode returns before the step that may add a comment, since "#" would swallow
        // the rest of the line.
        if (wr_line_bytes == 0) {
            text += statement + "; ";
            return;
        }
        if (wr_line_bytes > 200 && text.size() - wr_line_start + statement.size() <
                                       wr_line_bytes) {
            text += statement + "; ";
            return;
        }
        // The newline goes before the statement, so the last line stays open until the next call
        // or until make_source() ends it.
        text += '\n';
        wr_line_start = text.size();
        text.append(static_cast<size_t>(depth) * 4, ' ');
        text += statement;
        if (below(10) == 0)
            text += "  " + comment();
    }

    // Writes one to four statements, so a body is never empty, as Python requires. function()
    // starts with room 3, which allows three levels of nested blocks before only simple statements
    // remain.
    void block(int depth, int room) {
        for (unsigned k = 1 + below(4); k > 0; --k) {
            unsigned kind = below(10);
            // Compound statements need lines of their own, so long lines get none. A line length
            // of 0 doesn't pass the last test; there it is the room of 0 given by make_source()
            // that keeps the statements simple.
            if (room <= 0 || kind < 5 || wr_line_bytes > 200) {
                line(depth, simple_statement());
                continue;
            }
            if (kind == 5)
                line(depth, "if " + expression(2) + ":");
            else if (kind == 6)
                line(depth, std::string("for ") + pick(wr_rng, names) + " in " +
                                expression(2) + ":");
            else if (kind == 7)
                line(depth, "while " + expression(2) + ":");
            else if (kind == 8)
                line(depth, "with " + expression(1) + " as f:");
            else
                line(depth, "try:");
            block(depth + 1, room - 1);
            // A "try" needs its handler, so this part is written each time, while an "if" gets its
            // "else" in half of the cases.
            if (kind == 9) {
                line(depth, "except (ValueError, KeyError) as error:");
                block(depth + 1, room - 1);
            } else if (kind == 5 && below(2) == 0) {
                line(depth, "else:");
                block(depth + 1, room - 1);
            }
        }
    }

    void function(int depth) {
        if (below(4) == 0)
            line(depth, "@property");
        line(depth, std::string("def ") + pick(wr_rng, functions) + "(self, " +
                        pick(wr_rng, names) + "=None):");
        // line() indents only the first row, so the second row of the docstring carries its own
        // blanks: 8 for a method at depth 1.
        if (below(2) == 0)
            line(depth + 1, "\"\"\"Return the " + std::string(pick(wr_rng, comment_words)) +
                                " of every row.\n" + std::string(static_cast<size_t>(depth + 1) * 4, ' ') +
                                "Rows without one are skipped.\"\"\"");
        block(depth + 1, 3);
    }
};

}  // namespace

const char* const bench_language = "python";

std::string make_source(size_t target_bytes, size_t line_bytes,
                        uint32_t seed) {
    std::string text;
    text.reserve(target_bytes + 4096);
    Writer writer{std::mt19937(seed), &text, line_bytes};
    text += "import os\nimport json\n";
    while (text.size() < target_bytes) {
        // Each pass adds one to four simple statements here, or a whole class below, so the text
        // can end somewhat past target_bytes.
        if (line_bytes == 0 || line_bytes > 200) {
            writer.block(0, 0);
            continue;
        }
        writer.line(0, writer.comment());
        writer.line(0, "class Table:");
        for (unsigned k = 1 + writer.below(4); k > 0; --k)
            writer.function(1);
        // Ends the open last line of the class; the newline that starts the next one then leaves
        // an empty line between them.
        text += '\n';
    }
    text += '\n';
    return text;
}
