// Reading archives with libarchive, one level at a time: an archive
// inside another is copied into memory (within the member limit) and read
// from there with a reader of its own, so that nothing of it reaches the
// disk but the wanted members.  Only the zip and tar formats and the
// gzip, xz and bzip2 filters are enabled: the formats a class comes in,
// and no more code than that exposed to what students upload.
//
// Sizes are counted on the bytes that come out of the decompressor, not
// taken from the headers, which a hostile archive can fake.  Skipping a
// member of a compressed tar decompresses it all the same, so there its
// size counts toward the archive's total too; a zip member is skipped by
// seeking, at no cost.
#include "batch/ingest/archive_read.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

#include <archive.h>
#include <archive_entry.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "batch/ingest/member_dir.h"

std::string size_text(uint64_t bytes) {
    static const char* const units[] = {"bytes", "KiB", "MiB", "GiB", "TiB"};
    int u = 0;
    while (u < 4 && bytes >= 1024 && bytes % 1024 == 0) {
        bytes /= 1024;
        ++u;
    }
    return std::to_string(bytes) + " " + units[u];
}

namespace {

// A member's name put together again from its parts, "." and empty parts
// dropped and ".." taken back; false when it leads out of the archive.
bool inside_name(const std::string& raw, std::string* clean) {
    clean->clear();
    if (!raw.empty() && raw[0] == '/')
        return false;
    std::vector<std::string> parts;
    size_t i = 0;
    while (i <= raw.size()) {
        size_t j = raw.find('/', i);
        if (j == std::string::npos)
            j = raw.size();
        std::string part = raw.substr(i, j - i);
        if (part == "..") {
            if (parts.empty())
                return false;
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        i = j + 1;
    }
    for (const std::string& p : parts)
        *clean += (clean->empty() ? "" : "/") + p;
    return true;
}

// Byte order with "/" lowest: each folder's entries in byte order, depth
// first, as the walk of a folder on disk orders them.
bool walk_order(const ArchiveEntry& x, const ArchiveEntry& y) {
    const std::string& a = x.ae_name;
    const std::string& b = y.ae_name;
    size_t n = std::min(a.size(), b.size());
    for (size_t k = 0; k < n; ++k) {
        unsigned char p = a[k] == '/' ? 0 : static_cast<unsigned char>(a[k]);
        unsigned char q = b[k] == '/' ? 0 : static_cast<unsigned char>(b[k]);
        if (p != q)
            return p < q;
    }
    return a.size() < b.size();
}

archive* new_reader() {
    archive* a = archive_read_new();
    archive_read_support_filter_gzip(a);
    archive_read_support_filter_xz(a);
    archive_read_support_filter_bzip2(a);
    archive_read_support_format_zip(a);
    archive_read_support_format_tar(a);
    return a;
}

// libarchive's words, without the line end some of them carry.
std::string reason_of(archive* a) {
    const char* e = archive_error_string(a);
    std::string reason = e != nullptr ? e : "";
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' ||
                               reason.back() == ' '))
        reason.pop_back();
    return reason.empty() ? "no reason given" : reason;
}

// Whether a zip file ends in its end record, where its central directory
// is found: a zip cut short lost it, and with it the list of members.
bool zip_whole(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr)
        return true;   // said elsewhere
    // The end record is 22 bytes and a comment of up to 65,535.
    std::string tail(22 + 65535, '\0');
    std::fseek(f, 0, SEEK_END);
    long size = std::ftell(f);
    long from = size > long(tail.size()) ? size - long(tail.size()) : 0;
    std::fseek(f, from, SEEK_SET);
    tail.resize(std::fread(tail.data(), 1, tail.size(), f));
    std::fclose(f);
    return tail.rfind(std::string("PK\x05\x06", 4)) != std::string::npos;
}

enum CopyResult { COPY_OK, COPY_MEMBER_LIMIT, COPY_TOTAL_LIMIT, COPY_CLASS_LIMIT, COPY_DAMAGED,
                  COPY_WRITE };

// The bytes every archive of the class has written out as members, and
// whether that passed --max-class-size: each archive has its own limit,
// and ten of them at the limit would fill the disk together.
uint64_t class_written = 0;
bool class_stopped = false;

// One archive named or found in a folder, with every archive inside it.
struct Reader {
    const ArchiveLimits& limits;
    const ArchiveWant& want;
    std::vector<ArchiveEntry>* out;
    std::vector<std::string>* errors;
    std::string top;                 // the archive's shown name
    uint64_t total = 0;              // uncompressed bytes so far
    bool stopped = false;            // the total limit is reached
    std::map<std::string, size_t> folders;   // folder entries made, by name: their index
    std::vector<std::string>* notes = nullptr;
    // File entries made, by name: their index.  A name met again (a tar
    // appended to with tar -r) replaces the entry, as extraction would.
    std::map<std::string, size_t> files;
    std::vector<size_t> replaced;

