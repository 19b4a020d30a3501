// Generated Lisp for the scanner benchmark of tokalike-lisp: top-level
// function definitions built from random nested forms (conditionals,
// bindings, calls of the named forms and of made-up functions, quoted
// lists, numbers, strings, keywords and characters), indented by depth,
// with comment lines between the definitions and now and then at the end
// of a line.  Deterministic for a seed.
#include "bench/bench_source.h"

#include <random>
#include <vector>

namespace {

const char* const named_forms[] = {
    "car", "cdr", "cons", "cond", "if", "list", "eq", "equal", "append",
    "atom", "do", "nconc", "rplaca", "rplacd", "for", "append1"};
const char* const other_heads[] = {
    "let", "setq", "null", "mapcar", "progn", "when", "unless", "funcall",
    "gethash", "push", "length", "reverse", "assoc", "member", "1+", "+",
    "-", "*", "<", "format", "print", "apply", "not", "and", "or",
    "make-hash-table", "multiple-value-bind", "destructuring-bind",
    "remove-duplicates", "string-equal", "position-if", "with-open-file"};
const char* const variables[] = {
    "x", "y", "n", "lst", "acc", "node", "key", "value", "tree", "item",
    "rest", "count", "result", "table", "left", "right", "*depth*",
    "fn", "pair", "buffer-size", "next-node", "entry", "current-line",
    "symbol-table", "*default-width*", "old-value", "input-stream"};
const char* const literals[] = {
    "0", "1", "2", "42", "-7", "3.14", "1.5e3", "nil", "t", ":test",
    "#'eql", "#\\a", "\"no match\"", "\"~a: ~d~%\"", "'done", "#x1f"};
const char* const comment_words[] = {
    "walk", "the", "tree", "and", "collect", "every", "leaf", "into", "a",
    "fresh", "list", "keeping", "order", "of", "first", "visit", "returns",
    "nil", "when", "empty", "cache", "is", "cleared", "here"};

template <size_t N>
const char* pick(std::mt19937& rng, const char* const (&words)[N]) {
    return words[rng() % N];
}

// A form as written: an atom, or a list (with its opening bracket and
// an optional quote before it) of forms.
struct Form {
    std::string fm_text;  // the atom, or the prefix and bracket of a list
    std::vector<Form> fm_items;
    bool fm_list = false;
    size_t fm_first_line = 2;  // items kept on the list's first line
};

struct FormWriter {
    std::mt19937 fw_rng;

    unsigned below(unsigned n) { return fw_rng() % n; }

    Form atom(const char* text) { return Form{text, {}, false, 0}; }
    Form list(const char* open) { return Form{open, {}, true, 2}; }

    Form any_atom() {
        return atom(below(3) == 0 ? pick(fw_rng, literals)
                                  : pick(fw_rng, variables));
    }

    // A call, a binding form, a quoted list or an atom, nested at most
    // `room` levels further.
    Form form(int room) {
        unsigned kind = below(10);
        if (room <= 0 || kind < 3)
            return any_atom();
        if (kind == 3) {
            Form quoted = list("'(");
            for (unsigned k = 1 + below(4); k > 0; --k)
                quoted.fm_items.push_back(any_atom());
            return quoted;
        }
        if (kind == 4) {
            Form let = list("(");
            let.fm_items.push_back(atom("let"));
            Form bindings = list("(");
            for (unsigned k = 1 + below(2); k > 0; --k) {
                Form binding = list("(");
                binding.fm_items.push_back(atom(pick(fw_rng, variables)));
                binding.fm_items.push_back(form(room - 2));
                bindings.fm_items.push_back(binding);
            }
            let.fm_items.push_back(bindings);
            let.fm_items.push_back(form(room - 1));
            return let;
        }
        Form call = list("(");
        call.fm_items.push_back(atom(kind < 8 ? pick(fw_rng, named_forms)
                                              : pick(fw_rng, other_heads)));
        for (unsigned k = 1 + below(3); k > 0; --k)
            call.fm_items.push_back(form(room - 1));
        return call;
    }

