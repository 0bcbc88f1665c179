// Runs another program (the game binary, say) to the end, with its output in files.
//
//   const ChildProcess game = ChildProcess::Run({FS_GAME_BINARY, "--version"}, tmp / "out",
//                                               tmp / "err");
//   EXPECT_EQ(game.status, 0);
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace fs {

struct ChildProcess {
    int status = -1; // the exit status; 128 + the signal for a program killed by one
    std::string out;
    std::string err;

    // whileRunning, when given, is called with the child's pid before it is waited for
    // (to send it a signal, say).
    static ChildProcess Run(const std::vector<std::string>& argv, const std::string& stdoutFile,
                            const std::string& stderrFile,
                            const std::function<void(int pid)>& whileRunning = nullptr);
};

std::string ReadWholeFile(const std::string& path);

// argv as posix_spawn takes it: pointers into the strings, ending in a null. The strings
// must outlive the spawn.
std::vector<char*> SpawnArgv(const std::vector<std::string>& argv);
// Ends a child that runs beside the test (a server, the game in a window): SIGTERM, then
// waits for it, so no process outlives its test.
void StopChild(int pid);

} // namespace fs
