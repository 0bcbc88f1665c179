/*
 * Turns SIGINT and SIGTERM into a flag for the run loop to poll; construction clears it and saves
 * the former handlers, which destruction puts back.
 */
#include "app/StopSignals.h"

namespace fs {

volatile std::sig_atomic_t StopSignals::received_ = 0;

void StopSignals::Handle(int) {
    received_ = 1;
}

StopSignals::StopSignals() {
    received_ = 0;
    struct sigaction action {};
    action.sa_handler = &StopSignals::Handle;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &oldInt_);
    sigaction(SIGTERM, &action, &oldTerm_);
}

StopSignals::~StopSignals() {
    sigaction(SIGINT, &oldInt_, nullptr);
    sigaction(SIGTERM, &oldTerm_, nullptr);
}

} // namespace fs
