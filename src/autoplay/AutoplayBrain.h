// The built-in player's choices: through the menus into a game of the chosen mode (or
// classic, relaxed and adventure in turn), back into the game from the pause panel, on from
// the end panel to the next game, and in the kitchen whatever the cook picks. When the end
// panel offers the name entry it enters a name (a different one each time, odd ones among
// them) and submits it; now and then it looks at the scores screen from the main menu. Screens it
// does not know yet are left alone until they go away. In an adventure game a shop visit
// comes before the cook. A tutorial comes first of all: its panels are read and continued,
// the wait for the cooking cheese is sat out, and nothing else is touched until it ends.
// Then the helper chef, when it offers to throw a plate away.
//
//   AutoplayBrain brain("");                     // cycle the modes
//   if (auto g = brain.Decide(eyes.Look())) hands.Start(*g);
#pragma once

#include "autoplay/AutoplayCook.h"
#include "autoplay/AutoplayHelperChef.h"
#include "autoplay/AutoplayShopper.h"

#include <optional>
#include <string>

namespace fs {

class AutoplayBrain {
public:
    // mode: "classic", "relaxed" or "adventure" to play only that; empty to take turns.
    explicit AutoplayBrain(std::string mode);

    std::optional<Gesture> Decide(const AutoplayView& view);
    // A break from the kitchen: the game's pause button, if the screen shows it.
    static std::optional<Gesture> TakeBreak(const AutoplayView& view);
    // The mode of the game the player starts next from the mode panel.
    const std::string& nextMode() const;

private:
    static std::optional<Gesture> Press(const AutoplayView& view, const std::string& button);
    static std::optional<Gesture> FollowTutorial(const KitchenView& k);
    std::optional<Gesture> OnMainMenu(const AutoplayView& view);
    std::optional<Gesture> OnScores(const AutoplayView& view);
    std::optional<Gesture> OnSettings(const AutoplayView& view);
    std::optional<Gesture> EnterName(const AutoplayView& view);

    std::string fixedMode_;
    std::size_t turn_ = 0;
    std::size_t menuVisits_ = 0;
    bool sawOtherTab_ = false;
    int settingsPresses_ = 0;
    std::size_t names_ = 0; // names submitted
    AutoplayHelperChef helper_;
    AutoplayShopper shopper_;
    AutoplayCook cook_;
};

} // namespace fs
