// The built-in player's hand: it plays one gesture at a time as pointer events spread over
// ticks, at a person's pace: a press, a short hold, a drag that takes a few ticks (the
// first step long enough to lift the food), a release over the target, then a pause
// before the next gesture. It uses one finger, the first touch. Typing goes to the focused
// text field as the backend's text input, one character (or backspace) per key.
//
//   hands.Start(Gesture::Drag(PointerTarget::At(food), PointerTarget::At(pan), "fry"));
//   while (!hands.idle()) { InputFrame f; hands.Tick(f, world, screen); ... }
#pragma once

#include "autoplay/AutoplayGesture.h"
#include "engine/Input.h"
#include "engine/SplitMix64.h"

#include <cstdint>
#include <optional>

namespace fs {

class World;

// How fast the hand goes, in ticks and screen pixels.
struct HandPace {
    int restMin = 12; // ticks between two gestures
    int restMax = 24;
    float dragPixelsPerTick = 24;
    int dragTicksMin = 5;
    int dragTicksMax = 30;
    int tapHoldTicks = 3;
    float aimPixels = 3; // a finger lands up to this far from where it aims
    int keyTicks = 6;    // between two keys while typing
};

class AutoplayHands {
public:
    explicit AutoplayHands(std::uint64_t seed, HandPace pace = {});

    // No gesture under way and the pause after the last one is over.
    bool idle() const { return phase_ == Phase::Idle && rest_ <= 0; }
    bool pointerDown() const { return down_; }
    Vector2 position() const { return at_; }
    const HandPace& pace() const { return pace_; }

    void Start(Gesture gesture);
    // Waits this many ticks (more if a pause is already running) before the next gesture.
    void Rest(int ticks);
    // One tick: appends the gesture's pointer events for this tick.
    void Tick(InputFrame& frame, const World& world, Vector2 screenSize);
    // Lifts the finger where it is and drops the gesture (another hand takes over).
    void LiftNow(InputFrame& frame);
    // A whole number of ticks in [min, max], from the hand's own seeded draws.
    int RandomTicks(int min, int max);

private:
    enum class Phase { Idle, Press, Hold, Move, Settle, Release, Type };

    Vector2 Resolve(PointerTarget& target, Vector2 aim, const World& world,
                    Vector2 screenSize) const;
    Vector2 RandomAim();
    void Emit(InputFrame& frame, PointerEvent::Kind kind, Vector2 at);
    void TypeKey(Gesture& g, InputFrame& frame);
    int RandomRest();

    HandPace pace_;
    SplitMix64 random_;
    std::optional<Gesture> gesture_;
    Phase phase_ = Phase::Idle;
    int ticks_ = 0; // in the current phase
    int moveTicks_ = 0;
    std::size_t typed_ = 0; // bytes of the text already typed
    int rest_ = 0;
    bool down_ = false;
    Vector2 at_;
    Vector2 fromAim_;
    Vector2 toAim_;
};

} // namespace fs
