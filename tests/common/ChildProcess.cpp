/*
 * Spawns a program with its output sent to two files, waits for it, then reads both files back
 * into the result. Other code can start its own child with SpawnArgv and must end it with
 * StopChild.
 */
#include "common/ChildProcess.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>

extern char** environ;

namespace fs {

// A file that cannot be opened gives an empty string, not an error.
std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<char*> SpawnArgv(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    return args;
}

void StopChild(int pid) {
    // kill() with 0 or -1 would signal a whole group of processes, so a child that never started
    // is skipped.
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
}

ChildProcess ChildProcess::Run(const std::vector<std::string>& argv, const std::string& stdoutFile,
                               const std::string& stderrFile,
                               const std::function<void(int pid)>& whileRunning) {
    std::vector<char*> args = SpawnArgv(argv);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, stdoutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    ChildProcess c;
    pid_t pid = 0;
    if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) {
        // The child is not yet reaped, so its pid cannot have passed to another process.
        if (whileRunning) whileRunning(pid);
        int status = 0;
        waitpid(pid, &status, 0);
        // A child killed by signal 6 gives 134. A failed spawn leaves the status at -1.
        c.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    c.out = ReadWholeFile(stdoutFile);
    c.err = ReadWholeFile(stderrFile);
    return c;
}

} // namespace fs
