// The built-in player's eyes: they read what a player could see on the screen (the
// shown screen, its buttons and text fields, the orders on the rail, the foods in the pans and
// their progress bars, the open drawer's shelf, the bin, the credit, the pan shop) and never
// change a thing.
//
//   AutoplayEyes eyes;
//   if (eyes.Screen() == AutoplayScreen::Kitchen) { AutoplayView v = eyes.Look(); ... }
#pragma once

#include "autoplay/AutoplayView.h"

#include <string>

namespace fs {

class Game;
class GameObject;

class AutoplayEyes {
public:
    // Which screen is up; cheap enough for every tick.
    AutoplayScreen Screen() const;
    // A full look: the screen, its buttons and, in a game, the kitchen.
    AutoplayView Look() const;
    // The counter of served plates above the rail (it keeps its value behind the end panel).
    int PlatesServed() const;
    // The mode of the game on screen (or of the last one): what the player picked.
    std::string Mode() const;

private:
    // The pause panel: the panel whose button resumes the game, if one is shown.
    GameObject* PausePanel() const;
    GameObject* ScreenRoot(AutoplayScreen screen) const;
    // The advert card while it covers the screen.
    GameObject* ShownAdvert(const Game& game) const;
    static void CollectButtons(const GameObject& root, std::vector<ButtonView>& out);
    static void CollectFields(const GameObject& root, std::vector<FieldView>& out);
    static void LookAtKitchen(KitchenView& view);
    static void LookAtShop(ShopView& view);
    static void LookAtTutorial(TutorialView& view);
    static void LookAtHelperChef(HelperChefView& view);
    static std::optional<ButtonView> Pressable(const UIButton* button);

    mutable Ref<GameObject> advertCard_; // the card last found, shown or not
};

} // namespace fs
