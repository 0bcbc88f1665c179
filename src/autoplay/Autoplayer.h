// The built-in player: eyes, brain and hands put together. Each tick it glances at the
// screen; when its hand is free it takes a full look, lets the brain choose and starts the
// gesture. It reacts to a new screen after a short pause, as a person does, and writes one
// log line when a game it watched ends ("autoplay: game over after N ticks ...").
//
//   Autoplayer player("classic", seed);
//   player.Tick(frame, world, screenSize);    // from a backend's CollectInput
#pragma once

#include "autoplay/AutoplayBrain.h"
#include "autoplay/AutoplayEyes.h"
#include "autoplay/AutoplayHands.h"

#include <cstdint>
#include <string>

namespace fs {

struct AutoplayStats {
    int gamesStarted = 0;
    int gamesEnded = 0;   // over, or left from the pause panel
    int platesServed = 0; // in ended games
    std::int64_t ticks = 0;
};

class Autoplayer {
public:
    Autoplayer(std::string mode, std::uint64_t seed, HandPace pace = {});

    void Tick(InputFrame& frame, const World& world, Vector2 screenSize);
    // Only looks at the screen (someone else has the pointer), so games are still counted.
    void Watch();
    // Someone else had the pointer: look again before acting.
    void TakeOver();
    // Lifts the finger now; another hand has the pointer from here.
    void Yield(InputFrame& frame);

    const AutoplayStats& stats() const { return stats_; }
    AutoplayScreen screen() const { return screen_; }
    const AutoplayHands& hands() const { return hands_; }

private:
    void ScreenChanged(AutoplayScreen from, AutoplayScreen to);

    AutoplayEyes eyes_;
    AutoplayBrain brain_;
    AutoplayHands hands_;
    AutoplayScreen screen_ = AutoplayScreen::None;
    AutoplayStats stats_;
    std::int64_t gameStartTick_ = -1;
    bool sawMenu_ = false;
};

} // namespace fs
