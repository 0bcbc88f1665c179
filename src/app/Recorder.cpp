/*
 * Records the input of a run and plays it back, through two backends that wrap another one. Both
 * count a tick per CollectInput call, starting at 0, and that shared count is what puts recorded
 * input back on the tick it came from. The recorder stores only ticks that had input and writes
 * them out in Save; the player hands them back in order.
 */
#include "app/Recorder.h"

#include "engine/Log.h"

#include <fstream>

namespace fs {

RecordingBackend::RecordingBackend(std::unique_ptr<Backend> inner, ReplayFile header,
                                   std::string path)
    : BackendDecorator(std::move(inner)), replay_(std::move(header)), path_(std::move(path)) {
}

RecordingBackend::~RecordingBackend() {
    if (!saved_) Save();
}

void RecordingBackend::CollectInput(InputFrame& frame) {
    BackendDecorator::CollectInput(frame);
    if (HasInput(frame)) replay_.frames.push_back({replay_.ticks, frame});
    // Ticks without input count too, so the replay keeps the full length of the run and its
    // pauses.
    ++replay_.ticks;
}

bool RecordingBackend::Save() {
    // Set before the attempt, so the destructor does not try again after a failure.
    saved_ = true;
    const std::string tmp = path_ + ".part";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << replay_.Write();
        // Flushing brings a late write error to light, and the stream also reports failure here if
        // the file never opened. The block then closes the file before the rename.
        if (!out.flush()) {
            Log::Write("Cannot write the replay to " + path_);
            return false;
        }
    }
    // A finished file or none: a crash mid-write never leaves half a replay under the name.
    if (std::rename(tmp.c_str(), path_.c_str()) != 0) {
        Log::Write("Cannot write the replay to " + path_);
        return false;
    }
    return true;
}

ReplayBackend::ReplayBackend(std::unique_ptr<Backend> inner, ReplayFile replay)
    : BackendDecorator(std::move(inner)), replay_(std::move(replay)) {
}

// A point at x 100 recorded at width 800 lands at 200 in a window 1600 wide.
Vector2 ReplayBackend::Scale(Vector2 p) const {
    // In a window of another size the recorded points are stretched to it.
    const ScreenInfo now = screen();
    return {p.x * static_cast<float>(now.width) / static_cast<float>(replay_.screen.width),
            p.y * static_cast<float>(now.height) / static_cast<float>(replay_.screen.height)};
}

void ReplayBackend::CollectInput(InputFrame& frame) {
    InputFrame own;
    BackendDecorator::CollectInput(own); // the window's own events still count for closing
    frame = InputFrame{};
    // On ticks without recorded input the pointer rests where the last recorded one left it,
    // already scaled.
    frame.mousePosition = mouse_;
    // Only the next frame is looked at, so the frames must be in rising tick order, at most one
    // per tick.
    if (next_ < replay_.frames.size() && replay_.frames[next_].tick == tick_) {
        frame = replay_.frames[next_++].input;
        for (auto& e : frame.pointer)
            e.screen = Scale(e.screen);
        frame.mousePosition = Scale(frame.mousePosition);
        mouse_ = frame.mousePosition;
    }
    ++tick_;
}

} // namespace fs
