/*
 * Covers the bin and the hand that points at it when a food burns for the first time. The bin
 * tests put a potato in pan 0, select it and then ask the bin directly or tap it, checking the
 * lid, the sound, the pan and the selection together. The hint tests burn loose eggs through
 * SetState and follow the hand over time, along with the stored BurntT value that keeps it from
 * coming back.
 */
#include "engine/Engine.h"
#include "engine/headless/HeadlessBackend.h"
#include "kitchen/Trash.h"
#include "support/KitchenHarness.h"

namespace fs {
namespace {

class TrashTest : public testing::KitchenFixture {
public:
    TrashTest() { StartGame("classic"); }
    Trash& bin() { return *Trash::instance; }
    GameObject& hand() { return Object("BurntHint"); }
    int Lids() { return bin().animator->TriggerCount("open"); }
};

struct BinCase {
    const char* name;
    FoodState state;
    bool accepted;
};

class TrashAccepts : public TrashTest, public ::testing::WithParamInterface<BinCase> {};

TEST_P(TrashAccepts, OnlyFoodsThatAreInAPan) {
    Food* potato = ShelfFood(FoodID::POTATO);
    Drag(potato->transform().position(), PanAt(0));
    // Written straight into the field, so the potato keeps its pan and its selection whatever
    // state it claims. This shows that the bin goes by the state: with PANTRY it refuses the food
    // even though the food still occupies pan 0. SetState would do more than store the value; with
    // BURNT it also brings up the hand.
    potato->state = GetParam().state;
    Game::FoodSelected(potato);
    EXPECT_EQ(bin().CheckIfFoodCanBeThrownToTrash(), GetParam().accepted);
    EXPECT_EQ(Lids(), GetParam().accepted ? 1 : 0);
    EXPECT_EQ(headless->headlessAudio().PlayCount("Sounds/trash"), GetParam().accepted ? 1 : 0);
    EXPECT_EQ(PanIn(0)->IsEmpty(), GetParam().accepted);
    // A refusal has to leave things as they were, with the food selected and the pan taken, so
    // that the player can still throw it elsewhere.
    EXPECT_EQ(Game::GetSelectedFood().get(), GetParam().accepted ? nullptr : potato);
}

INSTANTIATE_TEST_SUITE_P(States, TrashAccepts,
                         ::testing::Values(BinCase{"Cooking", FoodState::COOKING, true},
                                           BinCase{"Ready", FoodState::COOKED_READY, true},
                                           BinCase{"Burnt", FoodState::BURNT, true},
                                           BinCase{"OnTheShelf", FoodState::PANTRY, false},
                                           BinCase{"FlyingToAPlate", FoodState::THROW_TO_PLATE,
                                                   false},
                                           BinCase{"OnAPlate", FoodState::PLATE, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(TrashTest, APressOnTheBinThrowsEvenWhilePausedAndTheFoodShrinksAway) {
    Food* potato = ShelfFood(FoodID::POTATO);
    Drag(potato->transform().position(), PanAt(0));
    TickUntil([&] { return potato->GetState() == FoodState::COOKING; }, 120);
    Tap(potato->transform().position());
    Game::gameplayPaused = true; // the bin does not look at the pause flag
    Tap(BinAt());
    EXPECT_EQ(potato->GetState(), FoodState::THROW_TO_BIN);
    EXPECT_TRUE(PanIn(0)->IsEmpty());
    EXPECT_EQ(Lids(), 1);
    EXPECT_EQ(potato->gameObject().parent(), PanIn(0)->foodPosition.get())
        << "it flies as a child of the pan";
    Tick(30);
    EXPECT_NEAR(potato->throwCurrTimer, 0.0f, 0.01f) << "its flight waits for the game";
    Game::gameplayPaused = false;
    // The Ref turns false once the food is destroyed, while the plain pointer would dangle. That
    // is why it is asserted before the potato is read again.
    Ref<Food> gone = potato;
    // At 60 frames a second, 58 frames are 0.97 s of the one-second flight, so the food still
    // exists and is close to its last scale of 0.3. The 3 frames further down make 61 and pass the
    // end.
    Tick(58); // the full second, give or take a frame
    ASSERT_TRUE(gone);
    EXPECT_NEAR(potato->transform().localScale.x, 0.3f, 0.03f);
    Tick(3);
    EXPECT_FALSE(gone);
}

TEST_F(TrashTest, DuringTheTutorialTheBinIgnoresPresses) {
    Food* potato = ShelfFood(FoodID::POTATO);
    Drag(potato->transform().position(), PanAt(0));
    Game::FoodSelected(potato);
    // A static flag that outlives the test body, so it is put back right after the tap, before any
    // check.
    Tutorial::isOn = true;
    Tap(BinAt());
    Tutorial::isOn = false;
    EXPECT_EQ(potato->pan.get(), PanIn(0));
    EXPECT_EQ(Lids(), 0);
}

TEST_F(TrashTest, TheGameOverTakesBackALidOpeningStillPending) {
    // No tick follows, so the animator has not used up the trigger when the game ends.
    bin().animator->SetTrigger("open");
    Game::GameEnded();
    EXPECT_FALSE(bin().animator->IsTriggerSet("open"));
}

TEST_F(TrashTest, TheFirstBurntFoodEverShowsTheHandForTwoSeconds) {
    auto& store = engine->store();
    ASSERT_EQ(store.GetInt("BurntT", 0), 0);
    EXPECT_FALSE(hand().activeSelf());
    Food& first = NewFood(FoodID::EGG);
    first.SetState(FoodState::BURNT);
    EXPECT_TRUE(hand().activeSelf());
    Tick(60);
    Food& second = NewFood(FoodID::EGG);
    // The two routines overlap: the first runs from 0 s to 2 s, the second from 1 s to 3 s. The
    // hand is checked at 2.05 s, where it would still be up if the second burn had extended the
    // first hint.
    second.SetState(FoodState::BURNT); // one second later: a second hint routine
    TickSeconds(1.05);
    EXPECT_FALSE(hand().activeSelf()) << "the first routine hid it";
    EXPECT_EQ(store.GetInt("BurntT", 0), 1);
    // Takes the clock to 3.05 s, past the end of the second routine, so that nothing but the third
    // burn could raise the hand afterwards.
    TickSeconds(1.0);
    Food& third = NewFood(FoodID::EGG);
    third.SetState(FoodState::BURNT);
    EXPECT_FALSE(hand().activeSelf()) << "never again on this installation";
}

struct LeaveCase {
    const char* name;
    void (*leave)(TrashTest&); // and be back in a game
};

class HintOnLeaving : public TrashTest, public ::testing::WithParamInterface<LeaveCase> {};

// The hint's routine stops with the playing field, so leaving the game must take the hand
// down itself; the hint was never seen through, so the next burn shows it again.
TEST_P(HintOnLeaving, LeavingTakesTheHandDownAndTheNextBurnShowsItAgain) {
    auto& store = engine->store();
    NewFood(FoodID::EGG).SetState(FoodState::BURNT);
    ASSERT_TRUE(hand().activeInHierarchy());
    TickSeconds(1.0);
    GetParam().leave(*this);
    EXPECT_FALSE(hand().activeInHierarchy());
    // The hint was left 1 s into its 2 s. Had its routine gone on, it would be over by now and
    // BurntT would be 1; the 0 below shows that an interrupted hint does not count as seen.
    TickSeconds(2.5);
    EXPECT_FALSE(hand().activeInHierarchy()) << "nothing on the new game's screen";
    EXPECT_EQ(store.GetInt("BurntT", 0), 0);

    NewFood(FoodID::EGG).SetState(FoodState::BURNT);
    EXPECT_TRUE(hand().activeInHierarchy());
    TickSeconds(2.05);
    EXPECT_FALSE(hand().activeInHierarchy());
    EXPECT_EQ(store.GetInt("BurntT", 0), 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, HintOnLeaving,
                         ::testing::Values(LeaveCase{"ToTheMenu",
                                                     [](TrashTest& test) {
                                                         Game::GoToMenu();
                                                         test.Tick();
                                                         // Asks for the hand's own flag, because
                                                         // activeInHierarchy would also be false if only a
                                                         // parent were hidden, and the hand would then return
                                                         // with the next game.
                                                         EXPECT_FALSE(test.hand().activeSelf());
                                                         test.StartGame("classic");
                                                     }},
                                           LeaveCase{"Restart",
                                                     [](TrashTest& test) {
                                                         Game::RestartCurrentGame();
                                                         test.Tick();
                                                     }}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace fs
