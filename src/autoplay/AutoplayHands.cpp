/*
 * Plays one gesture as input spread over ticks, as a small state machine. Start stores the gesture
 * and draws its aim offsets; Tick then goes through Press, Hold and Release for a tap, puts Move
 * and Settle before Release for a drag, or stays in Type until the text is done. Emit keeps the
 * finger's position and down flag in step with the events sent. A finished gesture sets a rest,
 * which counts down in idle ticks.
 */
#include "autoplay/AutoplayHands.h"

#include "engine/Camera.h"
#include "engine/World.h"

#include <algorithm>
#include <cmath>

namespace fs {

namespace {
// The food only follows a finger that moves this far in one tick (0.075 inch at 96 dpi
// is 7.2 pixels); a person's first flick is well past it.
constexpr float kFirstStepPixels = 12;

// Whole pixels inside the screen: on a width of 1920, x ends up in 0 to 1919. The inner max keeps
// the clamp's bounds in order when the size is zero.
Vector2 Rounded(Vector2 p, Vector2 screen) {
    return {std::clamp(std::round(p.x), 0.0f, std::max(screen.x - 1, 0.0f)),
            std::clamp(std::round(p.y), 0.0f, std::max(screen.y - 1, 0.0f))};
}
} // namespace

AutoplayHands::AutoplayHands(std::uint64_t seed, HandPace pace)
    : pace_(pace), random_(seed ^ 0x68616e6473ULL) {
}

// Both ends can be drawn: 12 and 24 give a span of 13. A max below min counts as min.
int AutoplayHands::RandomTicks(int min, int max) {
    const int span = std::max(max - min, 0) + 1;
    return min + static_cast<int>(random_.Below(static_cast<std::uint64_t>(span)));
}

int AutoplayHands::RandomRest() {
    return RandomTicks(pace_.restMin, pace_.restMax);
}

Vector2 AutoplayHands::RandomAim() {
    return {(random_.Unit() * 2 - 1) * pace_.aimPixels, (random_.Unit() * 2 - 1) * pace_.aimPixels};
}

void AutoplayHands::Start(Gesture gesture) {
    gesture_ = std::move(gesture);
    // Drawn once per gesture, so the finger keeps the same offset from a moving target instead of
    // trembling around it.
    fromAim_ = RandomAim();
    toAim_ = RandomAim();
    phase_ = gesture_->kind == Gesture::Kind::Type ? Phase::Type : Phase::Press;
    ticks_ = 0;
    typed_ = 0;
}

void AutoplayHands::Rest(int ticks) {
    // The longer pause wins and the two are not added: with 18 ticks left, Rest(30) leaves 30 and
    // Rest(6) leaves 18.
    rest_ = std::max(rest_, ticks);
}

Vector2 AutoplayHands::Resolve(PointerTarget& target, Vector2 aim, const World& world,
                               Vector2 screenSize) const {
    switch (target.kind) {
    case PointerTarget::Kind::Canvas:
        if (const Canvas* c = target.canvas.get())
            return Rounded(c->CanvasToScreen(target.canvasPoint, screenSize) + aim, screenSize);
        return at_;
    case PointerTarget::Kind::Object:
        // Writes the object's place back into the target, so if it is destroyed in mid-gesture the
        // finger goes on to where it was last seen.
        if (const GameObject* o = target.object.get(); o && !o->destroying())
            target.world = o->transform.position();
        break;
    case PointerTarget::Kind::World:
        break;
    }
    const Camera* cam = Camera::Main(world);
    return cam ? Rounded(cam->WorldToScreen(target.world, screenSize) + aim, screenSize) : at_;
}

void AutoplayHands::Emit(InputFrame& frame, PointerEvent::Kind kind, Vector2 at) {
    at_ = at;
    frame.pointer.push_back({kind, 0, at, PointerSource::Touch});
    if (kind == PointerEvent::Kind::Down) down_ = true;
    if (kind == PointerEvent::Kind::Up) down_ = false;
}

void AutoplayHands::Tick(InputFrame& frame, const World& world, Vector2 screenSize) {
    if (phase_ == Phase::Idle || !gesture_) {
        phase_ = Phase::Idle;
        if (rest_ > 0) --rest_;
        frame.mousePosition = at_;
        return;
    }
    Gesture& g = *gesture_;
    const bool tap = g.kind == Gesture::Kind::Tap;
    switch (phase_) {
    case Phase::Press:
        Emit(frame, PointerEvent::Kind::Down, Resolve(g.from, fromAim_, world, screenSize));
        phase_ = Phase::Hold;
        ticks_ = tap ? pace_.tapHoldTicks : 1;
        break;
    case Phase::Hold:
        // With a tap hold of 3 the finger goes up four ticks after the press: three in Hold, then
        // Release.
        if (--ticks_ > 0) break;
        if (tap) {
            phase_ = Phase::Release;
        } else {
            const Vector2 d = Resolve(g.to, toAim_, world, screenSize) - at_;
            const int n = static_cast<int>(std::ceil(d.Length() / pace_.dragPixelsPerTick));
            moveTicks_ = std::clamp(n, pace_.dragTicksMin, pace_.dragTicksMax);
            phase_ = Phase::Move;
            ticks_ = 0;
        }
        break;
    case Phase::Move: {
        const Vector2 target = Resolve(g.to, toAim_, world, screenSize);
        const Vector2 left = target - at_;
        // Dividing what is left by the ticks left lets the path bend after a moving target and
        // still arrive on time. The divisor stays above zero as long as dragTicksMin is at least
        // 1.
        Vector2 step = left * (1.0f / static_cast<float>(moveTicks_ - ticks_));
        const float len = step.Length();
        // A 48-pixel drag at the default pace takes the minimum of 5 ticks, a first step of 9.6
        // pixels; it is stretched to 12 and the other 36 are spread over four ticks. A shorter
        // drag is not overshot.
        if (ticks_ == 0 && len > 0 && len < kFirstStepPixels)
            step = step * (std::min(kFirstStepPixels, left.Length()) / len);
        Emit(frame, PointerEvent::Kind::Move, Rounded(at_ + step, screenSize));
        if (++ticks_ >= moveTicks_) phase_ = Phase::Settle;
        break;
    }
    case Phase::Settle:
        // On the target for a tick: the release is read where the finger rested last.
        Emit(frame, PointerEvent::Kind::Move, Resolve(g.to, toAim_, world, screenSize));
        phase_ = Phase::Release;
        break;
    case Phase::Release:
        Emit(frame, PointerEvent::Kind::Up, at_);
        gesture_.reset();
        phase_ = Phase::Idle;
        Rest(RandomRest());
        break;
    case Phase::Type:
        TypeKey(g, frame);
        break;
    case Phase::Idle:
        break;
    }
    frame.mousePosition = at_;
}

void AutoplayHands::TypeKey(Gesture& g, InputFrame& frame) {
    if (ticks_ > 0) {
        --ticks_;
        return;
    }
    // Backspaces go before the text, one key per turn. With keyTicks at 6, five empty ticks follow
    // a key, and the last key ends the gesture without that wait.
    if (g.erase > 0) {
        ++frame.backspaces;
        --g.erase;
    } else if (typed_ < g.text.size()) {
        std::size_t n = 1; // one whole UTF-8 character per key
        while (typed_ + n < g.text.size() &&
               (static_cast<unsigned char>(g.text[typed_ + n]) & 0xC0) == 0x80)
            ++n;
        frame.textInput.push_back(g.text.substr(typed_, n));
        typed_ += n;
    }
    if (g.erase == 0 && typed_ >= g.text.size()) {
        gesture_.reset();
        phase_ = Phase::Idle;
        Rest(RandomRest());
        return;
    }
    ticks_ = std::max(pace_.keyTicks - 1, 0);
}

void AutoplayHands::LiftNow(InputFrame& frame) {
    // An Up is sent only for a finger that is down, so no press is left hanging and no stray
    // release appears.
    if (down_) Emit(frame, PointerEvent::Kind::Up, at_);
    gesture_.reset();
    phase_ = Phase::Idle;
}

} // namespace fs
