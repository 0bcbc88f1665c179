/*
 * Collects CPU time, wall time and slow work per drawn frame and turns them into one JSON object
 * at the end of a run. FrameDrawn adds a frame and must come first; NoteFrame and NoteSlowWork
 * then attach details to that newest frame. The per-frame lists are parallel: index n is the same
 * frame in each, counted from 0, and that index is the frame number shown in the JSON. The queries
 * only read these lists, while the static functions ask the system for clocks and memory.
 */
#include "app/FrameStats.h"

#include "app/OutputFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace fs {

namespace {
// Seconds and nanoseconds are joined into one figure: 2 s and 500000000 ns give 2500 ms. The zero
// point depends on the clock, so only readings of the same clock may be subtracted.
double ClockMs(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// A fallback start: when this file's statics were set up, just after the libraries loaded.
const double kStaticStartMs = ClockMs(CLOCK_BOOTTIME);

// The kernel's start time of this process, in ms since boot; exec and loading included.
double ProcessStartMs() {
    std::ifstream in("/proc/self/stat");
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t close = all.rfind(')'); // the command name may hold spaces
    if (close == std::string::npos) return kStaticStartMs;
    // Skips the bracket and the space after it, so the first word read is field 3.
    std::istringstream fields(all.substr(close + 2));
    std::string field;
    // After the name: state is field 3; starttime is field 22.
    for (int i = 3; i <= 22 && fields >> field; ++i)
        if (i == 22) return std::stod(field) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    return kStaticStartMs;
}

// Quotes and escapes a text for JSON. Bytes from 0x80 up pass through unchanged, so UTF-8 text
// stays whole.
std::string JsonText(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\u%04x", static_cast<unsigned>(c));
            out += esc;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string Number(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    return buf;
}
} // namespace

double FrameStats::ProcessCpuMs() {
    return ClockMs(CLOCK_PROCESS_CPUTIME_ID);
}

// Counts the calling thread alone, so both readings of a span must be taken on the same thread.
double FrameStats::ThreadCpuMs() {
    return ClockMs(CLOCK_THREAD_CPUTIME_ID);
}

double FrameStats::WallMs() {
    return ClockMs(CLOCK_MONOTONIC);
}

double FrameStats::MillisecondsSinceProcessStart() {
    // Worked out on the first call and then kept, so /proc is read once and later results share
    // one start.
    static const double start = ProcessStartMs();
    return ClockMs(CLOCK_BOOTTIME) - start;
}

long FrameStats::PeakRssKib() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss; // KiB on Linux
}

long FrameStats::RssAnonKib() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("RssAnon:", 0) == 0) return std::stol(line.substr(8));
    // Reached when the file cannot be read or has no such line. When the line is there, stol skips
    // the blanks before the number and stops at the unit after it.
    return -1;
}

void FrameStats::FrameDrawn(double cpuMs, double wallMs, long long slowWork) {
    // Must be tested before the push below, since an empty list is what marks the first frame.
    if (cpuMs_.empty()) firstFrameMs_ = MillisecondsSinceProcessStart();
    cpuMs_.push_back(cpuMs);
    wallMs_.push_back(wallMs);
    slowWork_.push_back(slowWork);
}

void FrameStats::NoteFrame(double threadCpuMs, long long ticks) {
    // Frames that were never noted get 0 here, which keeps these two lists in step with the
    // others. A second call for the same frame overwrites the first.
    threadCpuMs_.resize(cpuMs_.size());
    ticks_.resize(cpuMs_.size());
    if (cpuMs_.empty()) return;
    threadCpuMs_.back() = threadCpuMs;
    ticks_.back() = ticks;
}

void FrameStats::NoteSlowWork(const std::vector<std::string>& items) {
    // Counts the frame just drawn, so FrameDrawn has to run before this. With 60 frames nothing is
    // kept; the 61st is the first kept and is labelled "frame 60", the index Json uses too.
    if (frames() <= kWarmUpFrames) return;
    for (const std::string& item : items)
        if (slowItems_.size() < kSlowItemsKept)
            slowItems_.push_back("frame " + std::to_string(frames() - 1) + ": " + item);
}

namespace {
// Clamping keeps the iterator inside the list: a negative first gives the beginning, and 60 in a
// run of 10 frames gives the end, so the callers see an empty range.
std::vector<double>::const_iterator From(const std::vector<double>& v, long long first) {
    return v.begin() + std::clamp(first, 0LL, static_cast<long long>(v.size()));
}
} // namespace

long long FrameStats::FramesOverMs(double ms, long long first) const {
    return static_cast<long long>(
        std::count_if(From(wallMs_, first), wallMs_.end(), [&](double w) { return w > ms; }));
}

double FrameStats::WallMaxMs(long long first) const {
    const auto from = From(wallMs_, first);
    // On an empty range max_element returns the end, which must not be dereferenced; such a run
    // reports 0.
    return from == wallMs_.end() ? 0 : *std::max_element(from, wallMs_.end());
}

long long FrameStats::SlowWorkAfter(long long warmUpFrames) const {
    long long n = 0;
    for (std::size_t i = static_cast<std::size_t>(std::max(0LL, warmUpFrames));
         i < slowWork_.size(); ++i)
        n += slowWork_[i];
    return n;
}

