#include "scenes/TutorialScreens.h"

#include "adventure/InGameShopButton.h"
#include "kitchen/Drawer.h"
#include "kitchen/FoodGenerator.h"
#include "kitchen/GasCooker.h"
#include "orders/PlateManager.h"
#include "scenes/KitchenParts.h"
#include "scenes/UiFactory.h"
#include "tutorial/Tutorial.h"

#include <string>

namespace fs {

namespace {
// Over the screens' canvas (the open shop), under the pause panel's.
constexpr int kTutorialCanvasOrder = 15;
constexpr Vector2 kCardSize{860, 280};
// On the wall between the rail and the cooker: clear of the plates, the pantry, the pans
// and the shop button, which the stages point at.
constexpr Vector2 kKitchenCard{300, 130};
// Over the open shop: below its entries, over its close button until the player reads on.
constexpr Vector2 kShopCard{0, -390};

template <class T> T* Find(World& world, const std::string& name) {
    GameObject* o = world.Find(name, true);
    return o ? o->GetComponent<T>() : nullptr;
}

GameObject& BuildPanel(GameObject& canvas, Tutorial& tutorial, const std::string& name,
                       const std::string& key, Vector2 at) {
    GameObject& card = ui::Panel(canvas, name, at, kCardSize, {1, 1, 1, 1}, "Sprites/UI/panel");
    card.SetActive(false);
    ui::TextLabel(card, "Text", key, {0, 45}, {800, 170}, 34);
    ui::Button(card, "Skip", "tut_skip", {-250, -92}, {260, 70},
               Delegate<>::Bind<&Tutorial::Skip>(&tutorial));
    ui::Button(card, "Continue", "tut_continue", {250, -92}, {260, 70},
               Delegate<>::Bind<&Tutorial::Continue>(&tutorial));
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
    tutorial.PanelInShop = BuildPanel(canvas, tutorial, "PanelInShop", "tut_in_shop", kShopCard);
}

} // namespace fs
