// The display and spans runs, and what their output says of each file.
#include "batch/programs/display_runs.h"

#include <cstdio>
#include <cstdlib>

#include "batch/in_parallel.h"
#include "batch/ingest/notebook.h"
#include "batch/messages.h"
#include "batch/programs/find_programs.h"
#include "batch/programs/program_messages.h"
#include "batch/programs/spawn.h"

static std::vector<FileTokens> read_tokens(const BatchReport& report, const std::string& program,
                                           int parallel, bool progress) {
    const std::vector<BatchFile>& files = report.br_files;
    std::vector<FileTokens> tokens(files.size());
    std::vector<std::vector<int>> groups;
    size_t per_run = files.size() / (size_t(parallel) * 4) + 1;
    if (per_run > 64)
        per_run = 64;
    for (size_t i = 0; i < files.size(); ++i) {
        if (files[i].bf_unreadable)
            continue;
        if (groups.empty() || groups.back().size() >= per_run)
            groups.push_back({});
        groups.back().push_back(static_cast<int>(i));
    }
    auto command = [&](const std::vector<int>& group, std::vector<std::string>* names) {
        names->clear();
        for (int f : group)
            names->push_back(pass_name(read_path(files[f])));
        return display_command(program, report.br_options, *names);
    };
    std::vector<std::vector<std::string>> commands, names(groups.size());
    for (size_t g = 0; g < groups.size(); ++g)
        commands.push_back(command(groups[g], &names[g]));
    std::vector<CommandResult> results = run_commands(commands, parallel, progress);
    // Read on all threads: the displays of 3,000 files are 30 MB of text.
    std::vector<char> read(groups.size(), 0);
    in_parallel(groups.size(), parallel, [&](size_t g) {
        std::vector<FileTokens> got;
        if (results[g].cr_status == 0 && parse_display(results[g].cr_out, names[g], &got)) {
            for (size_t k = 0; k < groups[g].size(); ++k)
                tokens[groups[g][k]] = std::move(got[k]);
            read[g] = 1;
        }
        std::string().swap(results[g].cr_out);
    });
    std::vector<int> retry;
    for (size_t g = 0; g < groups.size(); ++g)
        if (!read[g])
            retry.insert(retry.end(), groups[g].begin(), groups[g].end());
    for (int f : retry) {
        std::vector<std::string> one;
        CommandResult r = run_command(command({f}, &one));
        std::vector<FileTokens> got;
        if (r.cr_status == 0 && parse_display(r.cr_out, one, &got)) {
            tokens[f] = std::move(got[0]);
        } else {
            tokens[f].ft_unreadable = true;
            tokens[f].ft_found = true;
            if (r.cr_status != 0 && r.cr_err.find(": file ") == std::string::npos &&
                r.cr_status != -1) {
                // Not about the file: the options are refused, say.
                std::fputs(r.cr_err.c_str(), stderr);
                std::exit(1);
            }
            std::string reason = system_reason(file_path(files[f]));
            report_error(files[f].bf_name + ": " +
                         (reason.empty() ? shown_as_named(report, first_line(r.cr_err))
                                         : reason));
        }
    }
    return tokens;
}

// A file the display could not open, unless it is named already.
static void name_unreadable(const BatchFile& file) {
    const std::string& name = file.bf_name;
    for (const std::string& e : reported_errors())
        if (e.rfind(name + ": ", 0) == 0)
            return;
    std::string reason = system_reason(file_path(file));
    report_error(name + ": " + (reason.empty() ? "cannot be read" : reason));
}

// Bytes per token above which a file reads as another language's: right,
// the example sources give 4 to 10 (comments included); under another
// language's program a file can lose nine tokens in ten (a Pascal file
// under m2: 58 bytes per token).  Files below 256 bytes and notebooks
// (their JSON is mostly not code) say too little to count.
static constexpr uint64_t FOREIGN_BYTES_PER_TOKEN = 25;
static constexpr uint64_t FOREIGN_LEAST_BYTES = 256;

// Warns when most files give far fewer tokens than their size suggests:
// the language given is likely not theirs, and the table means nothing.
static void warn_foreign_language(const BatchReport& r) {
    size_t weighed = 0, sparse = 0;
    for (const BatchFile& f : r.br_files) {
        if (f.bf_unreadable || is_notebook_name(f.bf_name) || f.bf_bytes < FOREIGN_LEAST_BYTES)
            continue;
        ++weighed;
        sparse += f.bf_bytes > FOREIGN_BYTES_PER_TOKEN * f.bf_tokens;
    }
    if (weighed != 0 && sparse * 2 > weighed)
        std::fprintf(stderr, "tokalike-batch: %zu of %zu files give fewer than one token in "
                             "%llu bytes: are they files of %s?\n",
                     sparse, weighed, static_cast<unsigned long long>(FOREIGN_BYTES_PER_TOKEN),
                     r.br_language.c_str());
}

std::vector<FileTokens> read_class_tokens(BatchReport* report, const std::string& program,
                                          int parallel, bool progress) {
    BatchReport& r = *report;
    std::vector<FileTokens> tokens = read_tokens(r, program, parallel, progress);
    for (size_t f = 0; f < r.br_files.size(); ++f) {
        BatchFile& b = r.br_files[f];
        if (tokens[f].ft_unreadable && !b.bf_unreadable)
            name_unreadable(b);
        b.bf_unreadable = b.bf_unreadable || tokens[f].ft_unreadable;
        b.bf_tokens = static_cast<uint32_t>(tokens[f].ft_tokens.size());
        b.bf_lines = tokens[f].ft_lines;
    }
    warn_foreign_language(r);
    return tokens;
}

bool read_places(const BatchReport& report, const std::vector<bool>& embed, int parallel,
                 std::vector<FilePlaces>* places) {
    places->assign(report.br_files.size(), FilePlaces{{}, false});
    std::string program = find_spans_program(report.br_language);
    if (program.empty())
        return false;
    std::vector<std::vector<size_t>> groups;
    for (size_t i = 0; i < embed.size() && i < report.br_files.size(); ++i) {
        if (!embed[i])
            continue;
        if (groups.empty() || groups.back().size() >= 64)
            groups.emplace_back();
        groups.back().push_back(i);
    }
    std::vector<std::vector<std::string>> commands;
    for (const std::vector<size_t>& group : groups) {
        std::vector<std::string> names;
        for (size_t i : group)
            names.push_back(pass_name(read_path(report.br_files[i])));
        commands.push_back(spans_command(program, report.br_options, names));
    }
    run_commands(commands, parallel, false, [&](size_t g, CommandResult& result) {
        std::vector<FilePlaces> found;
        if (result.cr_status != 0 || !parse_spans(result.cr_out, groups[g].size(), &found))
            return;
        for (size_t k = 0; k < groups[g].size(); ++k)
            (*places)[groups[g][k]] = std::move(found[k]);
    });
    return true;
}
