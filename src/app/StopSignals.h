// While one lives, SIGINT and SIGTERM no longer end the process at once: they ask the run
// loop to stop, so a headless run ends as a closed window does and keeps its replay.
//
//   StopSignals signals;
//   while (... && !StopSignals::received()) engine.Tick();
#pragma once

#include <csignal>

namespace fs {

class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    static bool received() { return received_ != 0; }

private:
    static void Handle(int);
    static volatile std::sig_atomic_t received_;
    struct sigaction oldInt_ {};
    struct sigaction oldTerm_ {};
};

} // namespace fs
