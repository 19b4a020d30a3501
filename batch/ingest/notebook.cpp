// Notebooks as joined Python scripts: the JSON read with nlohmann::json,
// the code cells written one after the other, and the place of every
// script line remembered for the reports.
#include "batch/ingest/notebook.h"
#include "batch/ingest/member_dir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {


// The text of a cell's source: one string, or a list of strings that the
// notebook format joins without separators.
std::string cell_source(const nlohmann::json& source) {
    if (source.is_string())
        return source.get<std::string>();
    std::string text;
    if (source.is_array())
        for (const nlohmann::json& piece : source)
            if (piece.is_string())
                text += piece.get<std::string>();
    return text;
}

// The notebook's cells in their order: nbformat 4's list, or those of
// every worksheet in turn in the older formats (nbformat 3), where a code
// cell's text is its "input".  False when the JSON holds no list of cells.
bool notebook_cells(const nlohmann::json& doc, std::vector<const nlohmann::json*>* cells) {
    if (!doc.is_object())
        return false;
    if (doc.contains("cells") && doc["cells"].is_array()) {
        for (const nlohmann::json& c : doc["cells"])
            cells->push_back(&c);
        return true;
    }
    if (!doc.contains("worksheets") || !doc["worksheets"].is_array())
        return false;
    bool found = false;
    for (const nlohmann::json& sheet : doc["worksheets"]) {
        if (!sheet.is_object() || !sheet.contains("cells") || !sheet["cells"].is_array())
            continue;
        found = true;
        for (const nlohmann::json& c : sheet["cells"])
            cells->push_back(&c);
    }
    return found;
}

// IPython's line magics and shell escapes, which are no Python; they may
// stand indented inside a block.
bool magic_line(const std::string& line) {
    size_t k = line.find_first_not_of(" \t");
    return k != std::string::npos && (line[k] == '%' || line[k] == '!');
}

bool read_file(const std::string& path, std::string* text, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = std::strerror(errno);
        return false;
    }
    std::ostringstream all;
    all << in.rdbuf();
    *text = all.str();
    return true;
}

bool write_file(const std::string& path, const std::string& text) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr)
        return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    return std::fclose(f) == 0 && ok;
}

}  // namespace

bool is_notebook_name(const std::string& name) {
    static const char ext[] = ".ipynb";
    size_t n = sizeof ext - 1;
    if (name.size() < n)
        return false;
    for (size_t i = 0; i < n; ++i) {
        char c = name[name.size() - n + i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != ext[i])
            return false;
    }
    return true;
}

bool join_code_cells(const std::string& json_text, std::string* script,
                     std::vector<CellLine>* lines, std::string* error) {
    // What cells carry besides their source (outputs, attachments,
    // metadata) is read past, not held: a notebook of numbers run once
    // holds many times its code in outputs, and the parsed values take
    // twenty times their text.
    nlohmann::json::parser_callback_t only_code = [](int, nlohmann::json::parse_event_t event,
                                                     nlohmann::json& parsed) {
        return event != nlohmann::json::parse_event_t::key ||
               (parsed != "outputs" && parsed != "attachments" && parsed != "metadata");
    };
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(json_text, only_code);
    } catch (const nlohmann::json::parse_error& e) {
        *error = "not a notebook: invalid JSON at byte " + std::to_string(e.byte);
        return false;
    } catch (const nlohmann::json::out_of_range&) {
        // A number too large for a double ("1e999"): valid JSON that the
        // reader cannot hold, and no notebook writes.
        *error = "not a notebook: its JSON holds a number out of range";
        return false;
    }
    std::vector<const nlohmann::json*> cells;
    if (!notebook_cells(doc, &cells)) {
        *error = "not a notebook: its JSON holds no list of cells";
        return false;
    }
    script->clear();
    lines->clear();
    uint32_t cell = 0;
    for (const nlohmann::json* cp : cells) {
        const nlohmann::json& c = *cp;
        ++cell;
        if (!c.is_object() || !c.contains("cell_type") || c["cell_type"] != "code")
            continue;
        const char* key = c.contains("source") ? "source" : "input";
        if (!c.contains(key))
            continue;
        std::string text = cell_source(c[key]);
        uint32_t line = 0;
        size_t at = 0;
        while (at < text.size()) {
            size_t end = text.find('\n', at);
            if (end == std::string::npos)
                end = text.size();
            std::string piece = text.substr(at, end - at);
            *script += magic_line(piece) ? std::string() : piece;
            *script += '\n';
            lines->push_back(CellLine{cell, ++line});
            at = end + 1;
        }
    }
    return true;
}

void prepare_notebooks(std::vector<BatchFile>* files, const std::string& jobs_dir,
                       std::vector<std::string>* errors) {
    std::string where;
    for (size_t f = 0; f < files->size(); ++f) {
        BatchFile& file = (*files)[f];
        if (file.bf_unreadable || !is_notebook_name(file.bf_name))
            continue;
        if (where.empty() && !jobs_dir.empty()) {
            mkdir(jobs_dir.c_str(), 0777);
            where = jobs_dir + "/notebooks";
            mkdir(where.c_str(), 0777);
        }
        std::string script_path = where + "/" + std::to_string(f + 1) + ".py";
        std::vector<CellLine> cells;
        std::string text, script, error;
        if (!read_file(file_path(file), &text, &error) ||
            !join_code_cells(text, &script, &cells, &error)) {
            errors->push_back(file.bf_name + ": " + error);
            file.bf_unreadable = true;
            continue;
        }
        // Without printed jobs the script is a member (member_dir.h): the
        // students' code goes where every signal that ends the batch
        // removes it.
        bool written = where.empty() ? write_member(script, &script_path, &error)
                                     : write_file(script_path, script);
        if (!written) {
            errors->push_back(file.bf_name + ": cannot write its code cells to " +
                              (where.empty() ? std::string("a temporary directory")
                                             : script_path));
            file.bf_unreadable = true;
            continue;
        }
        file.bf_script = script_path;
        file.bf_cells = std::move(cells);
    }
}
