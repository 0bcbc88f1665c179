#include "scenes/KitchenLayout.h"

#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/World.h"
#include "kitchen/Drawer.h"
#include "kitchen/DrawerGroup.h"
#include "kitchen/Food.h"
#include "kitchen/FoodGenerator.h"
#include "kitchen/GasCooker.h"
#include "kitchen/Pan.h"
#include "kitchen/Pantry.h"
#include "kitchen/Trash.h"
#include "orders/PlateManager.h"
#include "scenes/BoolPoseClip.h"
#include "scenes/CounterIcons.h"
#include "scenes/FieldWarmUp.h"
#include "scenes/KitchenParts.h"
#include "scenes/KitchenTemplates.h"
#include "scenes/OrderPictureLayout.h"
#include "scenes/RailWarningLayout.h"
#include "scenes/RefusalHints.h"
#include "scenes/SlidePoseClip.h"
#include "scenes/TriggerMotionClip.h"

#include <array>
#include <string>

// Pointer priority: where colliders overlap, the engine prefers the one whose own object
// draws on top. No collider object here carries a sprite of its own (pictures sit on
// children), so overlaps go to the later object in the hierarchy: a food in a pan (a
// child of the pan) wins over its pan, and foods off their shelves (children of the
// pantry, built last) win over plates, pans and the bin.

