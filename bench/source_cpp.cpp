// Generated C and C++ for the scanner benchmark of tokalike-cpp: include
// lines and macros, structures and classes, and functions whose bodies
// nest conditionals, loops and switches over declarations, assignments
// and calls, with names, numbers of every form, strings, character
// literals, keywords and both kinds of comment, indented by depth.
// Deterministic for a seed.
#include "bench/bench_source.h"

#include <random>

namespace {

// Builds one long string of C++-like text by random draws from the word tables. make_source picks
// the kind of each top-level piece in a loop, and a Writer appends it; function bodies recurse
// from block to statement and back, with a room count that falls at each level. The draws share
// the Writer's one generator, so adding or dropping a draw changes the text after it. new_line
// either breaks the text into indented lines or, for a width of 0, puts a blank between the parts.
// Names are drawn without regard to declarations or types, so the text suits a scanner, not a
// compiler.
const char* const types[] = {
    "int", "unsigned", "long", "char", "double", "size_t", "bool",
    "std::string", "const char*", "uint32_t", "struct node*", "auto",
    "std::vector<int>", "float", "short", "int64_t"};
const char* const names[] = {
    "i", "j", "n", "count", "len", "buf", "node", "next", "key", "value",
    "result", "table", "left", "right", "index", "offset", "total", "p",
    "entry", "line_no", "bytes_read", "parent", "limit", "flags", "state",
    "first", "last", "width", "height", "cursor", "header_size", "item"};
const char* const functions[] = {
    "strlen", "memcpy", "printf", "find_entry", "insert_node", "hash_key",
    "std::max", "std::min", "read_line", "emit", "grow_table", "compare",
    "fprintf", "malloc", "free", "push_back", "size", "lookup", "advance"};
// Each entry is source text, so its quotes and backslashes are escaped once more here: '\\n' puts
// the four characters '\n' into the output.
const char* const literals[] = {
    "0", "1", "2", "16", "42", "-1", "0x7f", "0xFFFFu", "1'000'000",
    "3.14", "1.5e-3", "0x1p-3", "255UL", "'a'", "'\\n'", "'\\0'",
    "\"no match\"", "\"%s: %d\\n\"", "u8\"caf\xc3\xa9\"", "L\"wide\"",
    "nullptr", "NULL", "true", "false", "sizeof(int)", "R\"(a\\b)\""};
// The blanks on both sides keep neighbouring tokens from merging: a minus before the literal -1
// gives "n - -1", where "n--1" would scan as a decrement.
const char* const operators[] = {
    " + ", " - ", " * ", " / ", " % ", " == ", " != ", " < ", " <= ",
    " && ", " || ", " & ", " | ", " << ", " >> ", " ^ "};
const char* const assignments[] = {" = ", " += ", " -= ", " |= ", " <<= "};
const char* const comment_words[] = {
    "walk", "the", "table", "and", "keep", "every", "entry", "in", "order",
    "of", "first", "use", "returns", "zero", "when", "empty", "the",
    "buffer", "is", "cleared", "here", "before", "next", "pass"};

// N is deduced from the array, so a table can grow or shrink without any count to update.
template <size_t N>
const char* pick(std::mt19937& rng, const char* const (&words)[N]) {
    return words[rng() % N];
}

// Appends to a string that make_source owns and also appends to directly. make_source fills the
// first three fields by position, so their order matters.
struct Writer {
    std::mt19937 wr_rng;
    std::string* wr_text;
    size_t wr_line_bytes;  // 0: no newline at all
    // Offset in wr_text where the current line begins, before its indentation. Only new_line moves
    // it; without lines it stays 0 and is not read.
    size_t wr_line_start = 0;

    // Gives 0 to n - 1; n must not be 0.
    unsigned below(unsigned n) { return wr_rng() % n; }
    bool lines() const { return wr_line_bytes > 0; }

    void new_line(int depth) {
        if (!lines()) {
            *wr_text += ' ';
            return;
        }
        *wr_text += '\n';
        wr_line_start = wr_text->size();
        wr_text->append(static_cast<size_t>(depth) * 4, ' ');
    }

