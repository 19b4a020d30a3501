// JSON strings must be Unicode, and file names are bytes: a name that is
// not valid UTF-8 is written with replacement characters in "name" and
// exactly, as hexadecimal bytes, in "name_hex".
#include "batch/report_json.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

// Length of the valid UTF-8 sequence at s[i], or 0.
static size_t utf8_length(const std::string& s, size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size())
        return 0;
    uint32_t cp = n == 1 ? c : n == 2 ? (c & 0x1f) : n == 3 ? (c & 0x0f) : (c & 0x07);
    for (size_t k = 1; k < n; ++k) {
        unsigned char d = static_cast<unsigned char>(s[i + k]);
        if ((d >> 6) != 2)
            return 0;
        cp = (cp << 6) | (d & 0x3f);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    static const uint32_t least[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < least[n] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff))
        return 0;
    return n;
}

static bool valid_utf8(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        size_t n = utf8_length(s, i);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

std::string json_string(const std::string& s) {
    std::string out = "\"";
    for (size_t i = 0; i < s.size();) {
        size_t n = utf8_length(s, i);
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (n == 0) {
            out += "\\ufffd";
            ++i;
            continue;
        }
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7f) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\u%04x", c);
            out += hex;
        } else {
            out.append(s, i, n);
        }
        i += n;
    }
    return out + "\"";
}

static std::string hex_of(const std::string& s) {
    std::string out;
    char hex[3];
    for (unsigned char c : s) {
        std::snprintf(hex, sizeof hex, "%02x", c);
        out += hex;
    }
    return out;
}

static const char* role_name(FileRole r) {
    return r == ROLE_NEW ? "new" : r == ROLE_OLD ? "old" : "base";
}

static void passage(FILE* f, const Passage& p) {
    std::fprintf(f,
                 "{\"a_first\": %u, \"a_last\": %u, \"b_first\": %u, \"b_last\": %u, "
                 "\"tokens\": %u, \"counted\": %u, \"base\": %s, \"shared\": %s}",
                 p.pg_first[0], p.pg_last[0], p.pg_first[1], p.pg_last[1], p.pg_tokens,
                 p.pg_base || p.pg_shared ? 0 : p.pg_counted,
                 p.pg_base ? "true" : "false", p.pg_shared ? "true" : "false");
}

bool write_json_report(const BatchReport& r, const std::string& path, std::string* error) {
    FILE* f = std::fopen(path.c_str(), "w");
    if (f == nullptr) {
        *error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    std::fprintf(f, "{\n\"language\": %s,\n\"program_options\": [",
                 json_string(r.br_language).c_str());
    for (size_t i = 0; i < r.br_options.size(); ++i)
        std::fprintf(f, "%s%s", i ? ", " : "", json_string(r.br_options[i]).c_str());
    std::fputs("],\n\"files\": [", f);
    for (size_t i = 0; i < r.br_files.size(); ++i) {
        const BatchFile& b = r.br_files[i];
        std::fprintf(f, "%s\n  {\"index\": %zu, \"name\": %s, ", i ? "," : "", i,
                     json_string(b.bf_name).c_str());
        if (!valid_utf8(b.bf_name))
            std::fprintf(f, "\"name_hex\": \"%s\", ", hex_of(b.bf_name).c_str());
        std::fprintf(f, "\"role\": \"%s\", \"submission\": %d, \"tokens\": %u, "
                        "\"lines\": %u, \"unreadable\": %s}",
                     role_name(b.bf_role), b.bf_submission, b.bf_tokens, b.bf_lines,
                     b.bf_unreadable ? "true" : "false");
    }
    std::fputs("\n],\n\"submissions\": [", f);
    for (size_t i = 0; i < r.br_submissions.size(); ++i)
        std::fprintf(f, "%s%s", i ? ", " : "", json_string(r.br_submissions[i].sb_name).c_str());
    std::fputs("],\n\"pairs\": [", f);
    for (size_t i = 0; i < r.br_pairs.size(); ++i) {
        const PairReport& p = r.br_pairs[i];
        std::fprintf(f,
                     "%s\n  {\"a\": %d, \"b\": %d, \"similarity\": %.6f, \"coverage\": %.6f, "
                     "\"runs\": %u, \"longest\": %u, \"matched\": %llu, \"lines_a\": %u, "
                     "\"lines_b\": %u,\n   \"passages\": [",
                     i ? "," : "", p.pr_file[0], p.pr_file[1], p.pr_similarity,
                     p.pr_coverage, p.pr_runs, p.pr_longest,
                     static_cast<unsigned long long>(p.pr_matched), p.pr_lines[0],
                     p.pr_lines[1]);
        for (size_t k = 0; k < p.pr_passages.size(); ++k) {
            std::fputs(k ? ",\n    " : "\n    ", f);
            passage(f, p.pr_passages[k]);
        }
        std::fputs("]}", f);
    }
    std::fputs("\n],\n\"submission_pairs\": [", f);
    for (size_t i = 0; i < r.br_submission_pairs.size(); ++i) {
        const SubmissionPair& s = r.br_submission_pairs[i];
        std::fprintf(f,
                     "%s\n  {\"a\": %d, \"b\": %d, \"similarity\": %.6f, \"coverage\": %.6f, "
                     "\"tokens_a\": %llu, \"tokens_b\": %llu, \"runs\": %u, \"longest\": %u, "
                     "\"matched\": %llu, \"lines_a\": %llu, \"lines_b\": %llu, \"pairs\": [",
                     i ? "," : "", s.sp_submission[0], s.sp_submission[1], s.sp_similarity,
                     s.sp_coverage, static_cast<unsigned long long>(s.sp_tokens[0]),
                     static_cast<unsigned long long>(s.sp_tokens[1]), s.sp_runs,
                     s.sp_longest, static_cast<unsigned long long>(s.sp_matched),
                     static_cast<unsigned long long>(s.sp_lines[0]),
                     static_cast<unsigned long long>(s.sp_lines[1]));
        for (size_t k = 0; k < s.sp_pairs.size(); ++k)
            std::fprintf(f, "%s%d", k ? ", " : "", s.sp_pairs[k]);
        std::fputs("]}", f);
    }
    std::fputs("\n],\n\"base_runs\": [", f);
    for (size_t i = 0; i < r.br_base_runs.size(); ++i) {
        const BaseRun& b = r.br_base_runs[i];
        std::fprintf(f,
                     "%s\n  {\"file\": %d, \"base\": %d, \"first\": %u, \"last\": %u, "
                     "\"base_first\": %u, \"base_last\": %u, \"tokens\": %u}",
                     i ? "," : "", b.bs_file, b.bs_base, b.bs_first, b.bs_last,
                     b.bs_base_first, b.bs_base_last, b.bs_tokens);
    }
    std::fputs("\n]\n}\n", f);
    bool ok = std::ferror(f) == 0;
    if (std::fclose(f) != 0)
        ok = false;
    if (!ok)
        *error = "cannot write " + path;
    return ok;
}
