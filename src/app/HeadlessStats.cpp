/*
 * Measures wall time from construction to WriteJson and writes the figures through
 * WriteFileAtomically, whose error text is dropped here: the caller learns only success or
 * failure.
 */
#include "app/HeadlessStats.h"

#include "app/FrameStats.h"
#include "app/OutputFile.h"

#include <cstdio>

namespace fs {

HeadlessStats::HeadlessStats() : startMs_(FrameStats::WallMs()) {
}

bool HeadlessStats::WriteJson(const std::string& file, long long ticks) const {
    const double wallS = (FrameStats::WallMs() - startMs_) / 1000.0;
    // If the clock has not moved, the rate is 0 instead of a division by zero.
    const double perSecond = wallS > 0 ? static_cast<double>(ticks) / wallS : 0;
    char json[256];
    std::snprintf(json, sizeof json,
                  "{\"ticks\": %lld, \"wall_s\": %.3f, \"ticks_per_second\": %.1f, "
                  "\"peak_rss_kib\": %ld}\n",
                  ticks, wallS, perSecond, FrameStats::PeakRssKib());
    std::string error;
    return WriteFileAtomically(file, json, error);
}

} // namespace fs