    void error(const std::string& message) { errors->push_back(message); }

    void add_file(ArchiveEntry entry) {
        auto [at, made] = files.emplace(entry.ae_name, out->size());
        if (!made) {
            ArchiveEntry& old = (*out)[at->second];
            if (!old.ae_path.empty() && old.ae_link.empty())
                unlink(old.ae_path.c_str());
            if (notes != nullptr)
                notes->push_back(entry.ae_name + ": held twice in the archive; the last one is "
                                 "read, as extraction takes it");
            replaced.push_back(at->second);
            at->second = out->size();
        }
        out->push_back(std::move(entry));
    }

    void total_reached() {
        if (!stopped)
            error(top + ": more than " + size_text(limits.al_total_bytes) +
                  " uncompressed in all (--max-archive-size); the rest of it is skipped");
        stopped = true;
    }

    void add_folder(const std::string& name, bool repository) {
        auto [at, made] = folders.emplace(name, out->size());
        if (made)
            out->push_back(ArchiveEntry{name, "", true, repository, ""});
        else if (repository)
            (*out)[at->second].ae_repository = true;
    }

    // The current member's data into *buffer, or into fd when buffer is
    // null.  (Chosen by the pointer, not by fd: g++ 12 at -O1 and above
    // under the sanitizers cannot tell that the two go together, and
    // warns of a null string.)
    CopyResult copy_data(archive* a, int fd, std::string* buffer, std::string* why) {
        static thread_local char chunk[1 << 16];
        uint64_t size = 0;
        for (;;) {
            la_ssize_t n = archive_read_data(a, chunk, sizeof chunk);
            if (n == 0)
                return COPY_OK;
            if (n < 0) {
                *why = reason_of(a);
                return COPY_DAMAGED;
            }
            size += static_cast<uint64_t>(n);
            total += static_cast<uint64_t>(n);
            if (size > limits.al_member_bytes)
                return COPY_MEMBER_LIMIT;
            if (total > limits.al_total_bytes)
                return COPY_TOTAL_LIMIT;
            if (buffer) {
                buffer->append(chunk, static_cast<size_t>(n));
            } else {
                class_written += static_cast<uint64_t>(n);
                if (class_written > limits.al_class_bytes)
                    return COPY_CLASS_LIMIT;
                for (la_ssize_t done = 0; done < n;) {
                    ssize_t w = write(fd, chunk + done, static_cast<size_t>(n - done));
                    if (w <= 0) {
                        *why = std::strerror(errno);
                        return COPY_WRITE;
                    }
                    done += w;
                }
            }
        }
    }

    // Names the member for a copy that did not succeed; true when it did.
    bool copied(CopyResult r, const std::string& name, const std::string& why) {
        switch (r) {
        case COPY_OK:
            return true;
        case COPY_MEMBER_LIMIT:
            error(name + ": more than " + size_text(limits.al_member_bytes) +
                  " uncompressed (--max-member-size); skipped");
            return false;
        case COPY_TOTAL_LIMIT:
            total_reached();
            return false;
        case COPY_CLASS_LIMIT:
            error(name + ": the class's archives write out more than " +
                  size_text(limits.al_class_bytes) +
                  " in all (--max-class-size); it and the rest of the archives are skipped");
            class_stopped = stopped = true;
            return false;
        case COPY_DAMAGED:
            error(name + ": damaged member (" + why + "); skipped");
            return false;
        case COPY_WRITE:
            error(name + ": cannot be copied out (" + why + "); skipped");
            return false;
        }
        return false;
    }

    void read_member_file(archive* a, archive_entry* e, const std::string& name) {
        std::string path, why;
        if (archive_entry_size_is_set(e) &&
            static_cast<uint64_t>(archive_entry_size(e)) > limits.al_member_bytes) {
            copied(COPY_MEMBER_LIMIT, name, why);
            return;
        }
        int fd = create_member(&path, &why);
        if (fd < 0) {
            error(name + ": cannot be copied out (" + why + "); skipped");
            return;
        }
        // Room for it where the members go, before a byte is written: a
        // full disk fails every other program too.
        struct statvfs room;
        if (archive_entry_size_is_set(e) && fstatvfs(fd, &room) == 0 &&
            static_cast<uint64_t>(archive_entry_size(e)) >
                uint64_t{room.f_bavail} * room.f_frsize) {
            close(fd);
            unlink(path.c_str());
            error(name + ": no room for its " + size_text(uint64_t(archive_entry_size(e))) +
                  " where the members go (" +
                  size_text(uint64_t{room.f_bavail} * room.f_frsize) + " free); skipped");
            return;
        }
        CopyResult r = copy_data(a, fd, nullptr, &why);
        if (close(fd) != 0 && r == COPY_OK) {
            why = std::strerror(errno);
            r = COPY_WRITE;
        }
        if (!copied(r, name, why)) {
            unlink(path.c_str());
            return;
        }
        add_file(ArchiveEntry{name, path, false, false, ""});
    }

