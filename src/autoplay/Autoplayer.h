// The built-in player: eyes, brain and hands put together. Each tick it glances at the
// screen; when its hand is free it takes a full look, lets the brain choose and starts the
// gesture. It reacts to a new screen after a short pause, as a person does, now and then
// pauses the game for a short break and resumes it, and writes one log line when a game it
// watched ends ("autoplay: game over after N ticks ...").
//
//   Autoplayer player("classic", seed);
//   player.Tick(frame, world, screenSize);    // from a backend's CollectInput
#pragma once

#include "autoplay/AutoplayBrain.h"
#include "autoplay/AutoplayEyes.h"
#include "autoplay/AutoplayHands.h"

#include <cstdint>
#include <optional>
#include <string>

namespace fs {

struct AutoplayStats {
    int gamesStarted = 0;
    int gamesEnded = 0;   // over, or left from the pause panel
    int platesServed = 0; // in ended games
    std::int64_t ticks = 0;
};

// How often a break comes, in ticks of play in the kitchen, and how long it lasts.
struct BreakPace {
    int playMin = 60 * 60;
    int playMax = 150 * 60;
    int lengthMin = 90;
    int lengthMax = 300;
};

class Autoplayer {
public:
    Autoplayer(std::string mode, std::uint64_t seed, HandPace pace = {}, BreakPace breaks = {});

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
    bool OnBreak(const AutoplayView& view) const;
    // The press on the pause button when a break is due.
    std::optional<Gesture> BreakIfDue(const AutoplayView& view);

    AutoplayEyes eyes_;
    AutoplayBrain brain_;
    AutoplayHands hands_;
    AutoplayScreen screen_ = AutoplayScreen::None;
    AutoplayStats stats_;
    std::int64_t gameStartTick_ = -1;
    BreakPace breaks_;
    std::int64_t playTicks_ = 0; // in the kitchen of this game
    std::int64_t nextBreak_ = 0; // in play ticks
    std::int64_t breakEnds_ = 0; // in ticks
    bool ownBreak_ = false;      // the pause button was ours, and the game not yet back
    bool sawMenu_ = false;
};

} // namespace fs