namespace fs {

namespace {

using namespace kitchen;
using Motion = TriggerMotionClip::Motion;

// Drawer by drawer, five spots each: vegetables (opened first), meat, the others
// (the cheese drawer the tutorial opens).
constexpr std::array<std::array<FoodKind, 5>, 3> kShelves{{
    {{{FoodID::TOMATO, "tomato", "Tomato", "food_tomato", false, 5.0f},
      {FoodID::POTATO, "potato", "Potato", "food_potato", true, 6.0f},
      {FoodID::MUSHROOM, "mushroom", "Mushroom", "food_mushroom", true, 4.0f},
      {FoodID::CABBAGE, "cabbage", "Cabbage", "food_cabbage", false, 5.0f},
      {FoodID::BREAD, "bread", "Bread", "food_bread", false, 5.0f}}},
    {{{FoodID::CHICKEN_LEG, "chicken_leg", "ChickenLeg", "food_chickenleg", true, 7.0f},
      {FoodID::CHICKEN_WING, "chicken_wing", "ChickenWing", "food_chickenwing", true, 6.0f},
      {FoodID::PORK, "pork", "Pork", "food_pork", true, 7.0f},
      {FoodID::BEEF, "beef", "Beef", "food_beef", true, 8.0f},
      {FoodID::SAUSAGES, "sausages", "Sausages", "food_sausages", true, 5.0f}}},
    {{{FoodID::MEATBALLS, "meatballs", "Meatballs", "food_meatballs", true, 6.0f},
      {FoodID::EGG, "egg", "Egg", "food_egg", true, 3.0f},
      {FoodID::CHEESE, "cheese", "Cheese", "food_cheese", true, 4.0f},
      {FoodID::FISH, "fish", "Fish", "food_fish", true, 5.0f},
      {FoodID::SHRIMP, "shrimp", "Shrimp", "food_shrimp", true, 4.0f}}},
}};
constexpr std::array<const char*, 3> kDrawerNames{"Veggies", "Meat", "Others"};
constexpr std::array<const char*, 3> kDrawerIcons{"potato", "chicken_leg", "cheese"};
constexpr std::array<Vector2, 5> kShelfSpots{
    {{-10.4f, 2.3f}, {-8.6f, 2.3f}, {-6.8f, 2.3f}, {-9.5f, 0.5f}, {-7.7f, 0.5f}}};

constexpr std::array<float, 4> kPanSlotsX{-2.7f, -0.5f, 1.7f, 3.9f};
constexpr float kPanSlotsY = -1.4f;
constexpr float kRailY = 4.3f;

void BuildBackground(GameObject& field) {
    GameObject& bg = Child(field, "Background");
    // The camera shows more than the 16:9 field on other window shapes (wider at the sides,
    // taller above and below): the kitchen goes on there in tiles of the field's size, so
    // an ultra-wide or a portrait window still sees wall and floor, never the clear colour.
    constexpr float kTileW = 26, kTileH = 14;
    for (int column = -1; column <= 1; ++column) {
        const float x = static_cast<float>(column) * kTileW;
        const std::string side = column == 0 ? "" : (column < 0 ? "Left" : "Right");
        Picture(bg, "Wall" + side, std::string(kArt) + "wall", {kTileW, kTileH}, "Background", 0,
                {x, 0});
        Picture(bg, "Counter" + side, std::string(kArt) + "counter", {kTileW, 5.6f}, "Background",
                1, {x, -4.2f});
        // Behind the field's own tiles and reaching under them, so no seam shows between.
        for (int row = 1; row <= 2; ++row) {
            const std::string n = side + std::to_string(row);
            const Vector2 size{kTileW, kTileH + 0.5f};
            Picture(bg, "WallAbove" + n, std::string(kArt) + "wall_plain", size, "Background", -1,
                    {x, static_cast<float>(row) * kTileH - 0.25f});
            // Over the counter's lower edge, whose soft last row would show as a line.
            Picture(bg, "Floor" + n, std::string(kArt) + "floor", size, "Background", 2,
                    {x, -7 - (static_cast<float>(row) - 0.5f) * kTileH + 0.25f});
        }
    }
}

void BuildRail(GameObject& field, GameObject& templates) {
    GameObject& obj = Child(field, "PlateManager");
    auto& pm = obj.AddComponent<PlateManager>();
    Picture(obj, "Rail", std::string(kArt) + "rail", {17, 0.6f}, "Kitchen", 3,
            {3.0f, kRailY - 0.4f});
    pm.plateFinalPos = Child(obj, "PlateFinalPos", {10.5f, kRailY});
    pm.plateDistRef = Child(obj, "PlateDistRef", {8.0f, kRailY});
    pm.plateStartPos = Child(obj, "PlateStartPos", {-4.5f, kRailY});
    pm.plateVanishPoint = Child(obj, "PlateVanishPoint", {10.5f, 8.0f});
    pm.platesContainer = Child(obj, "Plates");
    pm.plateTemplate = MakePlateTemplate(templates);

    GameObject& labels = Child(field, "RailLabels");
    pm.plateCounterText =
        Label(labels, "PlateCounter", {-1.7f, 6.15f}, 0.6f, TextAnchor::MiddleLeft);
    pm.plateCounterText->text = "0";
    pm.textPlateTimerLabel =
        Label(labels, "PlateTimer", {1.4f, 6.15f}, 0.6f, TextAnchor::MiddleLeft);
    BuildCounterIcons(labels, pm);
    BuildRailWarning(obj, labels, pm);
}

void BuildTrash(GameObject& field) {
    GameObject& bin = Child(field, "TrashBin", {9.8f, -3.3f});
    Collider(bin, {2.0f, 2.6f});
    auto& trash = bin.AddComponent<Trash>();
    Picture(bin, "Image", std::string(kArt) + "bin", {1.9f, 2.3f}, "Kitchen", 2);
    GameObject& lid =
        Picture(bin, "Lid", std::string(kArt) + "bin_lid", {2.1f, 0.45f}, "Kitchen", 3, {0, 1.2f})
            .gameObject();
    trash.foodPos = Child(bin, "FoodPos", {0, 0.7f});
    bin.AddComponent<Animator>().AddClip<TriggerMotionClip>("open", Ref<GameObject>(lid),
                                                            Motion::Wobble, 25.0f, 0.5f);

    GameObject& hand = Picture(field, "BurntHint", std::string(kArt) + "hand", {1.3f, 1.3f}, "UI",
                               0, {9.8f, -0.9f})
                           .gameObject();
    hand.SetActive(false);
    trash.hand = hand;
}

void BuildCooker(GameObject& field, GameObject& templates) {
    GameObject& obj = Child(field, "GasCooker");
    auto& cooker = obj.AddComponent<GasCooker>();
    Picture(obj, "Body", std::string(kArt) + "cooker", {10.6f, 4.0f}, "Kitchen", 0, {0.6f, -2.2f});
    for (std::size_t i = 0; i < kPanSlotsX.size(); ++i) {
        const Vector2 at{kPanSlotsX[i], kPanSlotsY};
        Picture(obj, "Burner_" + std::to_string(i), std::string(kArt) + "burner", {1.8f, 0.8f},
                "Kitchen", 1, {at.x, at.y - 0.2f});
        cooker.panSlot.emplace_back(Child(obj, "PanSlot_" + std::to_string(i), at));
    }
    cooker.regularPan = MakePanTemplate(templates, "Pan", std::string(kArt) + "pan");
    for (int level = 0; level < 4; ++level)
        cooker.adventurePans.emplace_back(
            MakePanTemplate(templates, "AdventurePan_" + std::to_string(level),
                            std::string(kArt) + "pan_speed" + std::to_string(level)));
}

void BuildPantry(GameObject& field, GameObject& templates) {
    GameObject& obj = Child(field, "Pantry");
    auto& pantry = obj.AddComponent<Pantry>();
    Picture(obj, "Cabinet", std::string(kArt) + "pantry", {6.6f, 9.6f}, "Kitchen", 0,
            {-8.6f, -0.9f});
    Picture(obj, "UpperShelf", std::string(kArt) + "shelf", {6.0f, 0.3f}, "Kitchen", 1,
            {-8.6f, 1.6f});
    Picture(obj, "LowerShelf", std::string(kArt) + "shelf", {6.0f, 0.3f}, "Kitchen", 1,
            {-8.6f, -0.2f});

    GameObject& groupObj = Child(obj, "Drawers");
    auto& group = groupObj.AddComponent<DrawerGroup>();
    for (std::size_t d = 0; d < kShelves.size(); ++d) {
        const std::string title = kDrawerNames[d];
        GameObject& drawerObj =
            Child(groupObj, "Drawer_" + title, {-8.6f, -2.0f - 1.4f * static_cast<float>(d)});
        Collider(drawerObj, {6.0f, 1.2f});
        auto& drawer = drawerObj.AddComponent<Drawer>();
        SpriteRenderer& front = Picture(drawerObj, "Front", std::string(kArt) + "drawer_closed",
                                        {6.0f, 1.2f}, "Kitchen", 2);
        GameObject& icon = Picture(drawerObj, "Icon", std::string(kFoodArt) + kDrawerIcons[d],
                                   {0.8f, 0.8f}, "Kitchen", 3, {2.2f, 0})
                               .gameObject();
        auto& drawerAnimator = drawerObj.AddComponent<Animator>();
        drawerAnimator.AddClip<BoolPoseClip>(
            "opened", Ref<GameObject>(front.gameObject()), 1.0f, Ref<SpriteRenderer>(front),
            std::string(kArt) + "drawer_closed", std::string(kArt) + "drawer_open");
        // The open drawer is pulled a little out towards the player, its label with it.
        constexpr Vector2 kPulled{0, -0.1f};
        drawerAnimator.AddClip<SlidePoseClip>("opened", Ref<GameObject>(front.gameObject()),
                                              kPulled);
        drawerAnimator.AddClip<SlidePoseClip>("opened", Ref<GameObject>(icon), kPulled);
        group.drawers.emplace_back(drawer);

        // A shelf starts (and makes its foods) the first time it is shown, so only the
        // first drawer's shelf is shown at the outset.
        GameObject& holder = Child(groupObj, "Holder_" + title);
        holder.SetActive(d == 0);
        group.foodHolder.emplace_back(holder);
        for (std::size_t s = 0; s < kShelfSpots.size(); ++s) {
            const FoodKind& kind = kShelves[d][s];
            GameObject& spot = Child(holder, std::string("Shelf_") + kind.title, kShelfSpots[s]);
            spot.AddComponent<FoodGenerator>().foodTemplate = MakeFoodTemplate(templates, kind);
        }
    }

    GameObject& label = Child(obj, "SelectedFood");
    pantry.selectedFoodCanvas = label;
    // Dark words on a light card: the label reads over the dark pantry and cooker too.
    SpriteRenderer& card =
        Picture(label, "Card", "Sprites/UI/food_label", {2.0f, 0.9f}, "UI", 3, {0, 1.0f});
    card.gameObject().SetActive(false);
    pantry.selectedFoodCard = card;
    pantry.selectedFoodText =
        Label(label, "Text", {0, 1.0f}, 0.42f, TextAnchor::MiddleCenter, {0.23f, 0.14f, 0.08f, 1});
    pantry.selectedFoodText->sortingOrder = 4;
}

} // namespace

void BuildKitchen(World& world, GameObject& playingField) {
    SortingLayers::Set({"Background", "Kitchen", "Plates", "Foods", "FlyingFoods", "UI"});
    // Templates never run themselves: they live under an inactive root.
    GameObject& templates = world.CreateObject("KitchenTemplates");
    templates.SetActive(false);

    // Order matters for overlapping colliders (see the top of this file).
    BuildBackground(playingField);
    BuildRail(playingField, templates);
    BuildTrash(playingField);
    BuildCooker(playingField, templates);
    BuildPantry(playingField, templates);
    BuildOrderPictures(templates);
    BuildRefusalHints(playingField);

    // Shown for the starts of the next frame, then hidden again before any update.
    playingField.SetActive(true);
    world.CreateObject("PlayingFieldWarmUp").AddComponent<FieldWarmUp>().field = playingField;
}

} // namespace fs
