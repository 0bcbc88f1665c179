/*
 * Collects the wrapped backend's input each frame, then passes it on or replaces its pointer
 * events with the player's. wasActive_ remembers who had control last frame, so the lifts are sent
 * once per handover. innerDown_ follows the backend's fingers while its own input passes.
 */
#include "autoplay/AutoplayBackend.h"

#include "engine/Engine.h"

namespace fs {

AutoplayBackend::AutoplayBackend(std::unique_ptr<Backend> inner, std::string mode,
                                 std::uint64_t seed)
    : BackendDecorator(std::move(inner)), player_(std::move(mode), seed) {
}

void AutoplayBackend::Track(const InputFrame& frame) {
    for (const PointerEvent& e : frame.pointer) {
        if (e.kind == PointerEvent::Kind::Up)
            innerDown_.erase(e.id);
        else
            innerDown_[e.id] = e;
    }
}

void AutoplayBackend::CollectInput(InputFrame& frame) {
    BackendDecorator::CollectInput(frame);
    Engine* engine = Engine::TryCurrent();
    if (!active || !engine) {
        if (wasActive_) {
            InputFrame lift;
            player_.Yield(lift);
            // The lifts go in front, so a real press in the same frame comes after them.
            frame.pointer.insert(frame.pointer.begin(), lift.pointer.begin(), lift.pointer.end());
            wasActive_ = false;
        }
        Track(frame);
        if (engine) player_.Watch();
        return;
    }
    std::vector<PointerEvent> own = std::move(frame.pointer);
    frame.pointer.clear();
    if (!wasActive_) {
        InputFrame seen;
        seen.pointer = own;
        Track(seen);
        for (auto& [id, e] : innerDown_)
            frame.pointer.push_back({PointerEvent::Kind::Up, id, e.screen, e.source});
        // Track does not run while the player stays active, so entries left here would be lifted
        // again at the next takeover.
        innerDown_.clear();
        player_.TakeOver();
        wasActive_ = true;
    }
    player_.Tick(frame, engine->world(), engine->screenSize());
}

} // namespace fs