// Counts frames, not amounts: slow work of 0, 3 and 2 gives 2 here and 5 from SlowWorkAfter.
long long FrameStats::FramesWithSlowWorkAfter(long long warmUpFrames) const {
    long long n = 0;
    for (std::size_t i = static_cast<std::size_t>(std::max(0LL, warmUpFrames));
         i < slowWork_.size(); ++i)
        n += slowWork_[i] > 0;
    return n;
}

double FrameStats::Percentile(const std::vector<double>& values, double p) {
    if (values.empty()) return 0;
    // Sorted in a copy, because the order of the original is the frame numbering.
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    // The rank counts from 1 and is rounded up: of 5 values, p 50 gives 2.5, so rank 3 and index
    // 2, the middle one. p 0 gives rank 0, which is taken as the smallest value.
    const double rank =
        std::ceil(std::clamp(p, 0.0, 100.0) / 100.0 * static_cast<double>(sorted.size()));
    const std::size_t i = rank < 1 ? 0 : static_cast<std::size_t>(rank) - 1;
    return sorted[std::min(i, sorted.size() - 1)];
}

bool FrameStats::WriteJson(const std::string& file,
                           const std::vector<std::pair<std::string, std::string>>& extra) const {
    std::string error;
    return WriteFileAtomically(file, Json(extra), error);
}

std::string FrameStats::Json(const std::vector<std::pair<std::string, std::string>>& extra) const {
    std::ostringstream out;
    // Without a drawn frame first_frame_ms is written as -1.000.
    out << "{\"first_frame_ms\": " << Number(firstFrameMs_) << ", \"frames\": " << frames()
        << ", \"frame_cpu_median_ms\": " << Number(PercentileMs(50))
        << ", \"frame_cpu_p99_ms\": " << Number(PercentileMs(99))
        << ", \"frame_wall_median_ms\": " << Number(WallPercentileMs(50))
        << ", \"frame_wall_p99_ms\": " << Number(WallPercentileMs(99))
        << ", \"frame_wall_max_ms\": " << Number(WallMaxMs())
        << ", \"frames_over_16_7ms\": " << FramesOverMs(1000.0 / 60.0)
        << ", \"frame_wall_max_after_warmup_ms\": " << Number(WallMaxMs(kWarmUpFrames))
        << ", \"frames_over_16_7ms_after_warmup\": " << FramesOverMs(1000.0 / 60.0, kWarmUpFrames)
        << ", \"process_cpu_ms\": " << Number(ProcessCpuMs())
        << ", \"slow_work_after_warmup\": " << SlowWorkAfter(kWarmUpFrames)
        << ", \"frames_with_slow_work_after_warmup\": " << FramesWithSlowWorkAfter(kWarmUpFrames)
        << ", \"peak_rss_kib\": " << PeakRssKib() << ", \"rss_anon_kib\": " << RssAnonKib();
    // The slowest frames after the warm-up in wall time, and those where the drawing
    // thread itself worked longest (on a busy machine the first are mostly waiting).
    std::vector<double> thread = threadCpuMs_;
    std::vector<long long> ticks = ticks_;
    // The last frames may not have been noted, so the copies are padded with 0 to make each frame
    // index valid in them.
    thread.resize(cpuMs_.size());
    ticks.resize(cpuMs_.size());
    // Writes one array of the frames with the largest values in by, largest first. It sorts
    // indices rather than values, so the other figures of the same frame can be looked up.
    auto top = [&](const char* name, const std::vector<double>& by) {
        std::vector<std::size_t> order;
        for (std::size_t i = static_cast<std::size_t>(kWarmUpFrames); i < by.size(); ++i)
            order.push_back(i);
        // A run no longer than the warm-up leaves order empty; kept is then 0 and the array is
        // written as [].
        const std::size_t kept = std::min(order.size(), kSlowestKept);
        std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(kept),
                          order.end(), [&](std::size_t a, std::size_t b) { return by[a] > by[b]; });
        out << ", \"" << name << "\": [";
        for (std::size_t k = 0; k < kept; ++k) {
            const std::size_t i = order[k];
            out << (k ? ", " : "") << "{\"frame\": " << i << ", \"wall_ms\": " << Number(wallMs_[i])
                << ", \"cpu_ms\": " << Number(cpuMs_[i])
                << ", \"thread_cpu_ms\": " << Number(thread[i]) << ", \"ticks\": " << ticks[i]
                << "}";
        }
        out << "]";
    };
    top("slowest_frames_after_warmup", wallMs_);
    top("busiest_frames_after_warmup", thread);
    out << ", \"slow_work_items_after_warmup\": [";
    for (std::size_t i = 0; i < slowItems_.size(); ++i)
        out << (i ? ", " : "") << JsonText(slowItems_[i]);
    out << "]";
    // Names and values go out as they are, so a text value must bring its own quotes and escapes.
    for (const auto& [name, value] : extra)
        out << ", \"" << name << "\": " << value;
    out << "}\n";
    return out.str();
}

} // namespace fs