    void read_inner_archive(archive* a, archive_entry* e, const std::string& name, int depth) {
        if (depth + 1 > limits.al_depth) {
            error(name + ": an archive nested more than " + std::to_string(limits.al_depth) +
                  " deep (--max-nesting); skipped");
            return;
        }
        if (archive_entry_size_is_set(e) &&
            static_cast<uint64_t>(archive_entry_size(e)) > limits.al_member_bytes) {
            copied(COPY_MEMBER_LIMIT, name, "");
            return;
        }
        std::string data, why;
        if (!copied(copy_data(a, -1, &data, &why), name, why))
            return;
        archive* inner = new_reader();
        if (archive_read_open_memory(inner, data.data(), data.size()) != ARCHIVE_OK) {
            error(name + ": cannot be read as an archive (" + reason_of(inner) + ")");
        } else {
            add_folder(name, false);
            read_level(inner, name, depth + 1);
        }
        archive_read_free(inner);
    }

    // A member the batch does not read: skipped, at the cost a compressed
    // tar makes it.
    void skip_member(archive* a, archive_entry* e) {
        bool seeks = (archive_format(a) & ARCHIVE_FORMAT_BASE_MASK) == ARCHIVE_FORMAT_ZIP;
        if (!seeks && archive_entry_size_is_set(e)) {
            total += static_cast<uint64_t>(archive_entry_size(e));
            if (total > limits.al_total_bytes) {
                total_reached();
                return;
            }
        }
        archive_read_data_skip(a);
    }

    // The parts of a clean name: false when it is hidden (a part begins
    // with ".", or is __MACOSX), or excluded (it or a folder above it); folders above it
    // are entered, and one holding .git is marked a repository.
    bool visible(const std::string& prefix, const std::string& clean, bool is_folder,
                 bool is_file = false) {
        size_t from = 0;
        for (;;) {
            size_t slash = clean.find('/', from);
            std::string part = clean.substr(from, slash == std::string::npos ? slash : slash - from);
            std::string upto = prefix + "/" + clean.substr(0, slash);
            // __MACOSX holds the resource forks a Mac adds to a zip.
            if (part == "__MACOSX")
                return false;
            if (part[0] == '.') {
                if (part == ".git" && from > 0)
                    add_folder(prefix + "/" + clean.substr(0, from - 1), true);
                else if (part == ".git")
                    add_folder(prefix, true);
                return false;
            }
            if (want.aw_excluded(upto, want.aw_context)) {
                if (is_file && want.aw_set_aside != nullptr)
                    want.aw_set_aside(prefix + "/" + clean, want.aw_context);
                return false;
            }
            if (slash == std::string::npos)
                break;
            add_folder(upto, false);
            from = slash + 1;
        }
        if (is_folder)
            add_folder(prefix + "/" + clean, false);
        return true;
    }

    // A link: true when it stays inside the archive, with *resolved the
    // member it names.  A hard link's target is named from the archive's
    // root, a symbolic link's from the link's folder.
    bool link_inside(const std::string& clean, const char* target, bool hard,
                     std::string* resolved) {
        if (target == nullptr || *target == 0 || target[0] == '/')
            return false;
        std::string base;
        if (!hard && clean.rfind('/') != std::string::npos)
            base = clean.substr(0, clean.rfind('/')) + "/";
        return inside_name(base + target, resolved) && !resolved->empty();
    }

