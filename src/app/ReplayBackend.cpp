#include "app/ReplayBackend.h"

namespace fs {

ReplayBackend::ReplayBackend(std::unique_ptr<Backend> inner, ReplayFile replay)
    : BackendDecorator(std::move(inner)), replay_(std::move(replay)) {
}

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
    frame.mousePosition = mouse_;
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
