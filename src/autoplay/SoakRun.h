// The soak run (--soak SECONDS): hours of game time at the fixed tick, headless. The
// built-in player plays game after game in every mode; now and then the monkey takes the
// screen for a minute or two of random storms and back keys and leaves it wherever it
// ends up, and the player has to find its way back. Every ten game minutes one line gives
// the memory in use (resident, anonymous pages, and the live heap the allocator counts):
//   soak: t=600 rss_kib=41234 anon_kib=20480 heap_kib=1830 games=3 plates=57
// and at the end a summary. Exit status 1 when the player once failed to get anywhere
// (no plate served, no game started) in a whole turn of its own.
#pragma once

#include "autoplay/SoakMemory.h"
#include "engine/SplitMix64.h"

#include <cstdint>

namespace fs {

class AutoplayBackend;
class Engine;
class HeadlessBackend;
class MonkeyBackend;

class SoakRun {
public:
    // seconds of game time; the seed is the run's (--seed), mixed with a word of its own.
    SoakRun(Engine& engine, long long seconds, std::uint64_t seed);
    ~SoakRun();
    SoakRun(const SoakRun&) = delete;
    SoakRun& operator=(const SoakRun&) = delete;

    int Run();

private:
    void BeginTurn(bool monkey);
    // The player's turn ends: did it get anywhere?
    void EndPlayerTurn();
    void TakeSample(long long seconds);
    void Summary(double wallSeconds) const;
    long long RandomTicks(long long minSeconds, long long maxSeconds);
    // The game's events: a game over, a game started, back to the menu (a game left).
    void GameEnded();
    void GameStarted();
    void LeftForTheMenu(bool);
    // A game's plates are banked when it is left for the menu (the kitchen runs on behind
    // the end panel, and a plate may still be served there); those of the game under way
    // are read from the game's statistics.
    void CountPlatesOfTheGame();
    int Plates() const;

    Engine& engine_;
    long long seconds_;
    AutoplayBackend* player_ = nullptr;
    MonkeyBackend* monkey_ = nullptr;
    HeadlessBackend* headless_ = nullptr;
    SplitMix64 random_;

    long long tick_ = 0;
    long long turnStart_ = 0;
    long long turnEnd_ = 0;
    bool monkeyTurn_ = false;
    int gamesOver_ = 0;
    int platesOfPastGames_ = 0;
    bool gameUnderWay_ = false;
    int quits_ = 0; // exit presses and back keys on the menu, ignored
    int playerTurns_ = 0;
    int monkeyTurns_ = 0;
    int stalledTurns_ = 0;
    int turnPlates_ = 0;
    int turnGames_ = 0;
    SoakMemorySummary memory_;
};

} // namespace fs
