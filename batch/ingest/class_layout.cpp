// The platforms' names are matched by hand-written scanners rather than
// regular expressions: the shapes are short and fixed, and a name is
// bytes, whatever its encoding.
#include "batch/ingest/class_layout.h"

#include <cstring>

namespace {

bool is_digits(const std::string& s) {
    if (s.empty())
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// "NAME_ID_assignsubmission_...": the person and the number.
bool platform_folder(const std::string& name, std::string* person, std::string* id) {
    size_t mark = name.find("_assignsubmission_");
    if (mark == std::string::npos)
        return false;
    size_t under = name.rfind('_', mark == 0 ? 0 : mark - 1);
    if (under == std::string::npos || under == 0)
        return false;
    std::string number = name.substr(under + 1, mark - under - 1);
    if (!is_digits(number))
        return false;
    *person = name.substr(0, under);
    *id = number;
    return true;
}

// "person_ID_NUMBER_rest", or "person_LATE_ID_NUMBER_rest" for an upload
// after the deadline: the person, the number, the upload's number, and
// the length of the part that names the student (through NUMBER).
bool platform_prefix(const std::string& name, std::string* person, std::string* id,
                     uint64_t* upload, size_t* length) {
    size_t a = name.find('_');
    if (a == std::string::npos || a == 0)
        return false;
    size_t from = name.compare(a + 1, 5, "LATE_") == 0 ? a + 6 : a + 1;
    size_t b = name.find('_', from);
    if (b == std::string::npos || !is_digits(name.substr(from, b - from)))
        return false;
    size_t c = name.find('_', b + 1);
    if (c == std::string::npos || c + 1 >= name.size() ||
        !is_digits(name.substr(b + 1, c - b - 1)) || c - b - 1 > 18)
        return false;
    *person = name.substr(0, a);
    *id = name.substr(from, b - from);
    *upload = std::stoull(name.substr(b + 1, c - b - 1));
    *length = c;
    return true;
}

// A file of a flat export of per-student folders,
// "NAME_ID_assignsubmission_PLUGIN_rest": the person, the number, and the
// length of the part that names the student (through PLUGIN).
bool platform_file(const std::string& name, std::string* person, std::string* id,
                   size_t* length) {
    if (!platform_folder(name, person, id))
        return false;
    size_t plugin = name.find("_assignsubmission_") + std::strlen("_assignsubmission_");
    size_t end = name.find('_', plugin);
    if (end == std::string::npos || end == plugin || end + 1 >= name.size())
        return false;
    *length = end;
    return true;
}

struct Child {
    std::string ch_name;
    bool ch_folder;
    bool ch_repository;
};

std::vector<Child> children(const std::vector<ArchiveEntry>& entries, const std::string& root) {
    std::vector<Child> out;
    std::string prefix = root + "/";
    for (const ArchiveEntry& e : entries) {
        if (e.ae_name.compare(0, prefix.size(), prefix) != 0)
            continue;
        std::string rest = e.ae_name.substr(prefix.size());
        if (rest.empty() || rest.find('/') != std::string::npos)
            continue;
        out.push_back(Child{rest, e.ae_folder, e.ae_repository});
    }
    return out;
}

ClassLayout layout_at(const std::vector<Child>& kids) {
    size_t folders = 0, platform = 0, prefixed = 0, repositories = 0;
    std::string person, id;
    size_t length = 0;
    uint64_t upload = 0;
    for (const Child& c : kids) {
        folders += c.ch_folder;
        platform += c.ch_folder && platform_folder(c.ch_name, &person, &id);
        repositories += c.ch_folder && c.ch_repository;
        prefixed += platform_prefix(c.ch_name, &person, &id, &upload, &length) ||
                    (!c.ch_folder && platform_file(c.ch_name, &person, &id, &length));
    }
    // Half the entries is enough: a platform's folder also holds a file
    // of its own (a grades sheet) beside the students.
    if (platform != 0 && 2 * platform >= folders)
        return LAYOUT_FOLDERS;
    if (prefixed != 0 && 2 * prefixed >= kids.size())
        return LAYOUT_PREFIXES;
    if (repositories != 0 && 2 * repositories >= folders)
        return LAYOUT_REPOSITORIES;
    return LAYOUT_PLAIN;
}

}  // namespace

const char* layout_text(ClassLayout layout) {
    switch (layout) {
    case LAYOUT_FOLDERS:
        return "per-student folders";
    case LAYOUT_PREFIXES:
        return "per-student file-name prefixes";
    case LAYOUT_REPOSITORIES:
        return "per-student repositories";
    case LAYOUT_DETECT:
    case LAYOUT_PLAIN:
        break;
    }
    return "plain folders";
}

ClassLayout find_layout(const std::vector<ArchiveEntry>& entries, const std::string& root,
                        ClassLayout given, std::string* student_root) {
    *student_root = root;
    std::vector<Child> kids = children(entries, root);
    // One folder and nothing else is never a class of one: it is what
    // wraps the class ("zip -r class.zip class", an export's assignment
    // folder, a folder around that).  A repository is a student's own.
    while (kids.size() == 1 && kids[0].ch_folder && !kids[0].ch_repository) {
        *student_root += "/" + kids[0].ch_name;
        kids = children(entries, *student_root);
    }
    return given != LAYOUT_DETECT ? given : layout_at(kids);
}

bool student_of(ClassLayout layout, const std::string& first, bool is_folder, StudentName* out) {
    out->sn_person.clear();
    out->sn_id.clear();
    out->sn_upload = 0;
    if (layout == LAYOUT_PREFIXES) {
        size_t length = 0;
        if (platform_prefix(first, &out->sn_person, &out->sn_id, &out->sn_upload, &length)) {
            // The person and the number, a late upload's mark left out;
            // the third part numbers the upload.
            out->sn_key = out->sn_person + "_" + out->sn_id;
        } else if (!is_folder && platform_file(first, &out->sn_person, &out->sn_id, &length)) {
            out->sn_key = first.substr(0, first.find("_assignsubmission_"));
        } else {
            return false;
        }
        out->sn_group = out->sn_key;
        out->sn_length = length;
        return true;
    }
    if (!is_folder)
        return false;
    out->sn_key = first;
    out->sn_group = first;
    out->sn_length = first.size();
    // One participant is one student, whatever the plugin each folder
    // holds (a file submission, online text).
    if (layout == LAYOUT_FOLDERS && platform_folder(first, &out->sn_person, &out->sn_id)) {
        out->sn_group = first.substr(0, first.find("_assignsubmission_"));
        out->sn_length = out->sn_group.size();
    }
    return true;
}
