// The CSV reader keeps bytes as they are: names are compared with the
// names of the class byte for byte, whatever their encoding.
#include "batch/ingest/labels.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "batch/output_file.h"

namespace {

std::string trimmed(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t'))
        ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t'))
        --b;
    return s.substr(a, b - a);
}

std::string lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The rows of text: fields split at sep outside quotes.
std::vector<std::pair<unsigned, std::vector<std::string>>> csv_rows(const std::string& text,
                                                                    char sep) {
    std::vector<std::pair<unsigned, std::vector<std::string>>> rows;
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false, any = false;
    unsigned line = 1, row_line = 1;
    auto end_row = [&] {
        if (any || !field.empty() || !fields.empty()) {
            fields.push_back(field);
            rows.emplace_back(row_line, fields);
        }
        fields.clear();
        field.clear();
        any = false;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                // CR alone ends a line too ("CSV (Macintosh)").
                line += c == '\n' || (c == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'));
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
            any = true;
        } else if (c == sep) {
            fields.push_back(field);
            field.clear();
            any = true;
        } else if (c == '\n' || c == '\r') {
            // LF, CRLF, or CR alone as an old Mac spreadsheet writes.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            end_row();
            row_line = ++line;
        } else {
            field += c;
        }
    }
    end_row();
    return rows;
}

std::string csv_field(const std::string& s) {
    if (s.find_first_of(",\"\n\r") == std::string::npos)
        return s;
    std::string out = "\"";
    for (char c : s)
        out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

}  // namespace

bool read_labels(const std::string& path, std::vector<LabelRow>* rows, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = path + ": " + std::strerror(errno);
        return false;
    }
    std::string text((std::istreambuf_iterator<char>(in)), {});
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        text.erase(0, 3);
    std::string first_line = text.substr(0, text.find_first_of("\r\n"));
    char sep = ',';
    if (first_line.find(',') == std::string::npos)
        sep = first_line.find(';') != std::string::npos ? ';'
              : first_line.find('\t') != std::string::npos ? '\t' : ',';
    rows->clear();
    bool first = true;
    for (auto& [line, fields] : csv_rows(text, sep)) {
        if (fields.size() < 2) {
            if (fields.size() == 1 && trimmed(fields[0]).empty())
                continue;   // an empty line
            *error = path + ":" + std::to_string(line) +
                     ": a name and a label are needed, separated by a comma";
            return false;
        }
        std::string name = trimmed(fields[0]);
        std::string heading = lower(name);
        if (first && (heading == "name" || heading == "submission" || heading == "student")) {
            first = false;
            continue;
        }
        first = false;
        rows->push_back(LabelRow{name, trimmed(fields[1]), line, false});
    }
    return true;
}

bool write_key(const std::string& path,
               const std::vector<std::pair<std::string, std::string>>& pairs,
               std::string* error) {
    OutputFile output;
    if (!open_output(path, &output, error))
        return false;
    FILE* f = output.of_file;
    std::fputs("pseudonym,name\n", f);
    for (const auto& [pseudonym, name] : pairs)
        std::fprintf(f, "%s,%s\n", csv_field(pseudonym).c_str(), csv_field(name).c_str());
    return close_output(&output, error);
}
