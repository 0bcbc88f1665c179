/*
 * Checks which single gesture the shopper picks for a given picture of the kitchen, with no engine
 * or game running. Each case starts from the same adventure kitchen, changes it through its own
 * function, and a new shopper is then asked once for its next step. Buttons offered together stand
 * at different x values, so the tapped x tells which one was chosen. A separate test asks the
 * brain whether a break may be taken while the shop is open.
 */
#include "autoplay/AutoplayShopper.h"

#include "autoplay/AutoplayBrain.h"

#include <gtest/gtest.h>

#include <functional>

namespace fs {
namespace {

// The canvas is left empty and y is 0, since the checks tell buttons apart by x alone.
ButtonView At(const char* name, float x) {
    return ButtonView{name, {}, {x, 0}};
}

struct ShopperCase {
    const char* name;
    std::function<void(KitchenView&)> scene;
    const char* gesture; // "" for none
    float pressedX = 0;  // where the tap goes
};

class AutoplayShopperChoice : public ::testing::TestWithParam<ShopperCase> {};

// An adventure kitchen with an empty cooker and the shop button in reach, as the eyes see it.
TEST_P(AutoplayShopperChoice, PicksTheNextStepOfAShopVisit) {
    KitchenView k;
    k.adventure = true;
    k.shop.shopButton = At("ShopButton", -470);
    // Runs after the defaults, so a case can overrule them, as NotInClassic does with adventure.
    GetParam().scene(k);
    const std::optional<Gesture> g = AutoplayShopper().Next(k);
    ASSERT_EQ(g ? g->what : "", GetParam().gesture);
    if (!g) return;
    EXPECT_EQ(g->kind, Gesture::Kind::Tap);
    EXPECT_EQ(g->from.kind, PointerTarget::Kind::Canvas);
    EXPECT_EQ(g->from.canvasPoint.x, GetParam().pressedX);
}

// Fills the pans in order: a negative level marks a place without a pan, so {0, 0, -1, -1} is two
// pans at level 0 and two free places. The list must not be longer than pans.
void Pans(KitchenView& k, std::initializer_list<int> levels) {
    std::size_t i = 0;
    for (int level : levels) {
        k.pans[i].exists = level >= 0;
        k.pans[i++].speedIndex = level;
    }
}

// Sets both flags, because a pause without an open shop must give no gesture (NotWhilePaused). The
// buttons are replaced whole, so a case that needs others sets them after this call.
void OpenShop(KitchenView& k) {
    k.paused = true;
    k.shop.open = true;
    k.shop.buttons = {At("CloseShop", 0)};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AutoplayShopperChoice,
    ::testing::Values(ShopperCase{"ShortOfAPan", [](KitchenView& k) { k.credit = 9999; }, ""},
                      ShopperCase{"APanPaid", [](KitchenView& k) { k.credit = 10000; },
                                  "open the shop", -470},
                      ShopperCase{"NotInClassic",
                                  [](KitchenView& k) {
                                      k.adventure = false;
                                      k.credit = 90000;
                                  },
                                  ""},
                      ShopperCase{"NotWhilePaused",
                                  [](KitchenView& k) {
                                      k.credit = 90000;
                                      k.paused = true;
                                  },
                                  ""},
                      ShopperCase{"ShortOfTheNextLevel",
                                  [](KitchenView& k) {
                                      // Only the first pan is below level 3, so its step up from
                                      // level 1 sets the price: 14999 is one short, 15000 is
                                      // enough.
                                      Pans(k, {1, 3, 3, 3});
                                      k.credit = 14999;
                                  },
                                  ""},
                      ShopperCase{"TheNextLevelPaid",
                                  [](KitchenView& k) {
                                      Pans(k, {1, 3, 3, 3});
                                      k.credit = 15000;
                                  },
                                  "open the shop", -470},
                      ShopperCase{"AllAtTheTop",
                                  [](KitchenView& k) {
                                      Pans(k, {3, 3, 3, 3});
                                      k.credit = 900000;
                                  },
                                  ""},
                      ShopperCase{"BuysBeforeItUpgrades",
                                  [](KitchenView& k) {
                                      OpenShop(k);
                                      Pans(k, {0, 0, -1, -1});
                                      k.shop.upgrade[0] = At("Upgrade", 10);
                                      k.shop.buy[2] = At("Buy", 30);
                                  },
                                  "buy a pan", 30},
                      ShopperCase{"UpgradesTheSlowestPan",
                                  [](KitchenView& k) {
                                      OpenShop(k);
                                      // Pan 1 is at level 0, the lowest, so the tap belongs at 20
                                      // and not on the first button offered, at 10.
                                      Pans(k, {2, 0, 1, 3});
                                      k.shop.upgrade[0] = At("Upgrade", 10);
                                      k.shop.upgrade[1] = At("Upgrade", 20);
                                      k.shop.upgrade[2] = At("Upgrade", 30);
                                  },
                                  "upgrade a pan", 20},
                      ShopperCase{"ConfirmsItsChoice",
                                  [](KitchenView& k) {
                                      OpenShop(k);
                                      k.shop.confirming = true;
                                      k.shop.buttons = {At("ConfirmBuy", 40), At("CancelBuy", 50)};
                                  },
                                  "confirm purchase", 40},
                      ShopperCase{"ClosesWhenNothingIsLeftToPay",
                                  [](KitchenView& k) { OpenShop(k); }, "close the shop", 0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(AutoplayShopVisit, NoBreakIsTakenWhileTheShopHoldsTheGame) {
    AutoplayView view;
    view.screen = AutoplayScreen::Kitchen;
    view.buttons = {At("PauseButton", 900)};
    view.kitchen.adventure = true;
    // The same view must allow a break first, or the refusal below could have a cause other than
    // the shop.
    EXPECT_TRUE(AutoplayBrain::TakeBreak(view));
    view.kitchen.paused = true;
    view.kitchen.shop.open = true;
    EXPECT_FALSE(AutoplayBrain::TakeBreak(view)) << "the pause button lies under the shop";
}

} // namespace
} // namespace fs
