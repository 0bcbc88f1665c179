#include "common/XvfbServer.h"

#include "common/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace fs {

XvfbServer::XvfbServer(int width, int height) {
    int fds[2];
    if (pipe(fds) != 0) return;
    // Xvfb writes the display number it took to this descriptor once it accepts clients.
    const std::vector<std::string> argv = {
        "Xvfb",      "-displayfd", std::to_string(fds[1]),
        "-screen",   "0",          std::to_string(width) + "x" + std::to_string(height) + "x24",
        "-nolisten", "tcp"};
    std::vector<char*> args = SpawnArgv(argv);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const bool started = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, args.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (!started) pid_ = -1;
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    char c = 0;
    // Bounded: a server that never comes up fails the test in seconds, not at ctest's timeout.
    while (started && poll(&p, 1, 10000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (!number.empty() && c == '\n') display_ = ":" + number;
}

XvfbServer::~XvfbServer() {
    StopChild(pid_);
}

} // namespace fs
