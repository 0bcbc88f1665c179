// What --stats writes after a headless run, where no frame is drawn: the ticks run, the
// wall time they took, ticks per second and the peak resident memory, as one JSON object.
//
//   HeadlessStats stats;                       // the clock starts here
//   ... engine.Tick() ...
//   if (!stats.WriteJson("stats.json", ticks)) ...;   // exit status 1
#pragma once

#include <string>

namespace fs {

class HeadlessStats {
public:
    HeadlessStats();
    // False when the file could not be written.
    bool WriteJson(const std::string& file, long long ticks) const;

private:
    double startMs_;
};

} // namespace fs
