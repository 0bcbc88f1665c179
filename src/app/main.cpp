#include "app/App.h"
#include "app/CommandLine.h"
#include "engine/EscapedText.h"
#include "engine/Resources.h"

#include <iostream>
#include <string>
#include <vector>

// An exception that gets this far is a bug; the runtime's abort, with its message, is the
// loudest report of it.
int main(int argc, char** argv) { // NOLINT(bugprone-exception-escape)
    const std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = fs::ParseCommandLine(args);
    if (auto* err = std::get_if<fs::CommandLineError>(&parsed)) {
        // The message quotes what was typed; a terminal must not act on it.
        std::cerr << "frying-station: " << fs::Escaped(err->message) << "\n";
        return 2;
    }
    const fs::Options& options = std::get<fs::Options>(parsed);
    if (options.help) {
        std::cout << fs::HelpText();
        return 0;
    }
    if (options.version) {
        // Installed, built or given: a bug report tells which copy of the assets is played.
        if (!options.assetsDir.empty()) fs::Resources::SetRoot(options.assetsDir);
        std::cout << "frying-station " << FS_VERSION << "\nassets: " << fs::Resources::Root()
                  << "\n";
        return 0;
    }
    return fs::RunApp(options);
}
