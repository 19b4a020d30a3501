// libFuzzer target for what tokalike-batch reads back from files that may
// have been cut, altered or written by something else: a job's report
// (its end line, then its headings), the token display, the plan and its
// token file, a notebook's JSON, and a spans program's output.  The first byte picks the reader;
// the rest is its input.  Each reader must neither crash nor read past
// its input, and what it accepts must hold together: headings name the
// run's files and never the "/", a report accepted as sealed fits its
// end line, a plan's jobs name its files.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include "batch/plan/batch_plan.h"
#include "batch/plan/job_seal.h"
#include "batch/ingest/notebook.h"
#include "batch/programs/program_io.h"

namespace {

// The run's arguments: names that hold blanks, "|" and ": line ", which
// the heading reader must tell apart, and a separator.
const std::vector<std::string> run_args = {"a.txt", "a b.txt", "/", "x|y: line 1", "b"};

void check_headings(const std::string& text) {
    ParsedRun run = parse_headings(text, run_args);
    if (!run.pr_ok)
        return;
    if (run.pr_pass_tokens.size() != run_args.size())
        std::abort();
    for (const Heading& h : run.pr_headings)
        for (int side : {0, 1})
            if (h.hd_file[side] < 0 || h.hd_file[side] >= static_cast<int>(run_args.size()) ||
                run_args[h.hd_file[side]] == "/")
                std::abort();
}

void check_sealed(const std::string& text) {
    std::string body = text, why;
    if (!unseal_job_report(&body, &why)) {
        if (why.empty())
            std::abort();
        return;
    }
    // What was accepted is a prefix of the input that the end line fits.
    if (text.compare(0, body.size(), body) != 0)
        std::abort();
    char line[64];
    std::snprintf(line, sizeof line, "tokalike-batch job end %u %zu\n", posix_cksum(body),
                  body.size());
    if (text.compare(body.size(), std::string::npos, line) != 0)
        std::abort();
    check_headings(body);
}

void check_display(const std::string& text) {
    std::vector<std::string> names = {"a.txt", "a b.txt", "b"};
    std::vector<FileTokens> files;
    if (!parse_display(text, names, &files))
        return;
    if (files.size() != names.size())
        std::abort();
    for (const FileTokens& f : files)
        for (uint32_t start : f.ft_line_start)
            if (start > f.ft_tokens.size())
                std::abort();
}

char plan_name[] = "/tmp/fuzz-batch-plan-XXXXXX";
char tokens_name[] = "/tmp/fuzz-batch-tokens-XXXXXX";

void remove_inputs() {
    unlink(plan_name);
    unlink(tokens_name);
}

bool write_whole(const char* path, const std::string& text) {
    FILE* f = std::fopen(path, "wb");
    if (f == nullptr)
        return false;
    std::fwrite(text.data(), 1, text.size(), f);
    return std::fclose(f) == 0;
}

// The plan, then after a line "tokens" the token file.
void check_plan(const std::string& text) {
    static bool made = [] {
        close(mkstemp(plan_name));
        close(mkstemp(tokens_name));
        std::atexit(remove_inputs);
        return true;
    }();
    (void)made;
    size_t split = text.find("\ntokens\n");
    std::string plan_text = text.substr(0, split);
    std::string tokens_text = split == std::string::npos ? "" : text.substr(split + 8);
    if (!write_whole(plan_name, plan_text) || !write_whole(tokens_name, tokens_text))
        return;
    BatchPlan plan{};
    std::string error;
    if (!read_plan(plan_name, &plan, &error))
        return;
    const std::vector<BatchFile>& files = plan.bp_report.br_files;
    for (const Job& j : plan.bp_jobs)
        for (const std::vector<int>* side : {&j.jb_new, &j.jb_old})
            for (int f : *side)
                if (f < 0 || f >= static_cast<int>(files.size()))
                    std::abort();
    for (const BatchFile& f : files)
        if (f.bf_submission >= static_cast<int>(plan.bp_report.br_submissions.size()) ||
            f.bf_same_as >= static_cast<int>(files.size()))
            std::abort();
    if (!read_plan_tokens(tokens_name, &plan, &error))
        return;
    for (size_t k = 0; k < files.size(); ++k)
        if (plan.bp_tokens[k].ft_tokens.size() != files[k].bf_tokens)
            std::abort();
}

void check_notebook(const std::string& text) {
    std::string script, error;
    std::vector<CellLine> lines;
    if (!join_code_cells(text, &script, &lines, &error))
        return;
    // One place per line of the script.
    size_t line_count = 0;
    for (char c : script)
        line_count += c == '\n';
    if (lines.size() != line_count)
        std::abort();
}

// Token places accepted are within what a file can hold: a line from 1,
// an offset of -1 only without a length, a token 1 to 254.
void check_spans(const std::string& text) {
    std::vector<FilePlaces> files;
    if (!parse_spans(text, 3, &files))
        return;
    if (files.size() != 3)
        std::abort();
    for (const FilePlaces& f : files) {
        if (!f.fp_read && !f.fp_tokens.empty())
            std::abort();
        for (const TokenPlace& t : f.fp_tokens)
            if (t.tp_line < 1 || t.tp_offset < -1 || (t.tp_offset < 0 && t.tp_length != 0) ||
                t.tp_token == 0 || t.tp_token == 255)
                std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 6) {
    case 0: check_headings(text); break;
    case 1: check_sealed(text); break;
    case 2: check_display(text); break;
    case 3: check_plan(text); break;
    case 4: check_notebook(text); break;
    default: check_spans(text); break;
    }
    return 0;
}
