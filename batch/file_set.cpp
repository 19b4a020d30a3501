// Expanding the file arguments.  A directory is walked depth first with
// each folder's entries in byte order, so the same tree gives the same
// file order (and the same report) on every machine.  Names beginning
// with "." are left out (version-control folders, editor files); links to
// files are followed, links to directories are not, so a walk ends.
#include "batch/file_set.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string_view>
#include <system_error>

#include <sys/stat.h>

namespace fs = std::filesystem;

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

// The files under dir with one of the extensions, in walk order.
static void walk(const std::string& dir, const std::vector<std::string>& extensions,
                 std::vector<std::string>* out, std::vector<std::string>* errors) {
    std::error_code ec;
    std::vector<std::string> names;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    if (ec) {
        errors->push_back(dir + ": " + ec.message());
        return;
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        if (name[0] == '.')
            continue;
        std::string path = join(dir, name);
        std::error_code e2;
        fs::file_status link = fs::symlink_status(path, e2);
        if (fs::is_directory(link)) {
            walk(path, extensions, out, errors);
        } else if (has_extension(name, extensions) &&
                   (fs::is_regular_file(link) ||
                    (fs::is_symlink(link) && !fs::is_directory(fs::status(path, e2))))) {
            out->push_back(path);
        }
    }
}

// ".txt or .text", for a message.
static std::string listed(const std::vector<std::string>& extensions) {
    std::string out;
    for (size_t i = 0; i < extensions.size(); ++i)
        out += (i == 0 ? "" : i + 1 == extensions.size() ? " or " : ", ") + extensions[i];
    return out;
}

// What makes two names one file: the path with links, "." and ".."
// resolved, or the name itself when it cannot be resolved.
static std::string identity(const std::string& path) {
    std::error_code ec;
    fs::path resolved = fs::weakly_canonical(path, ec);
    return ec ? path : resolved.string();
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
    if (bytes.find('\0') != std::string_view::npos)
        return "binary data: it holds NUL bytes";
    return nullptr;
}

struct Collector {
    BatchReport* report;
    std::vector<std::string>* errors;
    const std::vector<std::string>* extensions;
    std::set<std::string> seen;

    int add_submission(const std::string& name) {
        report->br_submissions.push_back(Submission{name});
        return static_cast<int>(report->br_submissions.size()) - 1;
    }

    std::set<std::string> base_files;   // identities of the base files

    // A file given twice would be compared with itself as a perfect pair:
    // "x", "./x" and a link to x are one file.  A base file that also lies
    // in the class is a base file only.  OWN_SUBMISSION makes the file a
    // submission of its own, once it is taken.
    // A file that is no source is skipped in a directory and counted;
    // named on the command line, it is an error.
    static constexpr int OWN_SUBMISSION = -2;
    void add_file(const std::string& path, FileRole role, int submission, bool named = false) {
        std::string key = identity(path);
        if ((role != ROLE_BASE && base_files.count(key)) || !seen.insert(key).second)
            return;
        if (const char* kind = binary_kind(path)) {
            if (!named) {
                ++report->br_skipped;
                return;
            }
            errors->push_back(path + ": not a source file (" + kind + ")");
            report->br_files.push_back(BatchFile{path, role,
                role == ROLE_BASE ? -1 : add_submission(path), 0, 0, true});
            return;
        }
        if (submission == OWN_SUBMISSION)
            submission = role == ROLE_BASE ? -1 : add_submission(path);
        report->br_files.push_back(BatchFile{path, role, submission, 0, 0, false});
    }

    void note_base_files(const std::vector<std::string>& args) {
        for (const std::string& a : args) {
            std::vector<std::string> files;
            std::vector<std::string> ignored;   // named when the base side is added
            if (is_directory(a))
                walk(a, *extensions, &files, &ignored);
            else
                files.push_back(a);
            for (const std::string& f : files)
                base_files.insert(identity(f));
        }
    }

    // One side of "/" (or the base files).  With split set, every
    // directory argument is a submission; with one directory argument,
    // each folder directly inside it is.
    void add_side(const std::vector<std::string>& args, FileRole role, bool split) {
        int dirs = 0;
        for (const std::string& a : args)
            dirs += is_directory(a);
        for (const std::string& a : args) {
            struct stat st;
            if (stat(a.c_str(), &st) != 0) {
                errors->push_back(a + ": " + std::strerror(errno));
                report->br_files.push_back(BatchFile{a, role,
                    role == ROLE_BASE ? -1 : add_submission(a), 0, 0, true});
                continue;
            }
            if (!is_directory(a)) {
                add_file(a, role, OWN_SUBMISSION, true);
                continue;
            }
            std::vector<std::string> files;
            size_t errors_before = errors->size();
            walk(a, *extensions, &files, errors);
            // A directory of another language's files would otherwise
            // give an empty table and a clean exit.
            if (files.empty() && errors->size() == errors_before)
                errors->push_back(a + ": no file ending in " + listed(*extensions));
            if (role == ROLE_BASE || !split) {
                for (const std::string& f : files)
                    add_file(f, role, OWN_SUBMISSION);
            } else if (dirs > 1) {
                int s = add_submission(a);
                for (const std::string& f : files)
                    add_file(f, role, s);
            } else {
                add_folders(a, files, role);
            }
        }
    }

    // The files of the single directory a, one submission per folder
    // directly inside it; a file lying directly in a is one of its own.
    void add_folders(const std::string& a, const std::vector<std::string>& files,
                     FileRole role) {
        std::string prefix = join(a, "");
        std::string current;
        int s = -1;
        for (const std::string& f : files) {
            std::string rest = f.substr(prefix.size());
            size_t slash = rest.find('/');
            if (slash == std::string::npos) {
                add_file(f, role, OWN_SUBMISSION);
                continue;
            }
            std::string folder = prefix + rest.substr(0, slash);
            if (folder != current) {
                current = folder;
                s = add_submission(folder);
            }
            add_file(f, role, s);
        }
    }
};

void collect_files(const BatchArgs& args, BatchReport* report,
                   std::vector<std::string>* errors) {
    Collector c{report, errors, &args.ba_extensions, {}, {}};
    c.note_base_files(args.ba_base_args);
    c.add_side(args.ba_new_args, ROLE_NEW, args.ba_submissions);
    c.add_side(args.ba_old_args, ROLE_OLD, args.ba_submissions);
    c.add_side(args.ba_base_args, ROLE_BASE, false);
    report->br_by_submission = args.ba_submissions;
}
