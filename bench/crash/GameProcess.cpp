/*
 * Starts a program with fork and exec, polls it while it runs and ends it with SIGKILL. The
 * constructor forks, WaitFor and Kill both learn of the end through Reap, and the destructor kills
 * and reaps whatever is left. Once Reap has set ended_, the pid is neither waited for nor
 * signalled again, since the system may reuse it.
 */
#include "crash/GameProcess.h"

#include <csignal>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h> // PR_SET_PDEATHSIG
#include <sys/wait.h>
#include <unistd.h>

namespace fs {

namespace {
// Runs in the child. Failures leave through _exit, so the driver's buffers and exit handlers do
// not run twice.
[[noreturn]] void ExecGame(const std::string& binary, const std::vector<std::string>& args,
                           const std::string& logFile, pid_t driver) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != driver) _exit(127); // the driver died before the line above
    const int null = open("/dev/null", O_RDWR);
    const int log = open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (null < 0 || log < 0) _exit(127);
    dup2(null, 0);
    dup2(null, 1);
    dup2(log, 2);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(binary.c_str()));
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(binary.c_str(), argv.data());
    _exit(127);
}
} // namespace

GameProcess::GameProcess(const std::string& binary, const std::vector<std::string>& args,
                         const std::string& logFile) {
    // Taken before the fork, because the child would get its own pid.
    const pid_t driver = getpid();
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) ExecGame(binary, args, logFile, driver);
}

GameProcess::~GameProcess() {
    Kill();
}

bool GameProcess::Reap(bool block) {
    if (ended_) return true;
    // Without blocking, waitpid returns 0 while the child still runs.
    const pid_t got = waitpid(pid_, &status_, block ? 0 : WNOHANG);
    if (got == pid_ || got < 0) ended_ = true;
    return ended_;
}

bool GameProcess::WaitFor(std::chrono::microseconds span) {
    const auto until = std::chrono::steady_clock::now() + span;
    // Short naps: a kill meant for the middle of a write must not come a millisecond late.
    const auto nap = std::min(span, std::chrono::microseconds(200));
    // A zero span skips the loop and just polls once.
    while (std::chrono::steady_clock::now() < until) {
        if (Reap(false)) return false;
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(
            nap, until - std::chrono::steady_clock::now()));
    }
    return !Reap(false);
}

std::string GameProcess::Kill() {
    if (!ended_ && !killed_) {
        kill(pid_, SIGKILL);
        killed_ = true;
    }
    Reap(true);
    // killed_ tells the driver's own SIGKILL from one sent by someone else, which is reported as
    // signal 9.
    if (WIFSIGNALED(status_) && WTERMSIG(status_) == SIGKILL && killed_) return "";
    if (WIFSIGNALED(status_)) return "the game died of signal " + std::to_string(WTERMSIG(status_));
    if (WIFEXITED(status_) && WEXITSTATUS(status_) == 0) return "";
    return "the game exited with status " + std::to_string(WEXITSTATUS(status_));
}

} // namespace fs
