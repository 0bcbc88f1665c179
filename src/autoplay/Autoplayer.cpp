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

Autoplayer::Autoplayer(std::string mode, std::uint64_t seed, HandPace pace, BreakPace breaks)
    : brain_(std::move(mode)), hands_(seed, pace), breaks_(breaks) {
}

void Autoplayer::ScreenChanged(AutoplayScreen from, AutoplayScreen to) {
    if (InGame(to) && !InGame(from)) {
        ++stats_.gamesStarted;
        gameStartTick_ = stats_.ticks;
        playTicks_ = 0;
        nextBreak_ = hands_.RandomTicks(breaks_.playMin, breaks_.playMax);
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
        const bool backFromBreak = ownBreak_ && now != AutoplayScreen::Paused;
        if (now != AutoplayScreen::Paused) ownBreak_ = false;
        ScreenChanged(screen_, now);
        screen_ = now;
        const bool first = now == AutoplayScreen::MainMenu && !sawMenu_;
        sawMenu_ = sawMenu_ || now == AutoplayScreen::MainMenu;
        // Back from a break of its own the player knows the kitchen it left; the hand's
        // usual rest after the resume press is all the time it needs.
        if (!backFromBreak) hands_.Rest(first ? kFirstLookTicks : kReactionTicks);
    }
    if (now == AutoplayScreen::Kitchen) ++playTicks_;
    if (hands_.idle()) {
        const AutoplayView view = eyes_.Look();
        std::optional<Gesture> gesture;
        if (OnBreak(view))
            hands_.Rest(static_cast<int>(breakEnds_ - stats_.ticks));
        else if ((gesture = BreakIfDue(view)) || (gesture = brain_.Decide(view)))
            hands_.Start(std::move(*gesture));
        else
            hands_.Rest(kIdleLookTicks);
    }
    hands_.Tick(frame, world, screenSize);
}

// A pause panel of our own stays up until the break is over; one that came from elsewhere
// (the window lost the focus) is resumed as soon as it is seen.
bool Autoplayer::OnBreak(const AutoplayView& view) const {
    return ownBreak_ && view.screen == AutoplayScreen::Paused && stats_.ticks < breakEnds_;
}

std::optional<Gesture> Autoplayer::BreakIfDue(const AutoplayView& view) {
    if (view.screen != AutoplayScreen::Kitchen || playTicks_ < nextBreak_) return std::nullopt;
    auto gesture = AutoplayBrain::TakeBreak(view);
    if (!gesture) return std::nullopt;
    nextBreak_ = playTicks_ + hands_.RandomTicks(breaks_.playMin, breaks_.playMax);
    breakEnds_ = stats_.ticks + hands_.RandomTicks(breaks_.lengthMin, breaks_.lengthMax);
    ownBreak_ = true;
    return gesture;
}

void Autoplayer::TakeOver() {
    hands_.Rest(kReactionTicks);
}

void Autoplayer::Yield(InputFrame& frame) {
    hands_.LiftNow(frame);
}

} // namespace fs
