// The table of languages made from lang/languages.txt, and its lookups.
#include "batch/languages.h"

#include <cctype>
#include <iterator>

#include "batch/language_rows.h"

// Names are matched in any letter case: "Go", "RUST" and "Java" are
// what a teacher types as often as the lower case of the list.
static bool same_name(const std::string& name, const char* listed) {
    size_t k = 0;
    for (; k < name.size() && listed[k] != 0; ++k) {
        unsigned char a = static_cast<unsigned char>(name[k]);
        unsigned char b = static_cast<unsigned char>(listed[k]);
        if (a >= 'A' && a <= 'Z')
            a = static_cast<unsigned char>(a - 'A' + 'a');
        if (a != b)
            return false;
    }
    return k == name.size() && listed[k] == 0;
}

const BatchLanguage* find_language(const std::string& name) {
    for (const BatchLanguage& language : language_rows)
        for (const char* const* n = language.bl_names; *n != nullptr; ++n)
            if (same_name(name, *n))
                return &language;
    return nullptr;
}

std::string language_names() {
    std::string out;
    size_t count = std::size(language_rows);
    for (size_t k = 0; k < count; ++k) {
        // Three names join as "a, b or c", two as "a or b".
        if (k > 0)
            out += k + 1 == count ? " or " : ", ";
        out += language_rows[k].bl_name;
    }
    return out;
}

std::vector<std::string> language_extensions(const BatchLanguage& language) {
    std::vector<std::string> out;
    for (const char* const* e = language.bl_extensions; *e != nullptr; ++e)
        out.push_back(*e);
    return out;
}

namespace {

std::string lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

const BatchLanguage* language_of_extension(const std::string& extension) {
    std::string e = lower(extension);
    for (const BatchLanguage& language : language_rows)
        for (const char* const* x = language.bl_extensions; *x != nullptr; ++x)
            if (e == *x)
                return &language;
    return nullptr;
}

const BatchLanguage* likely_language(const std::string& word) {
    std::string w = lower(word);
    if (const BatchLanguage* found = find_language(w))
        return found;
    // A version after the name: python3, java17, c++20.
    std::string bare = w;
    while (!bare.empty() && (std::isdigit(static_cast<unsigned char>(bare.back())) ||
                             bare.back() == '.'))
        bare.pop_back();
    if (!bare.empty() && bare != w)
        if (const BatchLanguage* found = find_language(bare))
            return found;
    // An extension, with or without its dot.
    if (!w.empty())
        if (const BatchLanguage* found = language_of_extension(w[0] == '.' ? w : "." + w))
            return found;
    // The start of one name alone.
    const BatchLanguage* only = nullptr;
    if (w.size() >= 2)
        for (const BatchLanguage& language : language_rows)
            for (const char* const* n = language.bl_names; *n != nullptr; ++n)
                if (std::string(*n).compare(0, w.size(), w) == 0) {
                    if (only != nullptr && only != &language)
                        return nullptr;
                    only = &language;
                }
    return only;
}
