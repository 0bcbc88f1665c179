// What --stats writes at exit, for the benchmarks: the time from process start to the
// first presented frame, frames drawn, median and 99th-percentile CPU time per drawn
// frame (update + draw, all threads, so a software rasteriser's workers count too),
// peak resident memory and anonymous resident memory. The wall-clock time of the same
// span is kept beside it: a multi-threaded rasteriser spends more CPU than time. Each
// frame may tell how much slow work (rasterising, shaping, texture uploads) it did, so a
// bench can show none is left once the first second has passed, and what it was for.
//
//   FrameStats stats;
//   double cpu = FrameStats::ProcessCpuMs(), wall = FrameStats::WallMs();  ... tick, draw ...
//   stats.FrameDrawn(FrameStats::ProcessCpuMs() - cpu, FrameStats::WallMs() - wall);
//   stats.WriteJson("stats.json", {{"renderer", "\"opengl\""}});
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace fs {

class FrameStats {
public:
    // Call right after a frame was presented; the first call fixes first_frame_ms.
    void FrameDrawn(double cpuMs, double wallMs, long long slowWork = 0);
    // Of the frame just drawn: the drawing thread's own CPU (a frame long in wall time
    // but short here waited for the machine, not for us) and the ticks run so far, so
    // the slowest frames can be found again in a run of the same seed.
    void NoteFrame(double threadCpuMs, long long ticks);
    static constexpr std::size_t kSlowestKept = 8;
    // What the last frame's slow work was for; kept (the first kSlowItemsKept after the
    // warm-up) for the JSON, so a bench names what is still not made ahead.
    void NoteSlowWork(const std::vector<std::string>& items);
    const std::vector<std::string>& slowItems() const { return slowItems_; }
    static constexpr std::size_t kSlowItemsKept = 32;
    long long frames() const { return static_cast<long long>(cpuMs_.size()); }
    double firstFrameMs() const { return firstFrameMs_; }
    // p in [0, 100], nearest rank; 0 without frames.
    double PercentileMs(double p) const { return Percentile(cpuMs_, p); }
    double WallPercentileMs(double p) const { return Percentile(wallMs_, p); }
    // Frames from the first'th on whose wall time was over ms; the slowest of them.
    long long FramesOverMs(double ms, long long first = 0) const;
    double WallMaxMs(long long first = 0) const;
    // Slow work done in frames drawn after the first warmUpFrames.
    long long SlowWorkAfter(long long warmUpFrames) const;
    long long FramesWithSlowWorkAfter(long long warmUpFrames) const;
    static constexpr long long kWarmUpFrames = 60;

    // One JSON object; extra fields are (name, JSON value) pairs.
    std::string Json(const std::vector<std::pair<std::string, std::string>>& extra = {}) const;
    // The same, written through the atomic output file (OutputFile.h). False when not written.
    bool WriteJson(const std::string& file,
                   const std::vector<std::pair<std::string, std::string>>& extra = {}) const;

    static double ProcessCpuMs();
    static double ThreadCpuMs();
    static double WallMs();
    static double MillisecondsSinceProcessStart();
    static long PeakRssKib();
    static long RssAnonKib(); // -1 when unknown

private:
    static double Percentile(const std::vector<double>& values, double p);
    std::vector<double> cpuMs_;
    std::vector<double> wallMs_;
    std::vector<long long> slowWork_;
    std::vector<double> threadCpuMs_;
    std::vector<long long> ticks_;
    std::vector<std::string> slowItems_; // "frame <n>: <what>"
    double firstFrameMs_ = -1;
};

} // namespace fs
