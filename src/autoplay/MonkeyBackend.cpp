/*
 * Lays a random gesture over whatever the wrapped backend has collected, one step per call. A
 * press opens the gesture, a countdown of ticks keeps it moving and a release closes it; the state
 * kept between calls decides which events may follow.
 */
#include "autoplay/MonkeyBackend.h"

namespace fs {

MonkeyBackend::MonkeyBackend(std::unique_ptr<Backend> inner, std::uint64_t seed)
    : BackendDecorator(std::move(inner)), random_(seed ^ 0x6d6f6e6b6579ULL) {
}

// A draw of 0.5 on a screen 800 wide gives (0.55 - 0.05) * 800 = 400, the middle.
Vector2 MonkeyBackend::RandomPoint() {
    const ScreenInfo s = screen();
    // A little outside the screen too: real fingers slide off the edge.
    return {(Uniform() * 1.1f - 0.05f) * static_cast<float>(s.width),
            (Uniform() * 1.1f - 0.05f) * static_cast<float>(s.height)};
}

void MonkeyBackend::CollectInput(InputFrame& frame) {
    BackendDecorator::CollectInput(frame);
    // While off, no number is drawn and a gesture under way keeps its state, to go on from there
    // later.
    if (!active) return;
    using K = PointerEvent::Kind;
    if (!down_) {
        if (Uniform() < 0.2f) {
            at_ = RandomPoint();
            const bool touch = Uniform() < 0.5f;
            source_ = touch ? PointerSource::Touch : PointerSource::Mouse;
            id_ = touch ? 0 : -1;
            frame.pointer.push_back({K::Down, id_, at_, source_});
            down_ = true;
            // A draw of 0.5 gives 20: twenty ticks of moves, then the release.
            dragTicksLeft_ = static_cast<int>(Uniform() * 40);
        }
    } else if (dragTicksLeft_-- > 0) {
        at_ = Uniform() < 0.1f ? RandomPoint()
                               : at_ + Vector2{(Uniform() - 0.5f) * 80, (Uniform() - 0.5f) * 80};
        frame.pointer.push_back({K::Move, id_, at_, source_});
        if (!second_ && Uniform() < 0.05f) {
            frame.pointer.push_back({K::Down, 1, RandomPoint(), PointerSource::Touch});
            second_ = true;
        } else if (second_ && Uniform() < 0.2f) {
            frame.pointer.push_back({K::Up, 1, RandomPoint(), PointerSource::Touch});
            second_ = false;
        }
    } else {
        frame.pointer.push_back({K::Up, id_, at_, source_});
        // The second finger leaves with the first, so the next press starts with none down.
        if (second_) frame.pointer.push_back({K::Up, 1, at_, PointerSource::Touch});
        down_ = second_ = false;
    }
    frame.mousePosition = at_;
    if (Uniform() < 0.002f) frame.backKey = true;
    if (Uniform() < 0.01f) frame.wheel = (Uniform() - 0.5f) * 6;
}

} // namespace fs
