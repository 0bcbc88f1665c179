// One shop entry's own guards, on the real scene: what the shop's buttons never send (a
// slot filled behind the entry's back, a level or a price outside the tables) takes no
// money and makes no pan.
#include "adventure/Adventure.h"
#include "adventure/AdventureShop.h"
#include "adventure/ShopPan.h"
#include "kitchen/Pan.h"
#include "support/KitchenHarness.h"

namespace fs {
namespace {

class ShopPanTest : public ::testing::Test, public testing::KitchenHarness {
protected:
    void SetUp() override {
        StartGame("adventure");
        Adventure::AddToCredit(90000 - Adventure::credit);
    }
    ShopPan& Entry(int i) {
        AdventureShop& shop = *Object("AdventureShop").GetComponent<AdventureShop>();
        return *shop.shopPan.at(static_cast<std::size_t>(i));
    }
    static bool Shown(const Ref<UIButton>& b) { return b->gameObject().activeInHierarchy(); }
};

TEST_F(ShopPanTest, ABuyIntoASlotTheCookerFilledMeanwhileTakesNoMoney) {
    ShopPan& entry = Entry(1);
    entry.Setup(entry.shopPanel.get(), nullptr); // the entry still sees an empty slot
    Pan* there = GasCooker::instance->CreateAdventurePan(1, 2);
    ASSERT_NE(there, nullptr);

    entry.UpgradeOrBuyPan(); // an empty entry's confirmation buys
    Tick();
    EXPECT_EQ(Adventure::credit, 90000);
    EXPECT_EQ(PanIn(1), there);
    EXPECT_EQ(there->speedIndex, 2);
    EXPECT_EQ(GasCooker::instance->GetPansNumber(), 1);
}

struct OutOfTableCase {
    const char* name;
    bool buy; // BuyPan asked for price index `value` on an empty slot; else a pan of level `value`
    int value;
};

class ShopPanOutOfTable : public ::testing::WithParamInterface<OutOfTableCase>,
                          public ShopPanTest {};

TEST_P(ShopPanOutOfTable, OffersNothingAndTakesNothing) {
    const OutOfTableCase& c = GetParam();
    ShopPan& entry = Entry(0);
    if (c.buy) {
        entry.Setup(entry.shopPanel.get(), nullptr);
        entry.BuyPan(c.value);
        Tick();
        EXPECT_EQ(PanIn(0), nullptr);
    } else {
        Pan* pan = GasCooker::instance->CreateAdventurePan(0, 0);
        ASSERT_NE(pan, nullptr);
        pan->speedIndex = c.value; // a level no upgrade reaches
        entry.Setup(entry.shopPanel.get(), pan);
        EXPECT_FALSE(Shown(entry.upgradeButton)) << "no next price, no upgrade";
        EXPECT_FALSE(Shown(entry.buyButton));
        entry.PressUpgradeButton();
        entry.UpgradeOrBuyPan();
        EXPECT_EQ(pan->speedIndex, c.value);
    }
    EXPECT_EQ(Adventure::credit, 90000);
    EXPECT_FALSE(Object("BuyConfirmPanel").activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Cases, ShopPanOutOfTable,
                         ::testing::Values(OutOfTableCase{"LevelBelowZero", false, -1},
                                           OutOfTableCase{"LevelPastTheTop", false, 4},
                                           OutOfTableCase{"BuyIndexBelowZero", true, -1},
                                           OutOfTableCase{"BuyIndexPastTheTable", true, 4}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace fs
