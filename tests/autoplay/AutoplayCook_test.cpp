/*
 * Checks the autoplay player's choice of its next move by handing it a made-up picture of the
 * kitchen and looking at the one gesture it returns. The fixture fills a KitchenView by hand with
 * drawers, a shelf, free pans and a bin; each test then adds orders and cooking food and asks
 * AutoplayCook for its next gesture. No gesture is carried out, so a test that needs the result of
 * one must change the view itself before asking again. Expected points are read back from the same
 * view, so the layout numbers can change without touching the assertions.
 */
#include "autoplay/AutoplayCook.h"

#include "engine/World.h"

#include <gtest/gtest.h>

namespace fs {
namespace {

using F = FoodID;

// A kitchen as the eyes would see it in a classic game: four free pans, the three
// drawers with the vegetables open, nothing on the rail yet.
class AutoplayCookTest : public ::testing::Test {
protected:
    AutoplayCookTest() {
        const std::vector<std::vector<F>> drawers{
            {F::TOMATO, F::POTATO, F::MUSHROOM, F::CABBAGE, F::BREAD},
            {F::CHICKEN_LEG, F::CHICKEN_WING, F::PORK, F::BEEF, F::SAUSAGES},
            {F::MEATBALLS, F::EGG, F::CHEESE, F::FISH, F::SHRIMP}};
        for (std::size_t d = 0; d < drawers.size(); ++d) {
            DrawerView v;
            v.position = {-8.6f, -2.0f - 1.4f * static_cast<float>(d), 0};
            v.open = d == 0;
            v.kinds = drawers[d];
            for (F id : drawers[d]) {
                const bool fries = id != F::TOMATO && id != F::CABBAGE && id != F::BREAD;
                // Entries are placed by food id, so Know can answer for a food in a closed drawer
                // too; the egg's cook time is half the others'.
                k.foods[static_cast<std::size_t>(id)] = {static_cast<int>(d), fries,
                                                         id == F::EGG ? 3.0f : 6.0f};
            }
            k.drawers.push_back(v);
        }
        // Must come after the loop: it reads the drawers' kinds and what is known of each food.
        ShowShelf(0);
        for (std::size_t i = 0; i < k.pans.size(); ++i) {
            k.pans[i].exists = true;
            k.pans[i].position = {-2.7f + 2.2f * static_cast<float>(i), -1.4f, 0};
        }
        k.hasBin = true;
        k.binPosition = {9.8f, -3.3f, 0};
    }

    // Keeps the open flags and the shelf in step: one drawer is open and the shelf holds just its
    // foods, in drawer order, so a shelf index equals the index in that drawer's list.
    void ShowShelf(std::size_t drawer) {
        k.shelf.clear();
        for (std::size_t d = 0; d < k.drawers.size(); ++d)
            k.drawers[d].open = d == drawer;
        const auto& kinds = k.drawers[drawer].kinds;
        for (std::size_t s = 0; s < kinds.size(); ++s)
            k.shelf.push_back({{},
                               kinds[s],
                               k.Know(kinds[s]).needsFrying,
                               {-10.4f + 1.8f * static_cast<float>(s % 3), 2.3f, 0}});
    }
    // The reference points into k.plates, and adding another plate may move the elements; tests
    // with several plates therefore go through k.plates[i] afterwards.
    PlateView& AddPlate(std::int32_t slot, std::vector<F> missing) {
        PlateView p;
        p.slot = slot;
        p.position = {10.5f - 2.5f * static_cast<float>(slot), 4.3f, 0};
        p.missing = std::move(missing);
        k.plates.push_back(p);
        return k.plates.back();
    }
    // Overwrites a pan already in the view, so the returned reference stays good while other pans
    // are filled.
    PanView& Cook(std::size_t pan, F kind, FoodState state, float progress) {
        PanView& p = k.pans[pan];
        p.kind = kind;
        p.state = state;
        p.progress = progress;
        p.cookTime = k.Know(kind).cookTime;
        p.foodPosition = p.position + Vector3{0, 0.05f, 0};
        p.food = world_.CreateObject("Food"); // any live object: the pan is taken
        return p;
    }
    // Each call asks a newly made AutoplayCook, so the answer cannot lean on anything an earlier
    // call left in that object.
    std::optional<Gesture> Next() const { return AutoplayCook().Next(k); }
    static Vector3 From(const Gesture& g) { return g.from.world; }
    static Vector3 To(const Gesture& g) { return g.to.world; }