    // Breaks the line when the next piece would pass its width.
    void put(const std::string& piece, int depth) {
        // The second test leaves a line alone while it holds at most 8 bytes past its indentation,
        // so an overlong piece does not leave a nearly empty line behind. At width 72 and depth 2,
        // an 80-byte piece at column 8 stays there, since 8 is not above 16.
        if (lines() && wr_text->size() - wr_line_start + piece.size() > wr_line_bytes &&
            wr_text->size() > wr_line_start + static_cast<size_t>(depth) * 4 + 8)
            new_line(depth + 1);
        *wr_text += piece;
    }

    // Returns the comment without appending it. The result is at most room bytes long, provided
    // lead is; a block comment's closing mark is the caller's to add and comes on top of room.
    std::string comment(const char* lead, size_t room) {
        std::string text = lead;
        while (text.size() < room) {
            std::string word = pick(wr_rng, comment_words);
            // The word that does not fit is dropped, but its draw has been used up.
            if (text.size() + 1 + word.size() > room)
                break;
            text += ' ';
            text += word;
        }
        return text;
    }

    // Of eight equal chances, three give a literal, one an indexed name, one a member access and
    // three a plain name.
    std::string operand() {
        unsigned kind = below(8);
        if (kind < 3)
            return pick(wr_rng, literals);
        if (kind == 3)
            return std::string(pick(wr_rng, names)) + "[" + pick(wr_rng, names) + "]";
        if (kind == 4)
            return std::string(pick(wr_rng, names)) + "->" + pick(wr_rng, names);
        return pick(wr_rng, names);
    }

    // Each recursive call passes room - 1, and at 0 only an operand is left, so the recursion
    // ends. With room 2 the largest result is a call of three calls with three operands each, nine
    // in all.
    std::string expression(int room) {
        if (room <= 0 || below(3) == 0)
            return operand();
        if (below(4) == 0) {
            std::string call = std::string(pick(wr_rng, functions)) + "(";
            // k counts down, so k > 1 holds for every argument but the last, which gets no comma.
            for (unsigned k = below(4); k > 0; --k)
                call += expression(room - 1) + (k > 1 ? ", " : "");
            return call + ")";
        }
        std::string text = expression(room - 1) + pick(wr_rng, operators) +
                           expression(room - 1);
        return below(3) == 0 ? "(" + text + ")" : text;
    }

    // Half of the draws, kinds 3 to 5, give an assignment; the other three kinds have one chance
    // in six each.
    void simple_statement(int depth) {
        unsigned kind = below(6);
        std::string text;
        if (kind == 0)
            text = std::string(pick(wr_rng, types)) + " " + pick(wr_rng, names) +
                   " = " + expression(2) + ";";
        else if (kind == 1)
            text = std::string("return ") + expression(2) + ";";
        else if (kind == 2)
            text = std::string(pick(wr_rng, functions)) + "(" + expression(2) + ", " +
                   operand() + ");";
        else
            text = std::string(pick(wr_rng, names)) + pick(wr_rng, assignments) +
                   expression(3) + ";";
        put(text, depth);
        // A // comment runs to the line's end, so it needs a newline after it: both callers go on
        // to new_line before any more code. At width 72 and column 50 it gets at most 22 bytes,
        // which ends the line within the width.
        if (lines() && wr_line_bytes <= 200 && below(8) == 0) {
            size_t column = wr_text->size() - wr_line_start;
            if (column + 16 < wr_line_bytes)
                *wr_text += comment("  //", wr_line_bytes - column);
        } else if (below(20) == 0) {
            *wr_text += comment(" /*", 30) + " */";
        }
    }

    // Expects the head to be on the line already and adds the brace without put, so that it stays
    // beside the head.
    void block(int depth, int room) {
        *wr_text += " {";
        for (unsigned k = 1 + below(4); k > 0; --k) {
            new_line(depth + 1);
            statement(depth + 1, room - 1);
        }
        new_line(depth);
        *wr_text += "}";
    }

