// How many 60 Hz ticks the window loop lets fall due before it wakes. While the picture
// moves it wakes for every tick. Once the screen has stayed the same for kStillFrames
// frames it wakes every kStillTicks ticks and runs the ticks that fell due together, so
// game time loses nothing and a still menu is not rebuilt and compared sixty times a
// second. A timer of the world that falls due sooner shortens the sleep to that tick, so
// what it starts is drawn on time; any event (input, a window change) ends the stillness
// at once, so a press is answered on the next tick.
//
//   FramePacer pacer;
//   int n = pacer.TicksPerWake(FramePacer::TicksUntil(world.NextTimedWake(), world.time()));
//   if (sdl.WaitForEvents(msUntil(next + (n - 1) * tick))) pacer.Woken();
//   ... tick, render ...
//   pacer.Rendered(sdl.drewLastRender());
#pragma once

#include <optional>

namespace fs {

class FramePacer {
public:
    static constexpr int kStillFrames = 30;
    static constexpr int kStillTicks = 4;

    // After each render: whether it drew a new picture.
    void Rendered(bool changed);
    // An event arrived while the loop slept.
    void Woken() { unchanged_ = 0; }
    bool still() const { return unchanged_ >= kStillFrames; }
    // 1 while the picture moves; up to kStillTicks when still, never past ticksToTimer.
    int TicksPerWake(std::optional<long long> ticksToTimer) const;
    // Which coming tick (1: the next) runs what falls due at world time `due`, when the
    // next tick runs at `nextTickTime`.
    static std::optional<long long> TicksUntil(std::optional<double> due, double nextTickTime);

private:
    int unchanged_ = 0;
};

} // namespace fs