    Form definition() {
        Form defun = list("(");
        defun.fm_first_line = 3;
        defun.fm_items.push_back(atom("defun"));
        Form name = atom(pick(fw_rng, variables));
        name.fm_text += '-';
        name.fm_text += pick(fw_rng, variables);
        defun.fm_items.push_back(name);
        Form params = list("(");
        for (unsigned k = below(4); k > 0; --k)
            params.fm_items.push_back(atom(pick(fw_rng, variables)));
        defun.fm_items.push_back(params);
        if (below(2) == 0)
            defun.fm_items.push_back(atom("\"Returns the next entry, or nil.\""));
        for (unsigned k = 1 + below(2); k > 0; --k)
            defun.fm_items.push_back(form(6));
        return defun;
    }
};

size_t flat_width(const Form& form) {
    if (!form.fm_list)
        return form.fm_text.size();
    size_t width = form.fm_text.size() + 1;  // the closing bracket
    for (size_t k = 0; k < form.fm_items.size(); ++k)
        width += (k > 0) + flat_width(form.fm_items[k]);
    return width;
}

void add_comment(std::string& text, std::mt19937& rng, const char* lead,
                 size_t room) {
    std::string comment = lead;
    while (comment.size() < room) {
        std::string word = pick(rng, comment_words);
        if (comment.size() + 1 + word.size() > room)
            break;
        comment += ' ';
        comment += word;
    }
    text += comment;
}

struct Layout {
    std::string* lo_text;
    FormWriter* lo_writer;
    size_t lo_line_bytes;  // 0: one line
    bool lo_comments;
    size_t lo_line_start = 0;
};

size_t column_of(const Layout& layout) {
    return layout.lo_text->size() - layout.lo_line_start;
}

void new_line(Layout& layout, size_t indent) {
    size_t column = column_of(layout);
    if (layout.lo_comments && layout.lo_writer->below(12) == 0 &&
        column + 12 < layout.lo_line_bytes)
        add_comment(*layout.lo_text, layout.lo_writer->fw_rng, " ;",
                    layout.lo_line_bytes - column);
    *layout.lo_text += '\n';
    layout.lo_line_start = layout.lo_text->size();
    layout.lo_text->append(indent, ' ');
}

// A list that does not fit on the rest of its line keeps its head and
// first argument there and puts every further item on a line of its own,
// indented two blanks deeper than the list.
void write_form(Layout& layout, const Form& form) {
    std::string& text = *layout.lo_text;
    if (!form.fm_list) {
        text += form.fm_text;
        return;
    }
    bool fits = layout.lo_line_bytes == 0 ||
                column_of(layout) + flat_width(form) <= layout.lo_line_bytes;
    size_t inner = column_of(layout) + 2;
    text += form.fm_text;
    for (size_t k = 0; k < form.fm_items.size(); ++k) {
        if (k >= form.fm_first_line && !fits)
            new_line(layout, inner);
        else if (k > 0)
            text += ' ';
        write_form(layout, form.fm_items[k]);
    }
    text += ')';
}

}  // namespace

const char* const bench_language = "lisp";

// Lines of about line_bytes bytes (0: no newline at all), in the usual
// indentation of Lisp.  Comments need a line end, so only short lines get
// them.
std::string make_source(size_t target_bytes, size_t line_bytes,
                        uint32_t seed) {
    FormWriter writer{std::mt19937(seed)};
    std::string text;
    text.reserve(target_bytes + 4096);
    Layout layout{&text, &writer, line_bytes, line_bytes > 0 && line_bytes <= 200};
    while (text.size() < target_bytes) {
        if (layout.lo_comments && writer.below(3) == 0) {
            add_comment(text, writer.fw_rng, ";;;", 60);
            text += '\n';
        }
        layout.lo_line_start = text.size();
        write_form(layout, writer.definition());
        text += line_bytes > 0 ? "\n\n" : " ";
    }
    text += '\n';
    return text;
}
