#include "autoplay/Autoplayer.h"

#include "engine/Log.h"
#include "engine/World.h"

#include <cstdio>

namespace fs {

namespace {
// Ticks a person takes to see that the screen changed and read it.
constexpr int kReactionTicks = 30;
constexpr int kFirstLookTicks = 60;
// With nothing to do, look again this soon.
constexpr int kIdleLookTicks = 6;

bool InGame(AutoplayScreen s) {
    return s == AutoplayScreen::Kitchen || s == AutoplayScreen::Paused;
}
} // namespace

Autoplayer::Autoplayer(std::string mode, std::uint64_t seed, HandPace pace)
    : brain_(std::move(mode)), hands_(seed, pace) {
}

void Autoplayer::ScreenChanged(AutoplayScreen from, AutoplayScreen to) {
    if (InGame(to) && !InGame(from)) {
        ++stats_.gamesStarted;
        gameStartTick_ = stats_.ticks;
    }
    if (InGame(from) && !InGame(to) && gameStartTick_ >= 0) {
        ++stats_.gamesEnded;
        const int plates = eyes_.PlatesServed();
        stats_.platesServed += plates;
        const std::int64_t ticks = stats_.ticks - gameStartTick_;
        char line[160];
        std::snprintf(
            line, sizeof line, "autoplay: game %s after %lld ticks (%.1f s), %s, plates %d",
            to == AutoplayScreen::EndPanel ? "over" : "left", static_cast<long long>(ticks),
            static_cast<double>(ticks) * World::kTickSeconds, eyes_.Mode().c_str(), plates);
        Log::Write(line);
        gameStartTick_ = -1;
    }
}

void Autoplayer::Watch() {
    ++stats_.ticks;
    const AutoplayScreen now = eyes_.Screen();
    if (now == screen_) return;
    ScreenChanged(screen_, now);
    screen_ = now;
    sawMenu_ = sawMenu_ || now == AutoplayScreen::MainMenu;
}

void Autoplayer::Tick(InputFrame& frame, const World& world, Vector2 screenSize) {
    ++stats_.ticks;
    const AutoplayScreen now = eyes_.Screen();
    if (now != screen_) {
        ScreenChanged(screen_, now);
        screen_ = now;
        const bool first = now == AutoplayScreen::MainMenu && !sawMenu_;
        sawMenu_ = sawMenu_ || now == AutoplayScreen::MainMenu;
        hands_.Rest(first ? kFirstLookTicks : kReactionTicks);
    }
    if (hands_.idle()) {
        if (auto gesture = brain_.Decide(eyes_.Look()))
            hands_.Start(std::move(*gesture));
        else
            hands_.Rest(kIdleLookTicks);
    }
    hands_.Tick(frame, world, screenSize);
}

void Autoplayer::TakeOver() {
    hands_.Rest(kReactionTicks);
}

void Autoplayer::Yield(InputFrame& frame) {
    hands_.LiftNow(frame);
}

} // namespace fs
