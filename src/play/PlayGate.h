// Whether play stands still, and whether the player may touch the kitchen now: one place
// that every screen holding play tells, and that the kitchen, the orders and the in-game
// buttons ask. Each holder holds and releases only its own hold, so the answer no longer
// depends on which screen spoke last.
//
//   PlayGate::HoldPlay(PlayHolder::Shop);          // the shop opens: play stands still
//   PlayGate::ReleasePlay(PlayHolder::Shop);       // closed: play runs, unless another holds it
//   if (!PlayGate::PlayerMayTouchKitchen()) return; // a press on a food
//
// Two holders also take the kitchen from the player's hands while they are up: a running
// tutorial (it acts for the player) and the helper chef's plate-removal screen (modal).
// The game reads the answers by their old names, which refer to the flags kept here:
// Game::gameplayPaused is "someone holds play", Tutorial::isOn "the tutorial has the
// kitchen", CookHelpScreen::IsVisible "the helper chef's screen has it". Only the class
// state reset (and a test setting a scene up) writes those flags directly.
//
// Focus loss holds play through the pause panel it opens: the player's resume releases it.
#pragma once

#include <cstdint>

namespace fs {

enum class PlayHolder : std::uint8_t { PausePanel, Shop, HelperChef, Tutorial, GameEnd };
// A control the tutorial's hand points at and lets the player press through its hold.
enum class PlayInvite : std::uint8_t { Nothing, ShopButton };

class PlayGate {
public:
    static void HoldPlay(PlayHolder holder);
    static void ReleasePlay(PlayHolder holder);
    // A new game starts with nothing held.
    static void ReleaseAllPlay();
    static bool HoldsPlay(PlayHolder holder);

    // Only the tutorial and the helper chef take the kitchen; another holder is ignored.
    static void TakeKitchen(PlayHolder holder);
    static void GiveKitchenBack(PlayHolder holder);

    // Per-frame game work (foods cooking and flying, plates, the order timer) runs only
    // while this is false.
    static bool Paused() { return paused; }
    // A tutorial acts for the player: the player's own kitchen input counts for nothing
    // and every order is the tutorial's.
    static bool Scripted() { return tutorialHasKitchen; }
    // The helper chef's screen is up: a press on a plate picks it for removal.
    static bool HelperScreenUp() { return helperScreenHasKitchen; }
    // A press or drag on a food, a press or release on a pan.
    static bool PlayerMayTouchKitchen() {
        return !tutorialHasKitchen && !paused && !helperScreenHasKitchen;
    }

    // The tutorial asks the player to press what its hand points at; Nothing takes it back.
    static void Invite(PlayInvite control) { invited = control; }
    static bool Invited(PlayInvite control) { return invited == control; }

    static void Reset();

    // The flags the game's names refer to (see the top of this file).
    static bool paused;
    static bool tutorialHasKitchen;
    static bool helperScreenHasKitchen;

private:
    static std::uint8_t playHolds;
    static PlayInvite invited;
};

} // namespace fs