    // Declared before k so that it is destroyed after it: the view refers to objects this world
    // created.
    World world_;
    KitchenView k;
};

// Three pans are free and the wanted potato is on the open shelf, so frying was possible and the
// bin still has to win.
TEST_F(AutoplayCookTest, BurntFoodGoesToTheBinBeforeNewFoodGoesIn) {
    AddPlate(0, {F::POTATO});
    const PanView& burnt = Cook(2, F::PORK, FoodState::BURNT, 1.0f);
    const auto g = Next();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->kind, Gesture::Kind::Drag);
    EXPECT_EQ(From(*g), burnt.foodPosition);
    EXPECT_EQ(To(*g), k.binPosition);
}

TEST_F(AutoplayCookTest, ReadyFoodGoesToTheFrontmostPlateThatWantsIt) {
    AddPlate(0, {F::BEEF});
    AddPlate(2, {F::BEEF, F::TOMATO});
    k.plates[0].object = world_.CreateObject("Front");
    k.plates[1].object = world_.CreateObject("Back");
    // Every pan busy, so nothing is to be fried first.
    Cook(0, F::EGG, FoodState::COOKING, 0.1f);
    Cook(1, F::EGG, FoodState::COOKING, 0.1f);
    const PanView& beef = Cook(2, F::BEEF, FoodState::COOKED_READY, 0.55f);
    Cook(3, F::EGG, FoodState::COOKING, 0.1f);
    const auto g = Next();
    ASSERT_TRUE(g);
    EXPECT_EQ(From(*g), beef.foodPosition);
    EXPECT_EQ(g->to.kind, PointerTarget::Kind::Object); // it follows the plate along the rail
    EXPECT_EQ(g->to.object.get(), k.plates[0].object.get());
}

// The front order's potato could go straight into one of three free pans, but beef at 0.9 is close
// to burning and goes first, even though its plate is further back.
TEST_F(AutoplayCookTest, FoodAboutToBurnIsServedBeforeAFreePanIsFilled) {
    AddPlate(0, {F::POTATO});
    AddPlate(1, {F::BEEF});
    const PanView& beef = Cook(3, F::BEEF, FoodState::COOKED_READY, 0.9f);
    const auto g = Next();
    ASSERT_TRUE(g);
    EXPECT_EQ(From(*g), beef.foodPosition);
}

TEST_F(AutoplayCookTest, AFreePanGetsWhatAnOrderNeedsOpeningItsDrawerFirst) {
    AddPlate(0, {F::CHEESE});
    auto g = Next();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->kind, Gesture::Kind::Tap);
    EXPECT_EQ(From(*g), k.drawers[2].position);

    // Nothing acts on the tap, so the test opens the drawer itself; cheese is third in it, hence
    // shelf[2] below.
    ShowShelf(2); // the hand opened it
    g = Next();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->kind, Gesture::Kind::Drag);
    const ShelfFoodView& cheese = k.shelf[2];
    ASSERT_EQ(cheese.kind, F::CHEESE);
    EXPECT_EQ(From(*g), cheese.position);
    EXPECT_EQ(To(*g), k.pans[0].position); // the free pan nearest the shelf
}

TEST_F(AutoplayCookTest, TheOpenDrawerIsUsedBeforeSwitching) {
    // The front order needs meat, the next one a potato from the drawer already open.
    AddPlate(0, {F::BEEF});
    AddPlate(1, {F::POTATO});
    const auto g = Next();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->kind, Gesture::Kind::Drag);
    EXPECT_EQ(From(*g), k.shelf[1].position);
}

TEST_F(AutoplayCookTest, FoodThatNeedsNoFryingGoesFromTheShelfToItsPlate) {
    PlateView& plate = AddPlate(0, {F::CABBAGE});
    plate.object = world_.CreateObject("Plate");
    const auto g = Next();
    ASSERT_TRUE(g);
    EXPECT_EQ(From(*g), k.shelf[3].position);
    EXPECT_EQ(g->to.object.get(), plate.object.get());
}

// Under pressure a food may leave its pan from 80 % cooked on, unless it would turn ready
// in the hand (it could then be picked up again and jump back).
struct EarlyServeCase {
    const char* name;
    F kind;
    float progress;
    bool served;
    friend void PrintTo(const EarlyServeCase& c, std::ostream* os) { *os << c.name; }
};

class AutoplayCookEarlyServe : public AutoplayCookTest,
                               public ::testing::WithParamInterface<EarlyServeCase> {};

// Four waiting plates and no free pan make the pressure. No plate wants the sausages, so the food
// in the last pan is the only one that could be served.
TEST_P(AutoplayCookEarlyServe, ServesEarlyOnlyWhenItStaysUnreadyInTheHand) {
    const EarlyServeCase& c = GetParam();
    for (std::int32_t slot = 0; slot < 4; ++slot)
        AddPlate(slot, {c.kind == F::EGG ? F::EGG : F::BEEF});
    for (std::size_t pan = 0; pan < 3; ++pan)
        Cook(pan, F::SAUSAGES, FoodState::COOKING, 0.1f);
    const PanView& food = Cook(3, c.kind, FoodState::COOKING, c.progress);
    const auto g = Next();
    // No gesture, a tap, or a drag from elsewhere all count as not served.
    const bool served = g && g->kind == Gesture::Kind::Drag && From(*g) == food.foodPosition;
    EXPECT_EQ(served, c.served);
}

// Food is ready at progress 0.5, so 0.42 is 84 % cooked and 0.35 is 70 %. The egg at 0.45 is 90 %
// cooked, past the limit, yet is refused because it cooks faster and would turn ready on the way.
INSTANTIATE_TEST_SUITE_P(Cases, AutoplayCookEarlyServe,
                         ::testing::Values(EarlyServeCase{"beef_at_84", F::BEEF, 0.42f, true},
                                           EarlyServeCase{"beef_at_70", F::BEEF, 0.35f, false},
                                           EarlyServeCase{"egg_nearly_ready", F::EGG, 0.45f,
                                                          false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(AutoplayCookTest, WithoutPansOnlyShelfFoodIsServed) {
    for (PanView& p : k.pans)
        p = PanView{};
    AddPlate(0, {F::BEEF});
    EXPECT_FALSE(Next()); // nothing to fry it in, and no drawer to open for it

    // The beef order in front still cannot be met; it must not hold up the tomato behind it, which
    // needs no pan.
    AddPlate(1, {F::TOMATO});
    const auto g = Next();
    ASSERT_TRUE(g);
    EXPECT_EQ(From(*g), k.shelf[0].position);
}

// A tomato order with the tomato on the open shelf would otherwise be served at once, so only the
// pause can explain an empty answer.
TEST_F(AutoplayCookTest, NothingIsDoneWhileTheGameIsPaused) {
    AddPlate(0, {F::TOMATO});
    k.paused = true;
    EXPECT_FALSE(Next());
}

} // namespace
} // namespace fs
