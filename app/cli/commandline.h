#pragma once
// How tickora-cli reads its arguments, and its help, both from the command table: "COMMAND
// [PROJECT] [OPERANDS] [-o OUT]" with options anywhere, and the earlier "--COMMAND [OUT]
// OPERANDS" that scripts use. A usage error comes back as one line of text.

#include "app/cli/cli.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace tickora {

struct CommandLine {
    enum class Action { Run, Help, Version };
    Action action = Action::Run;
    const Cli::Command *command = nullptr; // the command to run, or whose help to show
    Cli::Invocation invocation;
    int scriptPlayer = -1; // --script-player: 1 yes, 0 no, -1 not given
};

// Reads `args` (without the program name). False with `error` for a usage error.
bool ReadCommandLine(const std::vector<std::string> &args,
                     const std::vector<Cli::Command> &commands, CommandLine &line,
                     std::string &error);

// The help of the whole tool and of one command, no line wider than 80 columns.
void WriteHelp(std::ostream &out, const std::vector<Cli::Command> &commands);
void WriteCommandHelp(std::ostream &out, const Cli::Command &command);

} // namespace tickora
