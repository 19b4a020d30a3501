// Running the language programs: each command is started directly (no
// shell, so no file name is ever interpreted), with its standard output
// and standard error gathered in memory.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct CommandResult {
    std::string cr_out;
    std::string cr_err;
    int cr_status;          // the exit status; 128 + N when killed by signal N; -1: not started
};

CommandResult run_command(const std::vector<std::string>& argv);

// Runs every command, at most `parallel` at a time, and returns the
// results in the order of the commands.  With progress set, a line on
// standard error tells the runs done and the time left.  done, when
// given, is called with each command's index and result as it ends, on
// the thread that ran it, and may take the result's contents.
std::vector<CommandResult> run_commands(
    const std::vector<std::vector<std::string>>& commands, int parallel, bool progress,
    const std::function<void(size_t, CommandResult&)>& done = nullptr);
