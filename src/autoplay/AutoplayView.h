// What the built-in player sees on one look at the screen: which screen is up, the
// buttons on it, and in a game the rail, the pans, the open drawer, the bin, the credit
// and the pan shop. Plain records filled by AutoplayEyes and read by the brain; nothing here
// can change the game.
#pragma once

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/UI.h"
#include "game/FoodID.h"
#include "game/FoodState.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fs {

enum class AutoplayScreen {
    None,      // nothing the player knows (the start scene, a screen still to come)
    MainMenu,  // new game, scores, exit
    ModePanel, // classic, relaxed, adventure, back
    Kitchen,   // a game in progress
    Paused,    // the pause panel over a game
    EndPanel,  // the statistics after a game over
    NameEntry, // the name field and submit, over the end panel
    Scores,    // the high score lists, over the main menu
    Advert,    // the advert card, over everything until it is clicked away
    RatePanel, // the social kit's rating panel, over any screen
    Settings,  // the settings screen, over the main menu
};

const char* AutoplayScreenName(AutoplayScreen screen);

// A button of the shown screen, where it sits on its canvas.
struct ButtonView {
    std::string name;
    Ref<Canvas> canvas;
    Vector2 canvasPoint;
};

// A text field of the shown screen: where it is, what it holds, whether it takes typing.
struct FieldView {
    std::string name;
    Ref<Canvas> canvas;
    Vector2 canvasPoint;
    std::string text;
    bool focused = false;
    int characterLimit = 0; // 0: none
};

struct PlateView {
    Ref<GameObject> object;
    std::int32_t slot = 0; // 0 is the front of the rail
    Vector3 position;      // where thrown foods land
    bool moving = false;
    // The foods its label still lists, less those already flying to it.
    std::vector<FoodID> missing;
    // Still waiting for a food nobody has thrown yet: the helper chef may take it away.
    bool removable = false;
};

struct PanView {
    bool exists = false;
    Ref<GameObject> object;
    Vector3 position;
    std::int32_t speedIndex = 0;
    // The food in it (or flying into it); none when the pan is free.
    Ref<GameObject> food;
    FoodID kind = FoodID::NONE;
    FoodState state = FoodState::PANTRY;
    Vector3 foodPosition;
    float cookTime = 0;
    // The progress bar: 0 to 0.5 while cooking, 0.5 to 1 while burning.
    float progress = 0;
    bool free() const { return exists && !food; }
};

struct ShelfFoodView {
    Ref<GameObject> object;
    FoodID kind = FoodID::NONE;
    bool needsFrying = true;
    Vector3 position;
};

// What the player knows of a food kind from the kitchen's layout.
struct FoodKnowledge {
    int drawer = -1; // -1: no drawer holds it
    bool needsFrying = true;
    float cookTime = 5;
};

struct DrawerView {
    Ref<GameObject> object;
    Vector3 position;
    bool open = false;
    std::vector<FoodID> kinds;
};

// The pan shop of an adventure game.
struct ShopView {
    std::optional<ButtonView> shopButton; // on the credit panel, when it can be pressed
    bool open = false;
    bool confirming = false; // the confirmation panel is up
    // By cooker slot: the entry's buy or upgrade button, when it can be pressed.
    std::array<std::optional<ButtonView>, 4> buy;
    std::array<std::optional<ButtonView>, 4> upgrade;
    // What can be pressed: the confirmation panel's buttons while it is up, else the shop's.
    std::vector<ButtonView> buttons;

    const ButtonView* Button(const std::string& name) const;
};

// A tutorial of the game on screen: the panel it shows, if any, and its continue button.
struct TutorialView {
    bool running = false; // the kitchen ignores the player's own touches meanwhile
    std::string panel;    // the shown panel's name; empty when none is shown
    std::optional<ButtonView> continueButton;
};

// The helper chef: where it stands while it can be pressed, and its removal screen.
struct HelperChefView {
    bool shown = false; // there and pressable
    Ref<GameObject> object;
    Vector3 position;
    bool screenOpen = false;
    Ref<GameObject> chosen; // the plate chosen for removal
    std::optional<ButtonView> remove;
    std::optional<ButtonView> close;
};

struct KitchenView {
    bool paused = false;
    std::vector<PlateView> plates; // front of the rail first
    std::array<PanView, 4> pans;
    std::vector<DrawerView> drawers;
    std::vector<ShelfFoodView> shelf;    // the open drawer's foods
    std::array<FoodKnowledge, 16> foods; // by FoodID value
    Vector3 binPosition;
    bool hasBin = false;
    int platesServed = 0; // the counter above the rail
    bool adventure = false;
    bool relaxed = false;
    std::int32_t credit = 0; // adventure only
    ShopView shop;           // adventure only
    TutorialView tutorial;
    HelperChefView chef;

    int openDrawer() const;
    const FoodKnowledge& Know(FoodID id) const { return foods[static_cast<std::size_t>(id)]; }
};

struct AutoplayView {
    AutoplayScreen screen = AutoplayScreen::None;
    std::vector<ButtonView> buttons; // of the shown screen only
    std::vector<FieldView> fields;   // of the shown screen only
    KitchenView kitchen;             // filled on the kitchen screen

    const ButtonView* Button(const std::string& name) const;
    const FieldView* Field(const std::string& name) const;
};

} // namespace fs
