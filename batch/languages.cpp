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
