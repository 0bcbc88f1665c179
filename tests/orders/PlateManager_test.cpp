/*
 * Checks the rail that brings orders: how long until the next one, how many foods it asks for, how
 * plates pass from slot to slot, and how a full rail ends the game. The fixture starts a classic
 * game, so a test begins with an order already on the rail, and then overwrites the rail's
 * counters, slots and countdown directly. Tests of one rule call NewOrder and read what it leaves
 * behind; tests of play run ticks and watch the countdown, the labels and the log. Mode, credit
 * and tutorial are static state shared with the game, so they are set before the order that
 * depends on them.
 */
#include "adventure/Adventure.h"
#include "engine/Engine.h"
#include "engine/headless/HeadlessBackend.h"
#include "game/EndGameUI.h"
#include "game/Game.h"
#include "game/GameStats.h"
#include "orders/Plate.h"
#include "support/KitchenHarness.h"

namespace fs {
namespace {

// Classic has no flag of its own: it is what holds when neither the adventure nor the relaxed flag
// is set.
enum class Mode { Classic, Relaxed, Adventure };

class PlateManagerTest : public testing::KitchenFixture {
public:
    // The game is always started as classic; SetMode later changes just the two flags the rules
    // read, not the scene that was started.
    PlateManagerTest() { StartGame("classic"); }
    // Writes both flags on each call, so two modes can never be on together and Classic clears
    // whatever was set before.
    void SetMode(Mode m) {
        Adventure::isEnabled = m == Mode::Adventure;
        Relaxed::IsEnabled = m == Mode::Relaxed;
    }
    // A fresh plate filled as the rail fills a new order.
    Plate& NewOrder() {
        // The plate is made by hand rather than by the countdown, so a test can set the counters
        // first and get its order at once. Filling it also leaves the wait for the following order
        // in nextPlateTimer, which ArrivalInterval reads.
        Plate& plate = NewPlate({0, 0, 0});
        Rail().CreateFoodsForNewPlate(&plate);
        return plate;
    }
};

// ShortestIntervals uses this type too, but never reads interval; its rows put 0 there.
struct IntervalCase {
    const char* name;
    Mode mode;
    int served;
    float interval;
};

// PlateManagerTest is already a gtest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class ArrivalInterval : public PlateManagerTest,
                        public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(ArrivalInterval, ShrinksWithThePlatesServedAndNeverStopsTheOrders) {
    SetMode(GetParam().mode);
    // Must come before NewOrder, because the interval is worked out from this count while the
    // order is made. The rows fit 10 - 0.035 per plate for classic, 18 - 0.06 for relaxed and 13 -
    // 0.05 for adventure, which stops falling at 5. Classic with 285 served gives 10 - 9.975 =
    // 0.025; with 286 it would be -0.01, so one tick is expected.
    Rail().completedPlatesCount = GetParam().served;
    NewOrder();
    EXPECT_NEAR(Rail().nextPlateTimer, GetParam().interval, 1e-5f);
}

// About 0.0167 s, shorter than the smallest positive interval in the table, 0.025 s, so the rows
// at the limit cannot be mistaken for a formula's result.
constexpr float kOneTick = 1.0f / 60.0f;

// Classic and relaxed keep every positive interval their formulas give, however short; where
// a formula gives zero or less (from 286 and 300 plates) the next order is one tick away,
// since a zero interval would stop the countdown for good.
INSTANTIATE_TEST_SUITE_P(Table, ArrivalInterval,
                         ::testing::Values(IntervalCase{"Classic0", Mode::Classic, 0, 10.0f},
                                           IntervalCase{"Classic1", Mode::Classic, 1, 9.965f},
                                           IntervalCase{"Classic10", Mode::Classic, 10, 9.65f},
                                           IntervalCase{"Classic50", Mode::Classic, 50, 8.25f},
                                           IntervalCase{"Classic160", Mode::Classic, 160, 4.4f},
                                           IntervalCase{"Classic200", Mode::Classic, 200, 3.0f},
                                           IntervalCase{"Classic250", Mode::Classic, 250, 1.25f},
                                           IntervalCase{"Classic258", Mode::Classic, 258, 0.97f},
                                           IntervalCase{"Classic285", Mode::Classic, 285, 0.025f},
                                           IntervalCase{"Classic286", Mode::Classic, 286, kOneTick},
                                           IntervalCase{"Classic400", Mode::Classic, 400, kOneTick},
                                           IntervalCase{"Relaxed0", Mode::Relaxed, 0, 18.0f},
                                           IntervalCase{"Relaxed1", Mode::Relaxed, 1, 17.94f},
                                           IntervalCase{"Relaxed20", Mode::Relaxed, 20, 16.8f},
                                           IntervalCase{"Relaxed200", Mode::Relaxed, 200, 6.0f},
                                           IntervalCase{"Relaxed280", Mode::Relaxed, 280, 1.2f},
                                           IntervalCase{"Relaxed285", Mode::Relaxed, 285, 0.9f},
                                           IntervalCase{"Relaxed299", Mode::Relaxed, 299, 0.06f},
                                           IntervalCase{"Relaxed300", Mode::Relaxed, 300, kOneTick},
                                           IntervalCase{"Relaxed400", Mode::Relaxed, 400, kOneTick},
                                           IntervalCase{"Adventure0", Mode::Adventure, 0, 13.0f},
                                           IntervalCase{"Adventure1", Mode::Adventure, 1, 12.95f},
                                           IntervalCase{"Adventure100", Mode::Adventure, 100, 8.0f},
                                           IntervalCase{"Adventure160", Mode::Adventure, 160, 5.0f},
                                           IntervalCase{"Adventure285", Mode::Adventure, 285, 5.0f},
                                           IntervalCase{"Adventure286", Mode::Adventure, 286, 5.0f},
                                           IntervalCase{"Adventure400", Mode::Adventure, 400,
                                                        5.0f}),
                         [](const auto& row) { return std::string(row.param.name); });

class ShortestIntervals : public PlateManagerTest,
                          public ::testing::WithParamInterface<IntervalCase> {};

// The shortest intervals still run down: the next order finds the back slot taken and the
// game is over within a few ticks.
TEST_P(ShortestIntervals, StillBringTheNextOrderAndEndTheGame) {
    // The mode is set before the rail is emptied, so the order that then arrives is already timed
    // by that mode's formula.
    SetMode(GetParam().mode);
    // Removes the order the fixture's game began with. The served count is written after this, so
    // that a reset during the clearing cannot undo it.
    Rail().ClearAllPlates();
    Rail().completedPlatesCount = GetParam().served; // the empty rail orders at once
    // TickUntil gives a negative number when its ticks run out. Five are enough: the longest wait
    // here, 0.025 s, is one and a half ticks, so the countdown is through in two.
    ASSERT_GE(TickUntil([&] { return log.Contains("GAME OVER"); }, 5), 0);
    EXPECT_EQ(log.Count("GAME OVER"), 1);
    EXPECT_EQ(Rail().spawnedPlatesCount, 1) << "the first order holds the back slot";
    // Zero is the stopped state: no further order is counted down after the game over.
    EXPECT_EQ(Rail().nextPlateTimer, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Counts, ShortestIntervals,
                         ::testing::Values(IntervalCase{"Classic285", Mode::Classic, 285, 0},
                                           IntervalCase{"Classic286", Mode::Classic, 286, 0},
                                           IntervalCase{"Relaxed300", Mode::Relaxed, 300, 0}),
                         [](const auto& row) { return std::string(row.param.name); });

// served drives the classic and relaxed sizes, totalCredit the adventure ones, and spawned singles
// out the second plate, the one made when the count stands at 1. expected is a plain function
// pointer, so the lambdas in the table must not capture anything.
struct SizeCase {
    const char* name;
    Mode mode;
    int served;
    int spawned;
    std::int32_t totalCredit;
    // The order size from the first draw a (0-99) of the two made for every order.
    int (*expected)(int a);
};

class OrderSize : public PlateManagerTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(OrderSize, FollowsTheModeTheProgressAndTheFirstDraw) {
    const auto& c = GetParam();
    SetMode(c.mode);
    // Sixty seeds spread the first draw over the branches of a rule. Counters and credit are
    // written again for each seed, so nothing one order changes carries over to the next.
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        Rail().completedPlatesCount = c.served;
        Rail().spawnedPlatesCount = c.spawned;
        Adventure::totalCredit = c.totalCredit;
        Random::Seed(seed);
        // Looks ahead at the draw the order will make. Seeding again with the same number rewinds
        // the generator, so the order's first Range(0, 100) yields this same a; a new draw placed
        // before it in the rail's code would break the match.
        const int a = Random::Range(0, 100);
        Random::Seed(seed);
        Plate& plate = NewOrder();
        EXPECT_EQ(static_cast<int>(plate.requiredFoods.size()), c.expected(a))
            << "seed " << seed << ", a " << a;
        // Removes the plate before the next seed, so sixty of them do not pile up in the world.
        world().Destroy(plate.gameObject());
    }
}

// Rows sit on the edges of the bands: 20 and 21 served, 24999 and 25000 credit. The second plate
// has one food even with 90000 credit. In ClassicElevenToTwenty a low draw gives the larger order:
// 39 means three foods, 40 means two. In AdventureRich a draw of 2 gives one food, 3 to 9 give
// two, and 10 or more give three.
INSTANTIATE_TEST_SUITE_P(
    Rules, OrderSize,
    ::testing::Values(
        SizeCase{"ClassicSecondPlate", Mode::Classic, 0, 1, 0, [](int) { return 1; }},
        SizeCase{"ClassicUpToFive", Mode::Classic, 5, 2, 0, [](int a) { return a < 40 ? 1 : 2; }},
        SizeCase{"ClassicSixToTen", Mode::Classic, 8, 9, 0, [](int) { return 3; }},
        SizeCase{"ClassicElevenToTwenty", Mode::Classic, 20, 21, 0,
                 [](int a) { return a < 40 ? 3 : 2; }},
        SizeCase{"ClassicFromTwentyOne", Mode::Classic, 21, 22, 0, [](int) { return 3; }},
        SizeCase{"RelaxedLikeClassic", Mode::Relaxed, 11, 12, 0,
                 [](int a) { return a < 40 ? 3 : 2; }},
        SizeCase{"AdventureSecondPlate", Mode::Adventure, 0, 1, 90000, [](int) { return 1; }},
        SizeCase{"AdventureBelowAPan", Mode::Adventure, 3, 4, 9999, [](int) { return 1; }},
        SizeCase{"AdventureBelowTwoUpgrades", Mode::Adventure, 3, 4, 24999,
                 [](int a) { return a < 10 ? 1 : 2; }},
        SizeCase{"AdventureRich", Mode::Adventure, 3, 4, 25000,
                 [](int a) { return a < 3    ? 1
                                    : a < 10 ? 2
                                             : 3; }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(PlateManagerTest, DuringTheTutorialEveryOrderIsCheeseAndTomato) {
    Tutorial::isOn = true;
    // A spawned count of 1 would mean a single food in a classic game, so this also shows that the
    // tutorial overrules the size rule.
    for (int spawned : {0, 1, 7}) {
        Rail().spawnedPlatesCount = spawned;
        EXPECT_EQ(NewOrder().requiredFoods, (std::vector<FoodID>{FoodID::CHEESE, FoodID::TOMATO}));
    }
    // The flag is static and would outlast this test's orders. The loop uses EXPECT, which does
    // not return on failure, so this line is still reached.
    Tutorial::isOn = false;
}

// "Ahead" is the slot with the next lower number, since slot 0 is the front. For slot 0 there is
// none, and the two ahead values are not read.
struct ShiftCase {
    const char* name;
    int slot;
    bool here, ahead; // filled before
    bool hereAfter, aheadAfter;
};

class ShiftSlot : public PlateManagerTest, public ::testing::WithParamInterface<ShiftCase> {};

TEST_P(ShiftSlot, PassesTheMarkOnlyToAFreeSlotAhead) {
    const auto& c = GetParam();
    // The game started by the fixture has already put an order on the rail, so the marks are wiped
    // before the case sets its own.
    for (auto& s : Rail().slots)
        s.filled = false;
    Rail().slots[static_cast<std::size_t>(c.slot)].filled = c.here;
    // Slot 0 is left out because 0 - 1 cast to size_t would index far outside the slots.
    if (c.slot > 0) Rail().slots[static_cast<std::size_t>(c.slot - 1)].filled = c.ahead;
    Rail().ShiftSlotState(c.slot);
    EXPECT_EQ(!Rail().IsSlotEmpty(c.slot), c.hereAfter);
    if (c.slot > 0) {
        EXPECT_EQ(!Rail().IsSlotEmpty(c.slot - 1), c.aheadAfter);
    }
}

// Moves starts with slot 3 filled and slot 2 free, and ends the other way round. AheadTaken keeps
// both marks, so two plates never share one, and FrontSlot keeps its mark because there is nowhere
// to pass it.
INSTANTIATE_TEST_SUITE_P(Cases, ShiftSlot,
                         ::testing::Values(ShiftCase{"Moves", 3, true, false, false, true},
                                           ShiftCase{"FrontSlot", 0, true, false, true, false},
                                           ShiftCase{"EmptySlot", 2, false, false, false, false},
                                           ShiftCase{"AheadTaken", 4, true, true, true, true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(PlateManagerTest, TheSlotsLieOnTheRailFromTheFrontBackwards) {
    // Points from a slot to the one ahead of it, towards the front. Slot 4 lies four steps behind
    // slot 0, so the start position, six steps behind, is two steps beyond the back slot.
    const Vector3 step = Rail().GetSlotPosition(0) - Rail().GetSlotPosition(1);
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(Rail().GetSlotPosition(i - 1) - Rail().GetSlotPosition(i), step);
    EXPECT_EQ(Rail().GetSlotPosition(0), Rail().plateFinalPos->transform.position());
    EXPECT_EQ(Rail().plateStartPos->transform.position(), Rail().GetSlotPosition(0) - step * 6);
}

TEST_F(PlateManagerTest, TheHurryUpPlaysOnlyForAFullRailCrossingFiveSeconds) {
    // The play count adds up over the whole test, so the last check expects it to stay at 1, not
    // to return to 0.
    auto hurry = [&] { return headless->headlessAudio().PlayCount("Sounds/hurry_up"); };
    for (auto& s : Rail().slots)
        s.filled = true;
    Rail().nextPlateTimer = 4.9f; // an interval that starts below five seconds
    Tick(10);
    EXPECT_EQ(hurry(), 0);
    // Ten ticks take about 0.17 s, so the countdown goes from 5.01 to about 4.84 and passes five
    // once.
    Rail().nextPlateTimer = 5.01f;
    Tick(10);
    EXPECT_EQ(hurry(), 1);
    Rail().slots[2].filled = false;
    Rail().nextPlateTimer = 5.01f;
    Tick(10);
    EXPECT_EQ(hurry(), 1) << "not with a free slot";
}

TEST_F(PlateManagerTest, WhilePausedTheCountdownAndItsLabelFreeze) {
    // Lets the label catch up with the countdown before the two are compared. The cast drops the
    // fraction, so 9.98 reads as 9.
    Tick();
    auto& label = Object("PlateTimer").GetComponent<TextMesh>()->text;
    const float t = Rail().nextPlateTimer;
    EXPECT_EQ(label, std::to_string(static_cast<int>(t)));
    Game::gameplayPaused = true;
    // The label is held by reference, so this changes the text on the component itself. A marker
    // is used because a rewrite of the unchanged number would otherwise go unnoticed.
    label = "frozen";
    Tick(120);
    EXPECT_EQ(Rail().nextPlateTimer, t);
    EXPECT_EQ(label, "frozen");
    Game::gameplayPaused = false;
    Tick();
    EXPECT_LT(Rail().nextPlateTimer, t);
}

// The label is written only when its text would change: it must still show every whole
// second of the countdown, and put right a text written over it meanwhile.
TEST_F(PlateManagerTest, TheTimerLabelShowsEveryWholeSecondOfTheCountdown) {
    auto& label = Object("PlateTimer").GetComponent<TextMesh>()->text;
    Rail().nextPlateTimer = 3.5f;
    std::vector<std::string> shown;
    // 180 ticks bring 3.5 down to about 0.5, so the label has reached 0 while no new order has yet
    // started the countdown again. The 0.2 limit guards that same margin.
    for (int i = 0; i < 60 * 3 && Rail().nextPlateTimer > 0.2f; ++i) {
        Tick();
        // Keeps a text just when it differs from the last one, which turns 180 readings into the
        // sequence of changes.
        if (shown.empty() || shown.back() != label) shown.push_back(label);
        EXPECT_EQ(label, std::to_string(static_cast<int>(Rail().nextPlateTimer)));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "0"}));
    label = "stale";
    Tick();
    EXPECT_EQ(label, "0");
}

TEST_F(PlateManagerTest, ClearingTheRailResetsItForTheNextGame) {
    // With nothing served the interval is 10 s, so eleven seconds bring the second order but not a
    // third.
    Tick(60 * 11); // a second order
    // Given a value other than zero so that the reset below can be seen.
    Rail().completedPlatesCount = 3;
    ASSERT_EQ(Plates().size(), 2u);
    Game::GoToMenu();
    EXPECT_EQ(log.Count("Destroying plates"), 1);
    EXPECT_TRUE(Plates().empty());
    EXPECT_EQ(Rail().GetFilledSlots(), 0);
    EXPECT_EQ(Rail().spawnedPlatesCount, 0);
    EXPECT_EQ(Rail().completedPlatesCount, 0);
    EXPECT_FLOAT_EQ(Rail().nextPlateTimer, 2.0f);
    EXPECT_EQ(Object("PlateCounter").GetComponent<TextMesh>()->text, "0");
    Tick(60 * 5);
    EXPECT_FLOAT_EQ(Rail().nextPlateTimer, 2.0f) << "the menu hides the rail";
    StartGame("classic");
    EXPECT_EQ(Plates().size(), 1u) << "the next game's first order comes at once";
}

TEST_F(PlateManagerTest, AFullRailEndsTheGameOnceAndStopsTheCountdown) {
    // Orders come 10 s apart while nothing is served: five fill the rail by 40 s and the sixth
    // finds no room at 50 s, inside the 60 s allowed.
    ASSERT_GE(TickUntil([&] { return log.Contains("GAME OVER"); }, 60 * 60), 0);
    EXPECT_EQ(Rail().nextPlateTimer, 0.0f);
    // Thirty more seconds would hold three further intervals, so a countdown still running would
    // show as a second game over or a sixth plate.
    Tick(60 * 30);
    EXPECT_EQ(log.Count("GAME OVER"), 1);
    EXPECT_EQ(Rail().spawnedPlatesCount, 5);
    EXPECT_EQ(GameStats::GetPlatesCount(), 0);
}

// The kitchen runs on behind the end panel: a food already flying to a plate lands there,
// but the score the panel shows is the one the name entry keeps.
TEST_F(PlateManagerTest, AfterTheGameOverAPlateFilledServesCountsAndPaysNothing) {
    ASSERT_GE(TickUntil([&] { return log.Contains("GAME OVER"); }, 60 * 60), 0);
    // Score, credit and the panel's text are noted after the game over and before the plate is
    // filled, so any later payment shows as a difference.
    const std::int32_t score = GameStats::GetFinalScore();
    const std::int32_t credit = Adventure::credit;
    const UIText* shown = Game::instance->endGameUIPanel->textFinalScore.get();
    ASSERT_NE(shown, nullptr);
    const std::string shownScore = shown->text;

    Plate* plate = Plates().front();
    // A copy, so the loop stays valid whatever AddFood does to the plate's own list.
    const std::vector<FoodID> wanted = plate->requiredFoods;
    for (const FoodID id : wanted)
        plate->AddFood(&NewFood(id));
    // Shows that the plate really was filled; without it the unchanged counts below could simply
    // come from an unfinished order.
    ASSERT_TRUE(plate->IsCompleted());
    EXPECT_FALSE(log.ContainsPrefix("Completed plate, score: "));
    EXPECT_EQ(Rail().completedPlatesCount, 0);
    EXPECT_EQ(GameStats::GetPlatesCount(), 0);
    EXPECT_EQ(GameStats::GetFinalScore(), score);
    EXPECT_EQ(Adventure::credit, credit);
    EXPECT_EQ(shown->text, shownScore);

    // Nor does a food thrown now reach a plate, paused or not.
    Game::gameplayPaused = false;
    // The food is one the last plate asks for, so a refusal cannot be put down to the order.
    // CheckIfFoodCanBeThrown takes no argument, which is why the food has to be selected first.
    Food& late = NewFood(Plates().back()->requiredFoods.front());
    Game::FoodSelected(&late);
    EXPECT_FALSE(Plates().back()->CheckIfFoodCanBeThrown());

    // The next game counts again.
    Game::GoToMenu();
    // Starting again must lift the block: the same steps that counted nothing after the game over
    // now count one plate.
    StartGame("classic");
    Plate* next = Plates().front();
    for (const FoodID id : std::vector<FoodID>(next->requiredFoods))
        next->AddFood(&NewFood(id));
    EXPECT_EQ(GameStats::GetPlatesCount(), 1);
}

} // namespace
} // namespace fs
