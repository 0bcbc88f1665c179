#include "scenes/TutorialScreens.h"

#include "adventure/InGameShopButton.h"
#include "kitchen/Drawer.h"
#include "kitchen/FoodGenerator.h"
#include "kitchen/GasCooker.h"
#include "orders/PlateManager.h"
#include "scenes/KitchenParts.h"
#include "scenes/UiFactory.h"
#include "tutorial/Tutorial.h"

#include <algorithm>
#include <string>

namespace fs {

namespace {
// Over the screens' canvas (the open shop), under the pause panel's.
constexpr int kTutorialCanvasOrder = 15;
// Wide and low, the text on the left and the two buttons stacked on the right.
constexpr Vector2 kCardSize{1100, 190};
// On the floor under the cooker, between the pantry and the bin: clear of the plates and
// their order labels, the shelves, the drawers, the pans with their bars and the shop
// button, which the stages talk about and point at.
constexpr Vector2 kKitchenCard{125, -440};
// Over the open shop: a lower card on the floor under the shop's panel, clear of its close
// button (closing the shop is the last step of the adventure tutorial).
constexpr Vector2 kShopCard{0, -466};
constexpr Vector2 kShopCardSize{1100, 144};

template <class T> T* Find(World& world, const std::string& name) {
    GameObject* o = world.Find(name, true);
    return o ? o->GetComponent<T>() : nullptr;
}

GameObject& BuildPanel(GameObject& canvas, Tutorial& tutorial, const std::string& name,
                       const std::string& key, Vector2 at, Vector2 size = kCardSize) {
    GameObject& card = ui::Card(canvas, name, at, size, 10);
    card.SetActive(false);
    ui::TextLabel(card, "Text", key, {-140, 0}, {720, size.y - 20}, 32);
    // The buttons' rows, 40 from the middle, come closer on a lower card.
    const float row = std::min(40.0f, size.y / 2 - 36);
    ui::Button(card, "Continue", "tut_continue", {385, row}, {250, 66},
               Delegate<>::Bind<&Tutorial::Continue>(&tutorial));
    ui::Button(card, "Skip", "tut_skip", {385, -row}, {250, 66},
               Delegate<>::Bind<&Tutorial::Skip>(&tutorial));
    return card;
}

// In the kitchen, above the foods; the fingertip is the object's origin, so moving the hand
// to a point puts the tip there and the hand below it.
GameObject& BuildHand(World& world) {
    GameObject* field = world.Find("PlayingField", true);
    GameObject& hand = world.CreateObject("TutorialHand", field);
    kitchen::Picture(hand, "Image", "Sprites/Tutorial/hand", {1.2f, 1.68f}, "UI", 10,
                     {0.06f, -0.82f});
    hand.SetActive(false);
    return hand;
}
} // namespace

void BuildTutorialScreens(World& world) {
    GameObject& obj = world.CreateObject("Tutorial");
    auto& tutorial = obj.AddComponent<Tutorial>();
    tutorial.others = Find<Drawer>(world, "Drawer_Others");
    tutorial.veggies = Find<Drawer>(world, "Drawer_Veggies");
    tutorial.generator = Find<FoodGenerator>(world, "Shelf_Cheese");
    tutorial.plateManager = Find<PlateManager>(world, "PlateManager");
    tutorial.cooker = Find<GasCooker>(world, "GasCooker");
    tutorial.ShopButton = Find<InGameShopButton>(world, "ShopButton");
    tutorial.Hand = BuildHand(world);
    // Stage 9 shows no card (the cheese flies to the plate).
    tutorial.regularWords = {"tut_plate",   "tut_pantry", "tut_pantry2",  "tut_pantry3",
                             "tut_pantry4", "tut_oven",   "tut_oven_pan", "tut_oven2",
                             "tut_ready",   "",           "tut_ending"};
    tutorial.adventureWords = {"tut_intro", "tut_pan", "tut_shop", "tut_shop_press", "tut_in_shop"};

    GameObject& canvas = ui::Canvas(world, "TutorialScreens", kTutorialCanvasOrder);
    tutorial.PanelShowPlate =
        BuildPanel(canvas, tutorial, "PanelShowPlate", "tut_plate", kKitchenCard);
    tutorial.PanelShowPantry =
        BuildPanel(canvas, tutorial, "PanelShowPantry", "tut_pantry", kKitchenCard);
    tutorial.PanelShowPantry2 =
        BuildPanel(canvas, tutorial, "PanelShowPantry2", "tut_pantry2", kKitchenCard);
    tutorial.PanelShowOven =
        BuildPanel(canvas, tutorial, "PanelShowOven", "tut_oven", kKitchenCard);
    tutorial.PanelShowOven2 =
        BuildPanel(canvas, tutorial, "PanelShowOven2", "tut_oven2", kKitchenCard);
    tutorial.PanelShowEnding =
        BuildPanel(canvas, tutorial, "PanelShowEnding", "tut_ending", kKitchenCard);
    tutorial.PanelIntro = BuildPanel(canvas, tutorial, "PanelIntro", "tut_intro", kKitchenCard);
    tutorial.PanelPan = BuildPanel(canvas, tutorial, "PanelPan", "tut_pan", kKitchenCard);
    tutorial.PanelShop = BuildPanel(canvas, tutorial, "PanelShop", "tut_shop", kKitchenCard);
    tutorial.PanelInShop =
        BuildPanel(canvas, tutorial, "PanelInShop", "tut_in_shop", kShopCard, kShopCardSize);
}

} // namespace fs