    void read_level(archive* a, const std::string& prefix, int depth) {
        int failures = 0;
        std::string last;
        while (!stopped) {
            archive_entry* e = nullptr;
            int r = archive_read_next_header(a, &e);
            if (r == ARCHIVE_EOF)
                return;
            if (r == ARCHIVE_FATAL || (r < ARCHIVE_WARN && ++failures > 8)) {
                error(prefix + ": " + (last.empty() ? "cannot be read as an archive"
                                                    : "damaged after " + last) +
                      " (" + reason_of(a) + "); the rest of it is skipped");
                return;
            }
            if (r < ARCHIVE_WARN) {
                const char* bad = archive_entry_pathname(e);
                error((bad != nullptr && *bad != 0 ? prefix + "/" + bad : prefix) +
                      ": a member that cannot be read (" + reason_of(a) + "); skipped");
                continue;
            }
            const char* utf8 = archive_entry_pathname_utf8(e);
            const char* raw_name = utf8 != nullptr ? utf8 : archive_entry_pathname(e);
            std::string raw = raw_name != nullptr ? raw_name : "", clean;
            if (!inside_name(raw, &clean)) {
                error(prefix + ": member " + raw + " leads out of the archive; skipped");
                continue;
            }
            if (clean.empty())
                continue;
            std::string name = prefix + "/" + clean;
            last = name;
            const char* hard = archive_entry_hardlink(e);
            mode_t type = archive_entry_filetype(e);
            if (!visible(prefix, clean, type == AE_IFDIR, type == AE_IFREG))
                continue;
            if (hard != nullptr || type == AE_IFLNK) {
                const char* target = hard != nullptr ? hard : archive_entry_symlink(e);
                std::string resolved;
                if (!link_inside(clean, target, hard != nullptr, &resolved))
                    error(name + ": a link to " + (target ? target : "nothing") +
                          ", outside the archive; not followed");
                else if (!is_archive_name(clean) && want.aw_wanted(name, want.aw_context))
                    add_file(ArchiveEntry{name, "", false, false, "", prefix + "/" + resolved});
                continue;
            }
            if (type != AE_IFREG)
                continue;
            bool inner = is_archive_name(clean);
            bool wanted = !inner && want.aw_wanted(name, want.aw_context);
            if (!inner && !wanted) {
                add_file(ArchiveEntry{name, "", false, false, ""});
                skip_member(a, e);
                continue;
            }
            if (archive_entry_is_encrypted(e)) {
                error(name + ": encrypted; skipped");
                archive_read_data_skip(a);
                continue;
            }
            if (inner)
                read_inner_archive(a, e, name, depth);
            else
                read_member_file(a, e, name);
        }
    }
};

}  // namespace

// Each link to a file of the archive given that file's member (through
// links to links, a few deep); a link to anything else (a folder, a
// member not read) is left without one, as a file the batch does not read.
static void resolve_links(std::vector<ArchiveEntry>* out, size_t from) {
    std::map<std::string, size_t> by_name;
    for (size_t k = from; k < out->size(); ++k)
        if (!(*out)[k].ae_folder)
            by_name[(*out)[k].ae_name] = k;
    for (size_t k = from; k < out->size(); ++k) {
        ArchiveEntry& link = (*out)[k];
        if (link.ae_link.empty())
            continue;
        std::string target = link.ae_link;
        for (int hop = 0; hop < 8; ++hop) {
            auto at = by_name.find(target);
            if (at == by_name.end())
                break;
            const ArchiveEntry& to = (*out)[at->second];
            if (to.ae_link.empty()) {
                link.ae_path = to.ae_path;
                link.ae_link = to.ae_path.empty() ? "" : target;
                break;
            }
            target = to.ae_link;
        }
        if (link.ae_path.empty())
            link.ae_link.clear();
    }
}

bool read_archive(const std::string& path, const std::string& name, const ArchiveLimits& limits,
                  const ArchiveWant& want, std::vector<ArchiveEntry>* out,
                  std::vector<std::string>* errors, std::vector<std::string>* notes) {
    // Past --max-class-size no archive is read.
    if (class_stopped) {
        errors->push_back(name + ": skipped, the class's archives wrote out more than " +
                          size_text(limits.al_class_bytes) + " before it (--max-class-size)");
        return false;
    }
    Reader reader{limits, want, out, errors, name, 0, false, {}, notes, {}, {}};
    archive* a = new_reader();
    size_t before = out->size();
    bool opened = archive_read_open_filename(a, path.c_str(), 1 << 16) == ARCHIVE_OK;
    if (opened) {
        reader.read_level(a, name, 0);
        if ((archive_format(a) & ARCHIVE_FORMAT_BASE_MASK) == ARCHIVE_FORMAT_ZIP &&
            !zip_whole(path))
            errors->push_back(name + ": cut short: its list of members (the central "
                              "directory) is missing; the members found before the cut are "
                              "read");
    } else {
        errors->push_back(name + ": cannot be read as an archive (" + reason_of(a) + ")");
    }
    archive_read_free(a);
    // What a later member of the same name replaced is gone.
    std::sort(reader.replaced.begin(), reader.replaced.end());
    for (size_t k = reader.replaced.size(); k-- > 0;)
        out->erase(out->begin() + static_cast<long>(reader.replaced[k]));
    std::sort(out->begin() + static_cast<long>(before), out->end(), walk_order);
    resolve_links(out, before);
    return opened;
}
