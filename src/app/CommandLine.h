// Parses the command line. A bad option or value gives one line naming it and
// exit status 2; --help lists every option.
#pragma once

#include "app/Options.h"

#include <string>
#include <variant>
#include <vector>

namespace fs {

struct CommandLineError {
    std::string message;
};

std::variant<Options, CommandLineError> ParseCommandLine(const std::vector<std::string>& args);
std::string HelpText();

} // namespace fs
