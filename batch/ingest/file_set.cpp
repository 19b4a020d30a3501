// Expanding the file arguments.  A directory (or an archive, read as one:
// archive_read.h) is walked depth first with
// each folder's entries in byte order, so the same tree gives the same
// file order (and the same report) on every machine.  Names beginning
// with "." are left out (version-control folders, editor files); links to
// files are followed, links to directories are not, so a walk ends.
#include "batch/ingest/file_set.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string_view>
#include <unordered_map>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include "batch/ingest/archive_read.h"
#include "batch/ingest/class_layout.h"
#include "batch/in_parallel.h"
#include "batch/ingest/labels.h"
#include "batch/ingest/member_dir.h"
#include "batch/ingest/nul_blanks.h"
#include "batch/languages.h"
#include "batch/text_escape.h"

namespace fs = std::filesystem;

namespace {

// In either case: submissions from systems that write names in capitals
// (MAIN.PAS) are as much the language's files.
static bool has_extension(const std::string& name,
                          const std::vector<std::string>& extensions) {
    for (const std::string& e : extensions) {
        if (name.size() <= e.size())
            continue;
        size_t from = name.size() - e.size();
        size_t k = 0;
        while (k < e.size() && std::tolower(static_cast<unsigned char>(name[from + k])) ==
                                   std::tolower(static_cast<unsigned char>(e[k])))
            ++k;
        if (k == e.size())
            return true;
    }
    return false;
}

static std::string join(const std::string& dir, const std::string& name) {
    return !dir.empty() && dir.back() == '/' ? dir + name : dir + "/" + name;
}

// What a walk of a folder or an archive may take: the extensions and
// the --exclude globs, matched against the whole name as shown
// ("class/s01/test/a.py"), a "*" also across "/".
struct WalkRules {
    const std::vector<std::string>* wr_extensions;
    const std::vector<std::string>* wr_excludes;
    ArchiveLimits wr_limits;
    std::vector<std::string>* wr_notes;   // what archives tell beside errors
    // Per --exclude pattern: the files of the language it set aside, and
    // whether it matched any name at all; the pattern that matched last.
    std::vector<uint64_t>* wr_set_aside;
    std::vector<char>* wr_matched;
    size_t* wr_last;
};

static bool excluded(const std::string& name, const void* context) {
    const WalkRules* rules = static_cast<const WalkRules*>(context);
    for (size_t k = 0; k < rules->wr_excludes->size(); ++k)
        if (fnmatch((*rules->wr_excludes)[k].c_str(), name.c_str(), 0) == 0) {
            if (rules->wr_matched != nullptr) {
                (*rules->wr_matched)[k] = 1;
                *rules->wr_last = k;
            }
            return true;
        }
    return false;
}

static bool wanted(const std::string& name, const void* context) {
    const WalkRules* rules = static_cast<const WalkRules*>(context);
    return has_extension(name, *rules->wr_extensions);
}

// A file hidden by the pattern excluded() matched last: counted when it is
// one of the language.
static void set_aside(const std::string& name, const void* context) {
    const WalkRules* rules = static_cast<const WalkRules*>(context);
    if (rules->wr_set_aside != nullptr && has_extension(name, *rules->wr_extensions))
        ++(*rules->wr_set_aside)[*rules->wr_last];
}

// The files of the language below the open folder dir_fd, for a folder
// that --exclude sets aside whole; names beginning with "." are not
// counted, as the walk would not take them.
static uint64_t wanted_below(int dir_fd, const WalkRules& rules, int depth) {
    int list_fd = openat(dir_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* listing = list_fd < 0 ? nullptr : fdopendir(list_fd);
    if (listing == nullptr) {
        if (list_fd >= 0)
            close(list_fd);
        return 0;
    }
    uint64_t count = 0;
    while (dirent* entry = readdir(listing)) {
        if (entry->d_name[0] == '.')
            continue;
        struct stat st;
        if (fstatat(dir_fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISDIR(st.st_mode) && depth < 64) {
            int sub = openat(dir_fd, entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (sub >= 0) {
                count += wanted_below(sub, rules, depth + 1);
                close(sub);
            }
        } else if (has_extension(entry->d_name, *rules.wr_extensions)) {
            ++count;
        }
    }
    closedir(listing);
    return count;
}

// What makes two names one file: the path with links, "." and ".."
// resolved, or the name itself when it cannot be resolved.
static std::string identity(const std::string& path) {
    std::error_code ec;
    fs::path resolved = fs::weakly_canonical(path, ec);
    return ec ? path : resolved.string();
}

static bool is_link(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

static bool is_regular_or_link_to_one(const std::string& path) {
    std::error_code ec;
    fs::file_status link = fs::symlink_status(path, ec);
    return fs::is_regular_file(link) ||
           (fs::is_symlink(link) && fs::is_regular_file(fs::status(path, ec)));
}

// The entries of the archive at path, shown as name; a member's identity
// is the archive's and the member's name.
static void read_archive_entries(const std::string& path, const std::string& name,
                                 const WalkRules& rules, std::vector<ArchiveEntry>* out,
                                 std::vector<std::string>* errors) {
    size_t first = out->size();
    out->push_back(ArchiveEntry{name, "", true, false, identity(path)});
    ArchiveWant want{wanted, excluded, &rules, set_aside};
    read_archive(path, name, rules.wr_limits, want, out, errors, rules.wr_notes);
    std::string id = identity(path);
    // A link reads its target's member: it is that file, as on disk.
    for (size_t k = first + 1; k < out->size(); ++k)
        (*out)[k].ae_identity =
            id + ((*out)[k].ae_link.empty() ? (*out)[k].ae_name : (*out)[k].ae_link)
                     .substr(name.size());
}

// Every entry under the open folder dir_fd (shown as dir) in walk order:
// folders, archives (as folders), files of the language (with their
// path) and other files (without).  Each folder is opened relative to its
// parent, so that depth does not matter: a file whose path is too long to
// be opened by name is copied into the member directory and read there.
static void walk_at(int dir_fd, const std::string& dir, const WalkRules& rules,
                    std::vector<ArchiveEntry>* out, std::vector<std::string>* errors,
                    size_t dir_entry) {
    int list_fd = openat(dir_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* listing = list_fd < 0 ? nullptr : fdopendir(list_fd);
    if (listing == nullptr) {
        errors->push_back(dir + ": " + std::strerror(errno));
        if (list_fd >= 0)
            close(list_fd);
        return;
    }
    std::vector<std::string> names;
    errno = 0;
    while (dirent* entry = readdir(listing)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.push_back(entry->d_name);
        errno = 0;
    }
    int list_error = errno;
    closedir(listing);
    if (list_error != 0) {
        errors->push_back(dir + ": " + std::strerror(list_error));
        return;
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        std::string path = join(dir, name);
        struct stat link;
        if (fstatat(dir_fd, name.c_str(), &link, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (name[0] == '.') {
            if (name == ".git" && S_ISDIR(link.st_mode) && dir_entry < out->size())
                (*out)[dir_entry].ae_repository = true;
            continue;
        }
        // __MACOSX: what a Mac adds to a zip, left behind when it was
        // unpacked; skipped as in an archive.
        if (name == "__MACOSX")
            continue;
        if (excluded(path, &rules)) {
            if (S_ISDIR(link.st_mode)) {
                int sub = openat(dir_fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                if (sub >= 0 && rules.wr_set_aside != nullptr)
                    (*rules.wr_set_aside)[*rules.wr_last] += wanted_below(sub, rules, 0);
                if (sub >= 0)
                    close(sub);
            } else {
                set_aside(path, &rules);
            }
            continue;
        }
        struct stat target;
        bool resolves = fstatat(dir_fd, name.c_str(), &target, 0) == 0;
        if (S_ISDIR(link.st_mode)) {
            out->push_back(ArchiveEntry{path, "", true, false, ""});
            int sub = openat(dir_fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (sub < 0) {
                errors->push_back(path + ": " + std::strerror(errno));
                continue;
            }
            walk_at(sub, path, rules, out, errors, out->size() - 1);
            close(sub);
        } else if (is_archive_name(name) && (S_ISREG(link.st_mode) ||
                                             (S_ISLNK(link.st_mode) && resolves &&
                                              S_ISREG(target.st_mode)))) {
            read_archive_entries(path, path, rules, out, errors);
        } else if (S_ISREG(link.st_mode) ||
                   (S_ISLNK(link.st_mode) && !(resolves && S_ISDIR(target.st_mode)))) {
            // A link that leads nowhere is taken, so that the programs
            // name it as a file that cannot be read.
            bool wanted_file = has_extension(name, *rules.wr_extensions);
            std::string at = path, why;
            if (wanted_file && path.size() >= PATH_MAX &&
                !copy_member_at(dir_fd, name, &at, &why)) {
                errors->push_back(path + ": " + why);
                continue;
            }
            out->push_back(ArchiveEntry{path, wanted_file ? at : "", false, false,
                                        identity(path)});
        }
    }
}

static void walk(const std::string& dir, const WalkRules& rules, std::vector<ArchiveEntry>* out,
                 std::vector<std::string>* errors, size_t dir_entry) {
    int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        errors->push_back(dir + ": " + std::strerror(errno));
        return;
    }
    walk_at(fd, dir, rules, out, errors, dir_entry);
    close(fd);
}

// ".txt or .text", for a message.
static std::string listed(const std::vector<std::string>& extensions) {
    std::string out;
    for (size_t i = 0; i < extensions.size(); ++i)
        out += (i == 0 ? "" : i + 1 == extensions.size() ? " or " : ", ") + extensions[i];
    return out;
}

static bool is_directory(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(fs::status(path, ec));
}

// What a file is when it is no source at all (an archive, an image, a
// program), from its first bytes; nullptr for anything a scanner should
// read.  The language programs read any bytes as tokens, so a zip archive
// would be compared as a few tokens of nonsense.
static const char* binary_kind(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr)
        return nullptr;   // the programs name what cannot be read
    char head[8192];
    size_t n = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    struct Magic {
        std::string_view mg_bytes;
        const char* mg_kind;
    };
    using namespace std::string_view_literals;
    static const Magic magics[] = {
        {"PK\x03\x04"sv, "a zip archive"},       {"PK\x05\x06"sv, "a zip archive"},
        {"\x1f\x8b"sv, "a gzip-compressed file"}, {"\xfd" "7zXZ"sv, "an xz-compressed file"},
        {"7z\xbc\xaf\x27\x1c"sv, "a 7-Zip archive"}, {"Rar!\x1a\x07"sv, "a RAR archive"},
        {"\x89PNG"sv, "a PNG image"},             {"GIF87a"sv, "a GIF image"},
        {"GIF89a"sv, "a GIF image"},              {"\xff\xd8\xff"sv, "a JPEG image"},
        {"%PDF-"sv, "a PDF document"},            {"\x7f" "ELF"sv, "an executable"},
    };
    std::string_view bytes(head, n);
    for (const Magic& m : magics)
        if (bytes.substr(0, m.mg_bytes.size()) == m.mg_bytes)
            return m.mg_kind;
    // Binary data is full of NULs; a source with a stray one (one NUL in
    // a comment hides the rest of the file from the programs) is read
    // with its NULs as blanks instead (nul_blanks.h).
    size_t nuls = static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\0'));
    if (nuls > 0 && nuls * 16 >= bytes.size())
        return "binary data: it holds NUL bytes";
    return nullptr;
}

// A student as found, and as every output shows it.
struct Student {
    std::string st_name;      // "class.zip/s01", or a file's own name
    std::string st_shown;     // st_name, or its pseudonym's form with --anonymize
    std::string st_key, st_person, st_id;
    std::string st_label;
    int st_submission;        // with --submissions, and once it has a file
    bool st_source;           // it has a file of the language
    bool st_counts_empty;     // one without a file of the language is named
};

struct Walked {
    std::vector<ArchiveEntry> wk_entries;
    std::vector<std::string> wk_errors;
};

struct Collector {
    const BatchArgs& args;
    BatchReport* report;
    std::vector<std::string>* errors;
    WalkRules rules;
    std::set<std::string> seen;
    std::map<std::string, int> first_file;   // identity -> the file first found under it
    std::map<int, int> same_copies;          // a file -> the other students found holding it
    std::set<std::string> base_files;   // identities of the base files
    std::map<std::string, Walked> walks;
    std::vector<Student> students;
    std::vector<int> file_student;      // per file: its student, -1 for base files
    std::vector<int> submission_student;
    // With --anonymize: a name, or the leading part of names below it,
    // and what it is shown as.
    std::vector<std::pair<std::string, std::string>> renames;
    // What each file of a walk holds, looked at on all threads as the walk
    // is made: each file is read twice (its first bytes, its NUL bytes),
    // 0.1 s of 3,060 files on one thread.
    struct Probe {
        const char* pb_kind;   // binary_kind()
        uint64_t pb_nuls;      // count_nul_bytes()
    };
    std::map<std::string, Probe> probes;
    std::set<std::string> archive_links = {};     // archive members that are links to files
    std::vector<uint64_t> set_aside_counts = {};  // per --exclude pattern
    std::vector<char> pattern_matched = {};
    size_t last_pattern = 0;
    std::vector<std::string> notes = {};          // told, not errors

    void probe_entries(const std::vector<ArchiveEntry>& entries) {
        std::vector<const std::string*> paths;
        for (const ArchiveEntry& e : entries)
            if (!e.ae_folder && !e.ae_path.empty() && !probes.count(e.ae_path))
                paths.push_back(&e.ae_path);
        std::vector<Probe> found(paths.size());
        in_parallel(paths.size(), args.ba_jobs, [&](size_t i) {
            found[i].pb_kind = binary_kind(*paths[i]);
            found[i].pb_nuls = found[i].pb_kind == nullptr ? count_nul_bytes(*paths[i]) : 0;
        });
        for (size_t i = 0; i < paths.size(); ++i)
            probes.emplace(*paths[i], found[i]);
    }

    Probe probe(const std::string& path) {
        auto known = probes.find(path);
        if (known != probes.end())
            return known->second;
        Probe p{binary_kind(path), 0};
        if (p.pb_kind == nullptr)
            p.pb_nuls = count_nul_bytes(path);
        return p;
    }

    int add_submission(const std::string& name, int student) {
        report->br_submissions.push_back(Submission{name, ""});
        submission_student.push_back(student);
        return static_cast<int>(report->br_submissions.size()) - 1;
    }

    std::string pseudonym() const {
        char text[16];
        std::snprintf(text, sizeof text, "S%03zu", students.size() + 1);
        return text;
    }

    int add_student(const std::string& name, const std::string& shown_anonymized,
                    const StudentName* sn, bool counts_empty) {
        Student st{name, args.ba_anonymize ? shown_anonymized : name, "", "", "", "", -1,
                   false, counts_empty};
        if (sn != nullptr) {
            st.st_key = sn->sn_key;
            st.st_person = sn->sn_person;
            st.st_id = sn->sn_id;
        }
        if (args.ba_anonymize)
            renames.emplace_back(name, shown_anonymized);
        students.push_back(st);
        return static_cast<int>(students.size()) - 1;
    }

    // A file named on the command line, or lying where no student is: a
    // student of its own, shown as its pseudonym and its extension.
    int own_student(const std::string& name, const std::string& dir) {
        std::string base = name.substr(name.rfind('/') + 1);
        size_t dot = base.rfind('.');
        std::string shown = dir + pseudonym() + (dot == std::string::npos || dot == 0
                                                     ? "" : base.substr(dot));
        return add_student(name, shown, nullptr, false);
    }

    const Walked& walk_of(const std::string& arg) {
        auto found = walks.find(arg);
        if (found != walks.end())
            return found->second;
        Walked& w = walks[arg];
        if (is_directory(arg))
            walk(arg, rules, &w.wk_entries, &w.wk_errors, SIZE_MAX);
        else
            read_archive_entries(arg, arg, rules, &w.wk_entries, &w.wk_errors);
        for (const ArchiveEntry& e : w.wk_entries)
            if (!e.ae_link.empty())
                archive_links.insert(e.ae_name);
        probe_entries(w.wk_entries);
        return w;
    }

    bool is_class_folder(const std::string& arg) {
        return is_directory(arg) || (is_archive_name(arg) && is_regular_or_link_to_one(arg));
    }

    // A file given twice would be compared with itself as a perfect pair:
    // "x", "./x" and a link to x are one file.  A base file that also lies
    // in the class is a base file only.  OWN_SUBMISSION makes the file a
    // submission of its own, once it is taken.
    // A file that is no source is skipped in a directory and counted;
    // named on the command line, it is an error.
    static constexpr int OWN_SUBMISSION = -2;
    void add_file(const std::string& name, const std::string& path, const std::string& key,
                  FileRole role, int submission, int student, bool named = false) {
        if (role != ROLE_BASE && base_files.count(key))
            return;
        if (!seen.insert(key).second) {
            add_same_file(name, key, role, submission, student, named);
            return;
        }
        std::string stored = path == name ? "" : path;
        Probe held = probe(path);
        if (const char* kind = held.pb_kind) {
            if (!named) {
                ++report->br_skipped;
                return;
            }
            errors->push_back(name + ": not a source file (" + kind + ")");
            report->br_files.push_back(BatchFile{name, role,
                role == ROLE_BASE ? -1 : add_submission(name, student), 0, 0, true, stored, ""});
            file_student.push_back(student);
            return;
        }
        if (student >= 0)
            students[student].st_source = true;
        if (submission == OWN_SUBMISSION)
            submission = role == ROLE_BASE ? -1 : add_submission(name, student);
        uint64_t nuls = held.pb_nuls;
        std::string copy, why;
        bool unreadable = nuls > 0 && !blank_nul_bytes(path, &copy, &why);
        if (unreadable)
            errors->push_back(name + ": cannot read its NUL bytes as blanks: " + why);
        if (!named)
            first_file[key] = static_cast<int>(report->br_files.size());
        report->br_files.push_back(BatchFile{name, role, submission, 0, 0, unreadable,
                                             nuls > 0 && !unreadable ? copy : stored, "", nuls});
        file_student.push_back(student);
    }

    // One file found in two students' folders through a link (a link to a
    // classmate's file): left out, the identical pair would never be
    // compared, and it is the strongest evidence there is.  So it is a
    // file of both, compared as a pair of the two and marked as the same
    // file.  A file named on the command line, a folder named twice, and
    // a link within one student's folder still give one file.
    void add_same_file(const std::string& name, const std::string& key, FileRole role,
                       int submission, int student, bool named) {
        auto first = first_file.find(key);
        if (named || role == ROLE_BASE || student < 0 || first == first_file.end())
            return;
        int f = first->second;
        const BatchFile original = report->br_files[f];
        if (file_student[f] < 0 || file_student[f] == student || original.bf_unreadable ||
            (!is_link(name) && !is_link(original.bf_name) && !archive_links.count(name) &&
             !archive_links.count(original.bf_name)))
            return;
        students[student].st_source = true;
        if (submission == OWN_SUBMISSION)
            submission = add_submission(name, student);
        // A run tells its files apart by the names it was given: each
        // more student of the file reads it through one more "./".
        int copies = ++same_copies[f];
        std::string path = file_path(original), dots;
        for (int k = 0; k < copies; ++k)
            dots += "./";
        path = path[0] == '/' ? "/" + dots + path.substr(1) : dots + path;
        BatchFile same{name, role, submission, 0, 0, false, path, "", original.bf_nul_bytes};
        same.bf_same_as = f;
        report->br_files.push_back(same);
        file_student.push_back(student);
    }

    void note_base_files(const std::vector<std::string>& base_args) {
        for (const std::string& a : base_args) {
            if (!is_class_folder(a)) {
                base_files.insert(identity(a));
                continue;
            }
            for (const ArchiveEntry& e : walk_of(a).wk_entries)
                if (!e.ae_folder && !e.ae_path.empty())
                    base_files.insert(e.ae_identity);
        }
    }

    // One side of "/" (or the base files).  With split set, every
    // directory argument is a submission; with one directory argument,
    // each student its layout shows is.  An archive is a directory here.
    void add_side(const std::vector<std::string>& side_args, FileRole role, bool split) {
        int dirs = 0;
        for (const std::string& a : side_args)
            dirs += is_class_folder(a);
        for (const std::string& a : side_args) {
            struct stat st;
            if (stat(a.c_str(), &st) != 0) {
                errors->push_back(a + ": " + std::strerror(errno));
                int s = role == ROLE_BASE ? -1 : own_student(a, "");
                report->br_files.push_back(BatchFile{a, role,
                    role == ROLE_BASE ? -1 : add_submission(a, s), 0, 0, true, "", ""});
                file_student.push_back(s);
                continue;
            }
            if (!is_class_folder(a)) {
                add_file(a, a, identity(a), role, OWN_SUBMISSION,
                         role == ROLE_BASE ? -1 : own_student(a, ""), true);
                continue;
            }
            const Walked& w = walk_of(a);
            errors->insert(errors->end(), w.wk_errors.begin(), w.wk_errors.end());
            bool any = false;
            for (const ArchiveEntry& e : w.wk_entries)
                any = any || (!e.ae_folder && !e.ae_path.empty());
            // A directory of another language's files would otherwise
            // give an empty table and a clean exit.
            if (!any && w.wk_errors.empty()) {
                errors->push_back(a + ": no file ending in " + listed(*rules.wr_extensions));
                // A submission of its own, without a source: counted too.
                report->br_empty_submissions += split && dirs > 1 && role != ROLE_BASE;
            }
            if (role == ROLE_BASE) {
                for (const ArchiveEntry& e : w.wk_entries)
                    if (!e.ae_folder && !e.ae_path.empty())
                        add_file(e.ae_name, e.ae_path, e.ae_identity, role, OWN_SUBMISSION, -1);
            } else if (dirs > 1) {
                int student = add_student(a, pseudonym(), nullptr, false);
                int s = split ? add_submission(a, student) : OWN_SUBMISSION;
                for (const ArchiveEntry& e : w.wk_entries)
                    if (!e.ae_folder && !e.ae_path.empty())
                        add_file(e.ae_name, e.ae_path, e.ae_identity, role, s, student);
            } else {
                add_students(a, w.wk_entries, role, split);
            }
        }
    }

    // The files of the single directory (or archive) a, one student for
    // each its layout shows; a file that is no student's is one of its own.
    void add_students(const std::string& a, const std::vector<ArchiveEntry>& entries,
                      FileRole role, bool split) {
        std::string root = a;
        while (root.size() > 1 && root.back() == '/')
            root.pop_back();
        std::string student_root;
        ClassLayout layout = find_layout(entries, root, args.ba_layout, &student_root);
        if (layout != LAYOUT_PLAIN || args.ba_layout != LAYOUT_DETECT) {
            if (report->br_layout.empty())
                report->br_layout = layout_text(layout);
        }
        // Only where students are plain to see is one without a source
        // named: in a plain folder, a folder of notes is no student.
        bool counts_empty = split || layout != LAYOUT_PLAIN;
        std::string prefix = join(student_root, "");
        std::set<const ArchiveEntry*> earlier = earlier_uploads(entries, prefix, layout);
        report->br_set_aside += static_cast<uint32_t>(earlier.size());
        std::map<std::string, int> by_key;
        for (const ArchiveEntry& e : entries) {
            if (e.ae_name.compare(0, prefix.size(), prefix) != 0 || earlier.count(&e))
                continue;
            std::string rest = e.ae_name.substr(prefix.size());
            size_t slash = rest.find('/');
            std::string first = rest.substr(0, slash);
            bool source = !e.ae_folder && !e.ae_path.empty();
            StudentName sn;
            int student = -1;
            if (student_of(layout, first, slash != std::string::npos || e.ae_folder, &sn)) {
                auto found = by_key.find(sn.sn_group);
                if (found == by_key.end()) {
                    std::string shown = prefix + pseudonym();
                    student = add_student(prefix + sn.sn_key, shown, &sn, counts_empty);
                    by_key[sn.sn_group] = student;
                } else {
                    student = found->second;
                }
                // The prefix layout names each upload with a number of
                // its own, and a student's second platform folder (online
                // text beside the files) is named apart: every first part
                // gets its own rename.
                if (args.ba_anonymize && first != students[student].st_key)
                    renames.emplace_back(prefix + first, students[student].st_shown +
                                                             first.substr(sn.sn_length));
                if (!source)
                    continue;
                int s = OWN_SUBMISSION;
                if (split) {
                    Student& st = students[student];
                    if (st.st_submission < 0)
                        st.st_submission = add_submission(st.st_name, student);
                    s = st.st_submission;
                }
                add_file(e.ae_name, e.ae_path, e.ae_identity, role, s, student);
            } else if (source) {
                add_file(e.ae_name, e.ae_path, e.ae_identity, role, OWN_SUBMISSION,
                         own_student(e.ae_name, prefix));
            }
        }
    }

    // Uploads that a later one of the same name replaces, in a layout by
    // prefixes: a platform numbers each upload ("ada_12_7001_main.py",
    // then "ada_12_7002_main-1.py" for the same file handed in again).
    // The highest upload number wins, then the highest "-N".
    static std::set<const ArchiveEntry*> earlier_uploads(const std::vector<ArchiveEntry>& entries,
                                                         const std::string& prefix,
                                                         ClassLayout layout) {
        std::set<const ArchiveEntry*> earlier;
        if (layout != LAYOUT_PREFIXES)
            return earlier;
        struct Latest {
            const ArchiveEntry* lt_entry;
            uint64_t lt_upload, lt_again;
        };
        std::map<std::pair<std::string, std::string>, Latest> latest;
        for (const ArchiveEntry& e : entries) {
            if (e.ae_folder || e.ae_path.empty() ||
                e.ae_name.compare(0, prefix.size(), prefix) != 0)
                continue;
            std::string first = e.ae_name.substr(prefix.size());
            StudentName sn;
            if (first.find('/') != std::string::npos || !student_of(layout, first, false, &sn) ||
                sn.sn_upload == 0)
                continue;
            std::string own = first.substr(sn.sn_length + 1);
            uint64_t again = 0;
            size_t dot = own.rfind('.');
            size_t end = dot == std::string::npos || dot == 0 ? own.size() : dot;
            size_t digits = end;
            while (digits > 0 && end - digits < 9 && std::isdigit(static_cast<unsigned char>(
                                                         own[digits - 1])))
                --digits;
            if (digits < end && digits >= 2 && own[digits - 1] == '-') {
                again = std::stoull(own.substr(digits, end - digits));
                own = own.substr(0, digits - 1) + own.substr(end);
            }
            Latest now{&e, sn.sn_upload, again};
            auto [at, made] = latest.emplace(std::make_pair(sn.sn_group, own), now);
            if (made)
                continue;
            Latest& kept = at->second;
            bool newer = now.lt_upload != kept.lt_upload ? now.lt_upload > kept.lt_upload
                                                         : now.lt_again > kept.lt_again;
            earlier.insert(newer ? kept.lt_entry : now.lt_entry);
            if (newer)
                kept = now;
        }
        return earlier;
    }

    // With --anonymize, the name as shown: the longest rename that
    // covers it (the whole name, or a leading part followed by "/", ":"
    // or a blank, as in a message).
    std::string anonymized(const std::string& name) const {
        size_t best = 0;
        const std::pair<std::string, std::string>* use = nullptr;
        for (const auto& r : renames) {
            const std::string& from = r.first;
            if (from.size() <= best || name.compare(0, from.size(), from) != 0)
                continue;
            if (name.size() == from.size() || name[from.size()] == '/' ||
                name[from.size()] == ':' || name[from.size()] == ' ') {
                best = from.size();
                use = &r;
            }
        }
        return use == nullptr ? name : use->second + name.substr(best);
    }

    // Labels by the names a teacher's list may use: the submission's
    // whole name, its last part, and the person's name and number where
    // the layout shows them.
    // Each student takes the first row that names it; the rows are
    // looked up by name, so that a school's list against a large class is
    // no product of the two.  Returns, per row, the line of the first row
    // of the same name when it repeats one (0 otherwise): that row names
    // no submission because the first took it.
    std::vector<unsigned> apply_labels(std::vector<LabelRow>* rows) {
        std::unordered_map<std::string, size_t> first_row;
        std::vector<unsigned> repeats(rows->size(), 0);
        for (size_t k = 0; k < rows->size(); ++k) {
            const LabelRow& row = (*rows)[k];
            if (row.lr_name.empty())
                continue;
            auto [at, made] = first_row.emplace(row.lr_name, k);
            if (!made)
                repeats[k] = (*rows)[at->second].lr_line;
        }
        for (Student& st : students) {
            std::string last = st.st_name.substr(st.st_name.rfind('/') + 1);
            size_t best = rows->size();
            for (const std::string* name : {&st.st_name, &last, &st.st_key, &st.st_person,
                                            &st.st_id}) {
                auto found = name->empty() ? first_row.end() : first_row.find(*name);
                if (found != first_row.end())
                    best = std::min(best, found->second);
            }
            if (best == rows->size())
                continue;
            st.st_label = (*rows)[best].lr_label;
            (*rows)[best].lr_used = true;
        }
        for (size_t f = 0; f < report->br_files.size(); ++f)
            if (file_student[f] >= 0)
                report->br_files[f].bf_label = students[file_student[f]].st_label;
        for (size_t s = 0; s < report->br_submissions.size(); ++s)
            if (submission_student[s] >= 0)
                report->br_submissions[s].sb_label = students[submission_student[s]].st_label;
        return repeats;
    }

    void finish() {
        std::vector<std::string> extensions_text;
        for (const Student& st : students)
            if (!st.st_source && st.st_counts_empty) {
                errors->push_back(st.st_name + ": a submission without any file ending in " +
                                  listed(*rules.wr_extensions));
                report->br_not_compared.emplace_back(
                    st.st_shown, "no file ending in " + listed(*rules.wr_extensions));
                ++report->br_empty_submissions;
            }
        if (!args.ba_anonymize)
            return;
        for (size_t f = 0; f < report->br_files.size(); ++f) {
            BatchFile& b = report->br_files[f];
            if (file_student[f] < 0)
                continue;
            // The programs still read the file by its own name.
            if (b.bf_path.empty())
                b.bf_path = b.bf_name;
            b.bf_name = anonymized(b.bf_name);
        }
        for (size_t s = 0; s < report->br_submissions.size(); ++s)
            if (submission_student[s] >= 0)
                report->br_submissions[s].sb_name =
                    anonymized(report->br_submissions[s].sb_name);
        for (std::string& e : *errors)
            e = anonymized(e);
        for (std::string& n : notes)
            n = anonymized(n);
    }
};

}  // namespace

// Rows of a labels file that name no submission named one by one, before
// the rest are counted.
constexpr size_t UNUSED_LABELS_NAMED = 10;

bool collect_files(const BatchArgs& args, BatchReport* report,
                   std::vector<std::string>* errors, std::string* fatal) {
    Collector c{args, report, errors,
                {&args.ba_extensions, &args.ba_excludes, args.ba_limits, nullptr, nullptr,
                 nullptr, nullptr},
                {}, {}, {}, {}, {}, {}, {}, {}, {}, {}};
    c.rules.wr_notes = &c.notes;
    c.set_aside_counts.assign(args.ba_excludes.size(), 0);
    c.pattern_matched.assign(args.ba_excludes.size(), 0);
    c.rules.wr_set_aside = &c.set_aside_counts;
    c.rules.wr_matched = &c.pattern_matched;
    c.rules.wr_last = &c.last_pattern;
    c.note_base_files(args.ba_base_args);
    c.add_side(args.ba_new_args, ROLE_NEW, args.ba_submissions);
    c.add_side(args.ba_old_args, ROLE_OLD, args.ba_submissions);
    c.add_side(args.ba_base_args, ROLE_BASE, false);
    report->br_by_submission = args.ba_submissions;
    // A class that makes one submission compares nothing, and a run that
    // compared nothing must not pass for a clean one.
    size_t made = report->br_submissions.size();
    if (args.ba_submissions && made == 1)
        errors->push_back("the files given make only one submission (" +
                          report->br_submissions[0].sb_name +
                          "): there is nothing to compare it with");
    else if (args.ba_submissions && made == 0 && errors->empty())
        errors->push_back("the files given make no submission: there is nothing to compare");
    if (!args.ba_labels.empty()) {
        std::vector<LabelRow> rows;
        if (!read_labels(args.ba_labels, &rows, fatal))
            return false;
        if (rows.empty())
            std::fprintf(stderr, "tokalike-batch: %s\n",
                         shown_name(args.ba_labels + ": no row of a name and a label, so no "
                                                     "label is shown").c_str());
        std::vector<unsigned> repeats = c.apply_labels(&rows);
        // A handful named, the rest counted: a list of a whole school
        // against one class names thousands.
        size_t unused = 0;
        for (size_t k = 0; k < rows.size(); ++k) {
            const LabelRow& row = rows[k];
            if (row.lr_used || ++unused > UNUSED_LABELS_NAMED)
                continue;
            // Under --anonymize the list's names are not shown either.
            std::string why =
                repeats[k] != 0
                    ? ": the same name as line " + std::to_string(repeats[k]) +
                          (args.ba_anonymize ? std::string() : " (" + row.lr_name + ")")
                : args.ba_anonymize ? std::string(": names no submission")
                                    : ": no submission is named " + row.lr_name;
            std::fprintf(stderr, "tokalike-batch: %s\n",
                         shown_name(args.ba_labels + ":" + std::to_string(row.lr_line) + why +
                                    "; its label is not shown")
                             .c_str());
        }
        if (unused > UNUSED_LABELS_NAMED)
            std::fprintf(stderr, "tokalike-batch: %s\n",
                         shown_name(args.ba_labels + ": and " +
                                    std::to_string(unused - UNUSED_LABELS_NAMED) +
                                    " more rows that name no submission; their labels are not "
                                    "shown").c_str());
    }
    // A class of another language gives an empty table and a message per
    // student: say what it does hold, and which program reads it.
    {
        size_t ours = 0;
        for (const BatchFile& f : report->br_files)
            ours += f.bf_role != ROLE_BASE;
        std::map<const BatchLanguage*, std::pair<size_t, std::set<std::string>>> theirs;
        for (const auto& [arg, w] : c.walks)
            for (const ArchiveEntry& e : w.wk_entries) {
                if (e.ae_folder || !e.ae_path.empty())
                    continue;
                size_t slash = e.ae_name.rfind('/');
                size_t dot = e.ae_name.rfind('.');
                if (dot == std::string::npos || (slash != std::string::npos && dot < slash + 2))
                    continue;
                std::string ext = e.ae_name.substr(dot);
                const BatchLanguage* l = language_of_extension(ext);
                if (l == nullptr || l->bl_name == args.ba_language)
                    continue;
                ++theirs[l].first;
                for (char& ch : ext)
                    ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
                theirs[l].second.insert(ext);
            }
        const BatchLanguage* most = nullptr;
        size_t count = 0;
        for (const auto& [l, seen] : theirs)
            if (seen.first > count) {
                most = l;
                count = seen.first;
            }
        if (most != nullptr && count > ours) {
            std::string exts;
            for (const std::string& x : theirs[most].second)
                exts += (exts.empty() ? "" : ", ") + x;
            c.notes.push_back("the files given hold " + std::to_string(count) + " " +
                              most->bl_name + " file" + (count == 1 ? "" : "s") + " (" + exts +
                              ") and " + std::to_string(ours) + " of " + args.ba_language +
                              ": tokalike-batch " + most->bl_name + " reads them");
        }
    }
    // What each --exclude set aside: a pattern that matches nothing is
    // most often one written for a part of a name, not the whole.
    for (size_t k = 0; k < args.ba_excludes.size(); ++k) {
        const std::string& glob = args.ba_excludes[k];
        uint64_t n = c.set_aside_counts[k];
        std::string told = "--exclude " + glob + ": ";
        if (!c.pattern_matched[k]) {
            told += "matches no name (names are matched whole, as shown";
            if (glob.find('/') == std::string::npos && glob[0] != '*')
                told += ": '*/" + glob + "' matches it in any folder";
            told += ")";
        } else {
            told += std::to_string(n) + (n == 1 ? " file" : " files") + " of the language set "
                    "aside";
        }
        c.notes.push_back(told);
    }
    c.finish();
    for (const std::string& n : c.notes)
        std::fprintf(stderr, "tokalike-batch: %s\n", shown_name(n).c_str());
    if (!args.ba_anonymize_key.empty()) {
        std::vector<std::pair<std::string, std::string>> key;
        for (const Student& st : c.students)
            key.emplace_back(st.st_shown, st.st_name);
        if (!write_key(args.ba_anonymize_key, key, fatal))
            return false;
    }
    return true;
}
