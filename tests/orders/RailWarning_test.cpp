// Before an order meets a full rail and ends the game, the kitchen warns: for the countdown's
// last five seconds while the entry slot is taken, the next-order counter and the rail's
// entry turn to their danger look, with a tick at each whole second. A real game is left to
// fill its rail, as a player who serves nothing would.
#include "orders/RailWarning.h"
#include "support/KitchenHarness.h"

#include <cmath>

namespace fs {
namespace {

class RailWarningTest : public ::testing::Test, public testing::KitchenHarness {
public:
    RailWarningTest() {
        StartGame("classic");
        // Four more orders after the first, ten seconds apart: then the rail is full.
        EXPECT_GE(TickUntil([&] { return Rail().GetFilledSlots() == 5; }, 60 * 45), 0);
        EXPECT_FALSE(Rail().IsSlotEmpty(PlateManager::kEntrySlot));
    }
    RailWarning& Warning() { return *Object("PlateManager").GetComponent<RailWarning>(); }
    int Ticks() { return headless->headlessAudio().PlayCount("Sounds/rail_warning"); }
    bool SignShown() { return Object("RailFullSign").activeSelf(); }
    // The counter's group holds its card, then its icon.
    SpriteRenderer& Counter(std::size_t i) {
        return *Object("NextOrderCounter").child(i).GetComponent<SpriteRenderer>();
    }
    std::string Card() { return Counter(0).sprite; }
};

TEST_F(RailWarningTest, WarnsThroughTheLastFiveSecondsWithATickEachSecond) {
    ASSERT_GT(Rail().nextPlateTimer, 5.0f);
    DrawFrame();
    EXPECT_FALSE(SignShown());
    EXPECT_EQ(Card(), "Sprites/UI/hud_pill");

    std::vector<int> ticksAtSecond; // ticks heard by the time each whole second shows
    while (Rail().nextPlateTimer > 0) {
        const float before = Rail().nextPlateTimer;
        Tick();
        const float t = Rail().nextPlateTimer;
        if (t <= 0) break;
        ASSERT_EQ(Warning().Warning(), t < 5.0f) << "at " << t << " s";
        if (std::floor(before) != std::floor(t) && t < 5.0f) ticksAtSecond.push_back(Ticks());
    }
    // Below 5, 4, 3, 2 and 1: the start is the hurry-up's; each second after it, one tick.
    EXPECT_EQ(ticksAtSecond, (std::vector<int>{0, 1, 2, 3, 4}));

    // The order met the full rail: the game is over and the warning with it.
    EXPECT_EQ(log.Count("GAME OVER"), 1);
    EXPECT_FALSE(Warning().Warning());
    Tick(120);
    EXPECT_EQ(Ticks(), 4) << "no tick after the end";
}

TEST_F(RailWarningTest, ShowsOnTheCounterAndTheEntryAndPulsesWhileItLasts) {
    ASSERT_GE(TickUntil([&] { return Warning().Warning(); }, 60 * 10), 0);
    DrawFrame();
    EXPECT_TRUE(SignShown());
    EXPECT_EQ(Card(), "Sprites/UI/hud_pill_danger");
    EXPECT_EQ(Counter(1).sprite, "Sprites/UI/hud_warning") << "a shape, not the colour alone";
    EXPECT_FALSE(Object("RailFullTitle").GetComponent<TextMesh>()->text.empty());

    // A quarter of a pulse later the counter has swollen; the pulse comes back to rest.
    Tick(static_cast<int>(RailWarning::kPulseSeconds * 60 / 2));
    DrawFrame();
    const float swollen = Object("NextOrderCounter").transform.localScale.x;
    EXPECT_GT(swollen, 1.05f);
    Tick(static_cast<int>(RailWarning::kPulseSeconds * 60 / 2));
    DrawFrame();
    EXPECT_LT(Object("NextOrderCounter").transform.localScale.x, swollen);

    // Paused, the warning stands as it was.
    Game::gameplayPaused = true;
    const float clock = Warning().WarningClock();
    Tick(60);
    EXPECT_TRUE(Warning().Warning());
    EXPECT_EQ(Warning().WarningClock(), clock);
    Game::gameplayPaused = false;
}

TEST_F(RailWarningTest, AFreedEntryLiftsTheWarningAtOnce) {
    ASSERT_GE(TickUntil([&] { return Warning().Warning(); }, 60 * 10), 0);
    // The helper chef throws the front plate away: the plates behind move up a slot.
    Plates().front()->ForceRemove();
    EXPECT_GE(TickUntil([&] { return Rail().IsSlotEmpty(PlateManager::kEntrySlot); }, 5), 0);
    Tick();
    EXPECT_FALSE(Warning().Warning());
    DrawFrame();
    EXPECT_FALSE(SignShown());
    EXPECT_EQ(Card(), "Sprites/UI/hud_pill");
    EXPECT_EQ(Object("NextOrderCounter").transform.localScale.x, 1.0f);
}

} // namespace
} // namespace fs
