#include "scenes/HelpChefScreens.h"

#include "engine/Animator.h"
#include "engine/World.h"
#include "helpchef/CookHelp.h"
#include "helpchef/CookHelpScreen.h"
#include "scenes/BackKeyClick.h"
#include "scenes/KitchenParts.h"
#include "scenes/SlideInClip.h"
#include "scenes/UiFactory.h"
#include "scenes/WorldButton.h"

namespace fs {

namespace {
// Beside the bin, between the rail and the counter top, whatever the window's shape: the
// camera keeps the field's width, so the right edge of the field is the screen's.
constexpr Vector2 kChefShown{10.3f, 0.33f};
constexpr Vector2 kChefHidden{14.0f, 0.33f}; // just past the right edge of the field
constexpr Vector2 kChefSize{2.8f, 3.5f};
// The strip of the screen the removal screen leaves open: the rail with the plates' names
// below them and their prices above, in canvas units (the field's world units times the
// canvas's 1080 / 13.6 at every window shape).
constexpr float kRailStripBottom = 170;
constexpr float kRailStripTop = 450;
constexpr float kRailStripLeft = -450; // where new plates come in, right of the pantry
constexpr float kFar = 4000;
constexpr Color kDim{0.05f, 0.03f, 0.02f, 0.62f};

CookHelp& BuildCharacter(World& world, GameObject& field) {
    GameObject& chef = kitchen::Child(field, "HelperChef");
    chef.SetActive(false); // until a game starts
    GameObject& figure = kitchen::Child(chef, "Figure", kChefHidden);
    figure.SetActive(false);
    BoxCollider2D& box = kitchen::Collider(figure, {2.6f, 3.4f});
    kitchen::Picture(figure, "Picture", "Sprites/HelpChef/chef", kChefSize, "Kitchen", 4);
    auto& animator = chef.AddComponent<Animator>();
    animator.AddClip<SlideInClip>(SlideInClip::Settings{"show", "tease", figure, box, kChefHidden,
                                                        kChefShown, 0.6f, 0.5f, 1.8f});

    GameObject& helpObj = world.CreateObject("CookHelp");
    helpObj.SetActive(false);
    auto& help = helpObj.AddComponent<CookHelp>();
    help.cookHelpCharObj = chef;
    help.cookAnimator = animator;
    figure.AddComponent<WorldButton>().onClick.Add(Delegate<>::Bind<&CookHelp::CookPressed>(&help));
    return help;
}

GameObject& BuildOverlay(GameObject& inGameUI) {
    GameObject& overlay = inGameUI.world().CreateObject("ChefOverlay", &inGameUI);
    overlay.SetActive(false);
    // Dim bands that take the presses around the rail, which stays lit and pressable.
    const float below = (kRailStripBottom - kFar) / 2, above = (kRailStripTop + kFar) / 2;
    ui::Panel(overlay, "DimBelowRail", {0, below}, {2 * kFar, kRailStripBottom + kFar}, kDim);
    ui::Panel(overlay, "DimAboveRail", {0, above}, {2 * kFar, kFar - kRailStripTop}, kDim);
    const float height = kRailStripTop - kRailStripBottom;
    ui::Panel(overlay, "DimBesideRail",
              {(kRailStripLeft - kFar) / 2, kRailStripBottom + height / 2},
              {kFar + kRailStripLeft, height}, kDim);
    return overlay;
}
} // namespace

void BuildHelpChef(World& world, GameObject& playingField, GameObject& inGameUI) {
    CookHelp& help = BuildCharacter(world, playingField);
    GameObject& overlay = BuildOverlay(inGameUI);

    GameObject& screenObj = world.CreateObject("CookHelpScreen", &inGameUI);
    screenObj.SetActive(false); // opened by the press on the chef: its activation pauses
    auto& screen = screenObj.AddComponent<CookHelpScreen>();
    screen.gameOverlayObj = overlay;
    screen.help = help;
    ui::Card(screenObj, "Card", {0, -150}, {1100, 500});
    ui::TextLabel(screenObj, "Title", "chef_title", {0, 20}, {1000, 90}, 64);
    ui::TextLabel(screenObj, "Prompt", "chef_prompt", {0, -85}, {1000, 90}, 44);
    UIButton& remove = ui::Button(screenObj, "RemovePlate", "chef_remove", {-230, -270}, {400, 120},
                                  Delegate<>::Bind<&CookHelpScreen::RemoveSelectedPlate>(&screen));
    UIButton& close =
        ui::Button(screenObj, "CloseChefScreen", "chef_close", {230, -270}, {400, 120},
                   Delegate<>::Bind<&CookHelpScreen::HideCookHelpScreen>(&screen));
    screen.removeButtonImage = remove.gameObject().GetComponent<UIImage>();
    screenObj.AddComponent<BackKeyClick>().button = close;

    help.cookHelpScreen = screenObj;
    help.gameObject().SetActive(true); // the helper must be there before the first game
}

} // namespace fs