    void statement(int depth, int room) {
        // With no room left, 9 selects the default case without a draw. Otherwise kinds 5 to 11
        // also end there, so 7 of 12 statements are simple ones.
        unsigned kind = room <= 0 ? 9 : below(12);
        switch (kind) {
        case 0:
        case 1:
            put("if (" + expression(2) + ")", depth);
            block(depth, room);
            if (below(3) == 0) {
                *wr_text += " else";
                block(depth, room);
            }
            return;
        case 2:
            put(std::string("for (int ") + pick(wr_rng, names) + " = 0; " +
                    pick(wr_rng, names) + " < " + operand() + "; ++" +
                    pick(wr_rng, names) + ")", depth);
            block(depth, room);
            return;
        case 3:
            put("while (" + expression(2) + ")", depth);
            block(depth, room);
            return;
        case 4:
            put("switch (" + std::string(pick(wr_rng, names)) + ") {", depth);
            // The cases hold simple statements only, so a switch nests no further and needs no
            // room.
            for (unsigned k = 1 + below(3); k > 0; --k) {
                new_line(depth);
                put(std::string("case ") + pick(wr_rng, literals) + ":", depth);
                new_line(depth + 1);
                simple_statement(depth + 1);
                new_line(depth + 1);
                *wr_text += "break;";
            }
            new_line(depth);
            *wr_text += "}";
            return;
        default:
            simple_statement(depth);
        }
    }

    void function() {
        std::string head = std::string(below(3) == 0 ? "static " : "") +
                           pick(wr_rng, types) + " " + pick(wr_rng, names) + "_" +
                           pick(wr_rng, names) + "(";
        for (unsigned k = below(4); k > 0; --k)
            head += std::string(pick(wr_rng, types)) + " " + pick(wr_rng, names) +
                    (k > 1 ? ", " : "");
        put(head + ")", 0);
        // Room 4 allows three levels of control statements: the body's statements sit at depth 1
        // with room 3, and those at depth 4 have room 0 and are simple.
        block(0, 4);
    }

    void structure() {
        put(std::string(below(2) == 0 ? "struct " : "class ") + pick(wr_rng, names) +
                "_type {", 0);
        if (below(2) == 0) {
            new_line(0);
            *wr_text += "public:";
        }
        for (unsigned k = 1 + below(5); k > 0; --k) {
            new_line(1);
            put(std::string(pick(wr_rng, types)) + " " + pick(wr_rng, names) + ";", 1);
        }
        new_line(0);
        *wr_text += "};";
    }

    // Preprocessor lines need their own line: only with line ends.
    void directive() {
        unsigned kind = below(4);
        if (kind == 0)
            *wr_text += std::string("#include <") + pick(wr_rng, names) + ".h>";
        else if (kind == 1)
            *wr_text += std::string("#include \"") + pick(wr_rng, names) + "/" +
                        pick(wr_rng, names) + ".hpp\"";
        else if (kind == 2)
            *wr_text += std::string("#define ") + pick(wr_rng, names) + "_MAX " +
                        pick(wr_rng, literals);
        else
            *wr_text += std::string("#ifdef ") + pick(wr_rng, names) + "_DEBUG";
    }
};

}  // namespace

const char* const bench_language = "C/C++";

std::string make_source(size_t target_bytes, size_t line_bytes,
                        uint32_t seed) {
    std::string text;
    // The size is tested only between pieces, so the text may pass target_bytes by part of a
    // piece. The slack can take that up without another allocation.
    text.reserve(target_bytes + 4096);
    Writer writer{std::mt19937(seed), &text, line_bytes};
    while (text.size() < target_bytes) {
        unsigned kind = writer.below(8);
        // A directive ends at its newline, so without lines it would swallow the code after it.
        // Its share then falls to function, as does that of the // comments.
        if (writer.lines() && kind == 0)
            writer.directive();
        else if (kind == 1)
            writer.structure();
        else if (writer.lines() && kind == 2 && line_bytes <= 200)
            text += writer.comment("//", 60);
        else if (kind == 3)
            text += writer.comment("/*", 60) + " */";
        else
            writer.function();
        // Ends the piece, which also closes a directive or // comment. With lines the second call
        // leaves an empty line between pieces.
        writer.new_line(0);
        if (writer.lines())
            writer.new_line(0);
    }
    // The only newline in the text when line_bytes is 0.
    text += '\n';
    return text;
}
