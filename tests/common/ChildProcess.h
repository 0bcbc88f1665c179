// Runs another program (the game binary, say) to the end, with its output in files.
//
//   const ChildProcess game = ChildProcess::Run({FS_GAME_BINARY, "--version"}, tmp / "out",
//                                               tmp / "err");
//   EXPECT_EQ(game.status, 0);
#pragma once

#include <string>
#include <vector>

namespace fs {

struct ChildProcess {
    int status = -1; // the exit status; 128 + the signal for a program killed by one
    std::string out;
    std::string err;

    static ChildProcess Run(const std::vector<std::string>& argv, const std::string& stdoutFile,
                            const std::string& stderrFile);
};

std::string ReadWholeFile(const std::string& path);

} // namespace fs
