// The game as the crash driver runs it: started with its arguments, its log going to a
// file, killed with SIGKILL whenever the driver says. A game the driver leaves behind
// (because the driver itself died) is killed by the kernel, never left running.
//
//   GameProcess game(binary, args, "game.log");
//   game.WaitFor(std::chrono::milliseconds(120));   // false: it ended by itself first
//   std::string end = game.Kill();                  // "" when the kill ended it
#pragma once

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

namespace fs {

class GameProcess {
public:
    GameProcess(const std::string& binary, const std::vector<std::string>& args,
                const std::string& logFile);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // Sleeps that long unless the game ends first; true when it is still running.
    bool WaitFor(std::chrono::microseconds span);
    // Kills the game unless it already ended, and reaps it. Returns how it ended when the
    // kill did not end it (an exit status, another signal), else "".
    std::string Kill();

private:
    bool Reap(bool block); // true when the process is gone
    pid_t pid_ = -1;
    int status_ = 0;
    bool ended_ = false;
    bool killed_ = false;
};

} // namespace fs
