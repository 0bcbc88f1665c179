/*
 * Drives the engine for a fixed number of ticks while two input backends take turns, switched by
 * their active flags. The game's events feed the counts of games and plates, and each player turn
 * is judged by comparing those counts with the ones noted at its start. A turn must therefore be
 * judged before the next one begins, since beginning overwrites the notes. Memory samples run on
 * their own clock beside the turns.
 */
#include "autoplay/SoakRun.h"

#include "autoplay/AutoplayBackend.h"
#include "autoplay/MonkeyBackend.h"
#include "engine/BackendDecorator.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/headless/HeadlessBackend.h"
#include "game/Game.h"
#include "game/GameStats.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

namespace fs {

namespace {
constexpr long long kTicksPerSecond = 60;
constexpr long long kSampleSeconds = 600;
// The first hour fills the allocator's pools and caches; growth is judged after it.
constexpr long long kWarmUpSeconds = 3600;
// A turn cut short by the end of the run is too short to judge.
constexpr long long kShortestJudgedTurn = 240;
} // namespace

SoakRun::SoakRun(Engine& engine, long long seconds, std::uint64_t seed)
    : engine_(engine), seconds_(seconds), random_(seed ^ 0x736f616bULL), memory_(kWarmUpSeconds) {
    // Each is null when the chain has no such backend; Run checks the two it cannot do without.
    player_ = FindInChain<AutoplayBackend>(engine.backend());
    monkey_ = FindInChain<MonkeyBackend>(engine.backend());
    headless_ = FindInChain<HeadlessBackend>(engine.backend());
    // The events hold this object's address, so the destructor has to remove the same three
    // bindings.
    Game::onGameEnded.Add(Delegate<>::Bind<&SoakRun::GameEnded>(this));
    Game::onGameStarted.Add(Delegate<>::Bind<&SoakRun::GameStarted>(this));
    Game::quitToMenuEvent.Add(Delegate<bool>::Bind<&SoakRun::LeftForTheMenu>(this));
}

SoakRun::~SoakRun() {
    Game::onGameEnded.Remove(Delegate<>::Bind<&SoakRun::GameEnded>(this));
    Game::onGameStarted.Remove(Delegate<>::Bind<&SoakRun::GameStarted>(this));
    Game::quitToMenuEvent.Remove(Delegate<bool>::Bind<&SoakRun::LeftForTheMenu>(this));
}

void SoakRun::GameEnded() {
    ++gamesOver_;
}

void SoakRun::GameStarted() {
    gameUnderWay_ = true;
}

void SoakRun::LeftForTheMenu(bool) {
    CountPlatesOfTheGame();
}

void SoakRun::CountPlatesOfTheGame() {
    // The flag lets each started game be banked once; a second event for the menu adds nothing.
    if (!gameUnderWay_) return;
    platesOfPastGames_ += GameStats::GetPlatesCount();
    gameUnderWay_ = false;
}

int SoakRun::Plates() const {
    // With 40 plates banked and 17 in the game under way this is 57; after banking, the 17 sit in
    // the first term and the second is 0.
    return platesOfPastGames_ + (gameUnderWay_ ? GameStats::GetPlatesCount() : 0);
}

long long SoakRun::RandomTicks(long long minSeconds, long long maxSeconds) {
    // Whole seconds are drawn and then scaled, so 60 seconds become 3600 ticks.
    return random_.Range(minSeconds, maxSeconds + 1) * kTicksPerSecond;
}

void SoakRun::BeginTurn(bool monkey) {
    monkeyTurn_ = monkey;
    turnStart_ = tick_;
    turnEnd_ = tick_ + (monkey ? RandomTicks(60, 120) : RandomTicks(360, 720));
    // Both flags change together, so one of the two has the pointer at a time.
    monkey_->active = monkey;
    player_->active = !monkey;
    // The starting marks that EndPlayerTurn compares with.
    turnPlates_ = Plates();
    turnGames_ = player_->player().stats().gamesStarted;
    if (monkey)
        ++monkeyTurns_;
    else
        ++playerTurns_;
    Log::Write(std::string("soak: ") + (monkey ? "monkey" : "autoplay") +
               " from t=" + std::to_string(tick_ / kTicksPerSecond));
}

void SoakRun::EndPlayerTurn() {
    const long long seconds = (tick_ - turnStart_) / kTicksPerSecond;
    // A started game counts as well as a plate, so a turn spent finding the way back from a menu
    // is not a stall.
    const bool progressed =
        Plates() > turnPlates_ || player_->player().stats().gamesStarted > turnGames_;
    // Full player turns are drawn from 360 seconds up, so the bound spares just the last one: 100
    // seconds without a plate at the end of the run are not held against the player.
    if (progressed || seconds < kShortestJudgedTurn) return;
    ++stalledTurns_;
    Log::Write("soak: autoplay got nowhere from t=" + std::to_string(turnStart_ / kTicksPerSecond) +
               " to t=" + std::to_string(tick_ / kTicksPerSecond) + " on the " +
               AutoplayScreenName(player_->player().screen()));
}

void SoakRun::TakeSample(long long seconds) {
    const SoakMemory m = SoakMemory::Now();
    memory_.Add(seconds, m);
    Log::Write("soak: t=" + std::to_string(seconds) + " rss_kib=" + std::to_string(m.rssKiB) +
               " anon_kib=" + std::to_string(m.anonKiB) + " heap_kib=" + std::to_string(m.heapKiB) +
               " games=" + std::to_string(gamesOver_) + " plates=" + std::to_string(Plates()));
}

void SoakRun::Summary(double wallSeconds) const {
    const SoakMemory& first = memory_.first();
    const SoakMemory& warm = memory_.warm();
    const SoakMemory& peak = memory_.peak();
    const SoakMemory& last = memory_.last();
    const AutoplayStats& stats = player_->player().stats();
    char line[640];
    // snprintf stops at the size of the buffer, so an overlong summary would be cut short.
    std::snprintf(line, sizeof line,
                  "soak: done t=%lld ticks=%lld wall_s=%.1f games=%d games_started=%d plates=%d "
                  "autoplay_turns=%d stalled=%d monkey_turns=%d quits_ignored=%d "
                  "rss_kib first=%lld warm=%lld peak_after_warm=%lld last=%lld "
                  "anon_kib first=%lld warm=%lld peak_after_warm=%lld last=%lld "
                  "heap_kib first=%lld warm=%lld peak_after_warm=%lld last=%lld",
                  tick_ / kTicksPerSecond, tick_, wallSeconds, gamesOver_, stats.gamesStarted,
                  Plates(), playerTurns_, stalledTurns_, monkeyTurns_, quits_, first.rssKiB,
                  warm.rssKiB, peak.rssKiB, last.rssKiB, first.anonKiB, warm.anonKiB, peak.anonKiB,
                  last.anonKiB, first.heapKiB, warm.heapKiB, peak.heapKiB, last.heapKiB);
    Log::Write(line);
    std::cout << line << "\n";
}

int SoakRun::Run() {
    // The turns and the summary use both pointers unchecked, so this must come first. The status 2
    // keeps a run that could not start apart from a stalled one, which gives 1.
    if (!player_ || !monkey_) {
        std::cerr << "frying-station: --soak cannot run here (a replay has the input)\n";
        return 2;
    }
    const auto wallStart = std::chrono::steady_clock::now();
    const long long total = seconds_ * kTicksPerSecond;
    BeginTurn(false);
    // This reading before the first tick becomes the summary's first.
    TakeSample(0);
    while (tick_ < total) {
        engine_.Tick();
        engine_.Render();
        // Counted after the tick and its drawing, so the checks below see finished ticks.
        ++tick_;
        if (Platform::quitRequested()) {
            Platform::ResetQuit(); // storms press exit and the back key on the menu
            ++quits_;
        }
        // The headless backend keeps a record of every sound for tests; hours of it are
        // not what this run measures.
        if (headless_ && tick_ % kTicksPerSecond == 0) headless_->headlessAudio().ClearRecord();
        // 600 * 60 = 36000 ticks between samples.
        if (tick_ % (kSampleSeconds * kTicksPerSecond) == 0) TakeSample(tick_ / kTicksPerSecond);
        // On the very last tick no new turn begins; the turn then under way is judged once, after
        // the loop.
        if (tick_ >= turnEnd_ && tick_ < total) {
            if (!monkeyTurn_) EndPlayerTurn();
            BeginTurn(!monkeyTurn_);
        }
    }
    if (!monkeyTurn_) EndPlayerTurn();
    // A run of 1000 seconds ends 24000 ticks past its last sample and takes one more here; one of
    // 1200 seconds has just taken it in the loop.
    if (tick_ % (kSampleSeconds * kTicksPerSecond) != 0) TakeSample(tick_ / kTicksPerSecond);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    // Comes after the last sample, which it reports as last.
    Summary(wall);
    return stalledTurns_ > 0 ? 1 : 0;
}

} // namespace fs
