/*
 * Follows foods from the shelf through cooking and flight to a plate or the bin, checking timers,
 * refusals, satisfaction and touch. The table tests on rules and rates set a food's fields
 * directly and call one method, so their numbers are exact; the others start a game and drive it
 * with presses and ticks, sixty to the second. A food that leaves its shelf is replaced there, so
 * tests keep the pointer they took before the throw. The pause, tutorial and mode switches are
 * static and reach every food at once, which is why tests lower the blocking flags again before
 * going on.
 */
#include "adventure/Adventure.h"
#include "engine/Engine.h"
#include "support/KitchenHarness.h"

namespace fs {
namespace {

class FoodTest : public testing::KitchenFixture {};

// One row of timers and the satisfaction they give. Cooking earns the first half and burning the
// second: 4 of 5 s cooked gives 0.5 * 4 / 5 = 0.4, and 2.5 of 5 s burnt gives 0.5 + 0.5 * 2.5 / 5
// = 0.75. A food is therefore worth most just before it burns.
struct SatisfactionCase {
    const char* name;
    FoodState state;
    float cook, burn; // seconds of a 5 s food
    float expected;
};

class FoodSatisfaction : public ::testing::TestWithParam<SatisfactionCase>,
                         public testing::KitchenHarness {};

TEST_P(FoodSatisfaction, IsTakenFromTheStateAtTheMoment) {
    const auto& c = GetParam();
    Food& food = NewFood(FoodID::CHEESE);
    food.cookTime = 5;
    // The field is written directly rather than through SetState, so no state entry runs and the
    // two timers below are the only other input.
    food.state = c.state;
    food.cookCurrTimer = c.cook;
    food.burnCurrTimer = c.burn;
    food.ComputeFoodSatisfaction();
    EXPECT_FLOAT_EQ(food.GetFoodSatisfaction(), c.expected);
}

// The last two rows use states that do not compute anything and leave the value as it was. With
// its burn timer at 5 of 5 s, a burnt food put through the ready formula would give 1.0, not the
// 0.5 expected.
INSTANTIATE_TEST_SUITE_P(
    States, FoodSatisfaction,
    ::testing::Values(SatisfactionCase{"EightyPercentCooked", FoodState::COOKING, 4, 0, 0.4f},
                      SatisfactionCase{"HalfCooked", FoodState::COOKING, 2.5f, 0, 0.25f},
                      SatisfactionCase{"JustReady", FoodState::COOKED_READY, 5, 0, 0.5f},
                      SatisfactionCase{"HalfBurning", FoodState::COOKED_READY, 5, 2.5f, 0.75f},
                      SatisfactionCase{"AlmostBurnt", FoodState::COOKED_READY, 5, 4.95f, 0.995f},
                      SatisfactionCase{"BurntKeepsIt", FoodState::BURNT, 5, 5, 0.5f},
                      SatisfactionCase{"ShelfKeepsIt", FoodState::PANTRY, 0, 0, 0.5f}),
    [](const auto& row) { return std::string(row.param.name); });

// One row of the acceptance rules. The order of the checks matters when a food breaks two of them:
// a burnt cheese on a plate that did not order it is reported as burnt, not as unwanted.
struct PlateRuleCase {
    const char* name;
    FoodID kind;
    FoodState state;
    float cook; // of a 5 s food
    bool plateWantsIt;
    bool accepted;
    const char* line; // "" for none
};

class ThrowToPlateRules : public ::testing::TestWithParam<PlateRuleCase>,
                          public testing::KitchenHarness {};

TEST_P(ThrowToPlateRules, FirstMatchingRowDecides) {
    const auto& c = GetParam();
    Food& food = NewFood(c.kind);
    food.cookTime = 5;
    food.state = c.state;
    food.cookCurrTimer = c.cook;
    Plate& plate = NewPlate({0, 4.3f, 0});
    // The plate orders something in either case, so a refusal comes from the wrong food and not
    // from an empty order.
    plate.AddRequiredFood(c.plateWantsIt ? c.kind : FoodID::BEEF);
    // Setting up the food and the plate may have written lines; only those of the throw are to
    // count.
    log.Clear();
    EXPECT_EQ(food.ThrowToPlate(&plate), c.accepted);
    // A refusal must leave exactly its own line. An accepted throw may still log state changes, as
    // a never fried food does when it enters PLATE, so there the check is that nothing else was
    // logged.
    if (*c.line)
        EXPECT_EQ(log.lines(), std::vector<std::string>{c.line});
    else
        EXPECT_EQ(log.Count("State plate"), log.lines().size()) << "no refusal line";
    // A refusal changes nothing: the food stays in its state and the plate expects no arrival. An
    // accepted food is counted as incoming from the moment of the throw, before it lands.
    EXPECT_EQ(food.GetState(), c.accepted ? FoodState::THROW_TO_PLATE : c.state);
    EXPECT_EQ(plate.incoming.size(), c.accepted ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ThrowToPlateRules,
    ::testing::Values(
        PlateRuleCase{"Burnt", FoodID::CHEESE, FoodState::BURNT, 5, true, false,
                      "THIS FOOD IS BURNT"},
        PlateRuleCase{"BelowEightyPercent", FoodID::CHEESE, FoodState::COOKING, 3.99f, true, false,
                      "THIS FOOD IS NOT YET READY"},
        PlateRuleCase{"AtEightyPercent", FoodID::CHEESE, FoodState::COOKING, 4.0f, true, true, ""},
        PlateRuleCase{"RawOnTheShelf", FoodID::CHEESE, FoodState::PANTRY, 0, true, false,
                      "THIS FOOD NEEDS FRYING"},
        PlateRuleCase{"NeverFriedFromTheShelf", FoodID::TOMATO, FoodState::PANTRY, 0, true, true,
                      ""},
        PlateRuleCase{"NotOnTheOrder", FoodID::CHEESE, FoodState::COOKED_READY, 5, false, false,
                      "THIS FOOD IS NOT REQUIRED ON THIS PLATE"},
        PlateRuleCase{"BurntBeforeNotOnTheOrder", FoodID::CHEESE, FoodState::BURNT, 5, false, false,
                      "THIS FOOD IS BURNT"},
        PlateRuleCase{"InFlightToAPan", FoodID::CHEESE, FoodState::THROW_TO_PAN, 0, true, true, ""},
        PlateRuleCase{"InFlightToTheBin", FoodID::CHEESE, FoodState::THROW_TO_BIN, 5, true, true,
                      ""}),
    [](const auto& row) { return std::string(row.param.name); });

// Steps are counted from 1, and the step that completes cooking also adds its first share of
// burning. In the classic row 20 steps of 0.25 s make 5 s, and burning needs 20 more of which step
// 20 is the first, so the food is burnt at step 39.
struct RateCase {
    const char* name;
    bool adventure;
    bool relaxed;
    int speedIndex;
    int stepsToReady;  // of 0.25 s, for a 5 s food
    int stepsToBurnt;  // counted from the start of cooking; the ready step burns too
    float burnAtReady; // the ready step already burns
};

class CookingRate : public ::testing::TestWithParam<RateCase>, public testing::KitchenHarness {};

TEST_P(CookingRate, FollowsThePanSpeedAndTheRelaxedHalfBurn) {
    const auto& c = GetParam();
    TickSeconds(0.2); // the cooker's regular pans are there
    Adventure::isEnabled = c.adventure;
    Relaxed::IsEnabled = c.relaxed;
    Pan* pan = PanIn(0);
    pan->speedIndex = c.speedIndex;
    Food& food = NewFood(FoodID::CHEESE);
    food.cookTime = 5;
    // The food is tied to its pan by hand, without a throw: the pan supplies the speed and
    // receives the progress value checked below.
    food.pan = pan;
    food.state = FoodState::COOKING;
    int ready = 0, burnt = 0;
    // The limit of 200 steps ends the loop if the food never burns; burnt then stays 0 and the
    // check after the loop fails.
    for (int step = 1; step <= 200 && !burnt; ++step) {
        food.UpdateCooking(0.25f);
        if (!ready && food.GetState() == FoodState::COOKED_READY) {
            ready = step;
            EXPECT_FLOAT_EQ(food.burnCurrTimer, c.burnAtReady);
            // The pan's progress uses the same two halves as satisfaction: in the classic row 0.5
            // + 0.5 * 0.25 / 5 = 0.525 at the ready step.
            EXPECT_FLOAT_EQ(pan->currProgressValue, 0.5f + 0.5f * c.burnAtReady / 5);
        }
        if (food.GetState() == FoodState::BURNT) burnt = step;
    }
    EXPECT_EQ(ready, c.stepsToReady);
    EXPECT_EQ(burnt, c.stepsToBurnt);
    // Each burning step adds as much as the ready step did.
    EXPECT_FLOAT_EQ(food.burntSprite->color.a, 1.0f - c.burnAtReady / 5)
        << "the burnt look keeps the colour of the step before";
}

// The speed index shortens cooking from 20 steps to 10 at index 1 and to 5 at index 3. Relaxed
// burning adds 0.125 s a step at either speed tried, so 40 burning steps starting at step 10 end
// at 49. In adventure the relaxed switch has no effect: burning adds the full 1.0 s a step, and
// five such steps starting at step 5 end at 9.
INSTANTIATE_TEST_SUITE_P(
    Modes, CookingRate,
    ::testing::Values(RateCase{"Classic", false, false, 0, 20, 39, 0.25f},
                      RateCase{"RelaxedBurnsAtHalfSpeed", false, true, 0, 20, 59, 0.125f},
                      RateCase{"RelaxedIgnoresThePanSpeedForBurning", false, true, 1, 10, 49,
                               0.125f},
                      RateCase{"AdventureTopSpeed", true, true, 3, 5, 9, 1.0f}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(FoodTest, WhilePausedNoTimerAdvancesAndFlightsStandStill) {
    StartGame("classic");
    Food* potato = ShelfFood(FoodID::POTATO);
    // Dropped at the pan, the potato has hardly any way left to fly, while the mushroom below is
    // thrown from its shelf. The pause thus catches a cooking timer and a flight timer together.
    Drag(potato->transform().position(), PanAt(0));
    Food* mushroom = ShelfFood(FoodID::MUSHROOM);
    Game::FoodSelected(mushroom);
    ASSERT_TRUE(PanIn(1)->CheckIfFoodCanBeThrown()); // flies the full second
    Tick(10);
    Game::gameplayPaused = true;
    const float cook = potato->cookCurrTimer, flight = mushroom->throwCurrTimer;
    const Vector3 at = mushroom->transform().position();
    // Two seconds, longer than a whole flight, so a mushroom that ignored the pause would have
    // landed.
    Tick(120);
    EXPECT_EQ(potato->cookCurrTimer, cook);
    EXPECT_EQ(mushroom->throwCurrTimer, flight);
    EXPECT_EQ(mushroom->transform().position(), at);
    Game::gameplayPaused = false;
    Tick();
    EXPECT_GT(potato->cookCurrTimer, cook);
}

// One release point and the timer it must give. A flight lasts until the timer reaches 1, so a
// food let go half way starts at 0.5 and one dragged away from the plate starts below 0 and flies
// for more than a second.
struct FlightCase {
    const char* name;
    float releasedAt; // of the way from home to the plate; negative: behind home
    float timer;
};

class FlightStart : public ::testing::TestWithParam<FlightCase>, public testing::KitchenHarness {};

TEST_P(FlightStart, ATimerFromHowFarTheFoodStillHasToGo) {
    const auto& c = GetParam();
    StartGame("classic");
    Food* tomato = ShelfFood(FoodID::TOMATO);
    Plate& plate = NewPlate({0, 4.3f, 0});
    plate.AddRequiredFood(FoodID::TOMATO);
    const Vector3 home = tomato->startPosition;
    const Vector3 target = plate.foodHolder->transform.position();
    // Moves the food as a drag would, without changing startPosition, from which the throw
    // measures how much of the way is done.
    tomato->transform().SetPosition(home + (target - home) * c.releasedAt);
    ASSERT_TRUE(tomato->ThrowToPlate(&plate));
    EXPECT_NEAR(tomato->throwCurrTimer, c.timer, 1e-5f);
    tomato->UpdateFlying();
    const float scale = tomato->transform().localScale.x;
    if (c.timer < 0) {
        EXPECT_LT(scale, 1.0f) << "smaller than itself until the timer passes 0";
        const Vector3 drawn = tomato->transform().position();
        EXPECT_GT(Vector3::Distance(drawn, target), Vector3::Distance(home, target) * 1.0f)
            << "drawn beyond the release point, away from the plate";
    } else {
        // The food grows to twice its size in mid-flight and shrinks back: timer 0 gives scale 1,
        // and timer 0.5 gives 1 + 0.5 * 2 = 2.
        EXPECT_NEAR(scale, 1.0f + (c.timer < 0.5f ? c.timer : 1 - c.timer) * 2, 1e-4f);
    }
    const int ticks = TickUntil([&] { return tomato->GetState() == FoodState::PLATE; }, 240);
    // At sixty ticks a second the rows take about 60, 30 and 90 ticks. The tolerance covers a tick
    // lost or gained at either end.
    EXPECT_NEAR(ticks, (1.0f - c.timer) * 60, 1.5);
    EXPECT_FLOAT_EQ(tomato->transform().localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(tomato->transform().localRotation, 360.0f) << "one full turn";
}

INSTANTIATE_TEST_SUITE_P(Releases, FlightStart,
                         ::testing::Values(FlightCase{"FromHome", 0, 0},
                                           FlightCase{"HalfWay", 0.5f, 0.5f},
                                           FlightCase{"BehindHome", -0.5f, -0.5f}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(FoodTest, ANeverFriedFoodReportsThreeStatesOnItsWayToAPlate) {
    StartGame("classic");
    Food* tomato = ShelfFood(FoodID::TOMATO);
    Plate& plate = NewPlate({0, 4.3f, 0});
    plate.AddRequiredFood(FoodID::TOMATO);
    struct Listener {
        std::vector<FoodState> seen;
        void Changed(Food* f) { seen.push_back(f->GetState()); }
    } listener;
    Food::OnStateChange.Add(Delegate<Food*>::Bind<&Listener::Changed>(&listener));
    log.Clear();
    ASSERT_TRUE(tomato->ThrowToPlate(&plate));
    TickUntil([&] { return tomato->GetState() == FoodState::PLATE; }, 120);
    // The listener lives on this function's stack, so it must be taken off the static event before
    // the test ends.
    Food::OnStateChange.Remove(Delegate<Food*>::Bind<&Listener::Changed>(&listener));
    std::vector<FoodState> seen = listener.seen;
    // The replacement on the shelf enters PANTRY among them.
    std::erase(seen, FoodState::PANTRY);
    // A never fried food enters PLATE once before its flight and again on landing, so code that
    // listens for PLATE hears it twice for one throw.
    EXPECT_EQ(seen, (std::vector<FoodState>{FoodState::PLATE, FoodState::THROW_TO_PLATE,
                                            FoodState::PLATE}));
    EXPECT_EQ(log.Count("State plate"), 2);
    EXPECT_TRUE(tomato->rawSprite->gameObject().activeSelf()) << "its plate look";
}

TEST_F(FoodTest, AReThrowFromPlateToPlateMakesNoSecondReplacement) {
    StartGame("classic");
    Food* tomato = ShelfFood(FoodID::TOMATO);
    int made = 0;
    auto& gen = *SpotOf(FoodID::TOMATO).GetComponent<FoodGenerator>();
    struct Counter {
        int* n;
        void Made(Food*) { ++*n; }
    } counter{&made};
    gen.OnFoodCreated.Add(Delegate<Food*>::Bind<&Counter::Made>(&counter));
    Plate& a = NewPlate({0, 4.3f, 0});
    Plate& b = NewPlate({5, 4.3f, 0});
    a.AddRequiredFood(FoodID::TOMATO);
    b.AddRequiredFood(FoodID::TOMATO);
    ASSERT_TRUE(tomato->ThrowToPlate(&a));
    Tick(5);
    // Five ticks into a flight of about sixty, the tomato is still in the air. Its shelf was
    // refilled by the first throw, so this one must not ask for another.
    ASSERT_TRUE(tomato->ThrowToPlate(&b));
    EXPECT_EQ(made, 1);
    EXPECT_EQ(ShelfFoods(FoodID::TOMATO).size(), 1u);
    EXPECT_EQ(tomato->plate.get(), &b);
}

struct PanRefusalCase {
    const char* name;
    FoodState state;
};

class ThrowToPanOnlyFromTheShelf : public ::testing::TestWithParam<PanRefusalCase>,
                                   public testing::KitchenHarness {};

TEST_P(ThrowToPanOnlyFromTheShelf, AFoodWithoutAPanElsewhereIsNotTaken) {
    StartGame("classic");
    OpenDrawerOf(FoodID::CHEESE);
    Food* cheese = ShelfFood(FoodID::CHEESE);
    // Only the state is changed; the cheese still sits on its shelf with no pan. The refusal must
    // therefore come from the state, and a shelf count of one shows that no replacement was made.
    cheese->state = GetParam().state; // in flight to a plate or (let go by its pan) to the bin
    log.Clear();
    cheese->ThrowToPan(PanIn(0));
    EXPECT_TRUE(PanIn(0)->IsEmpty());
    EXPECT_EQ(cheese->GetState(), GetParam().state);
    EXPECT_EQ(ShelfFoods(FoodID::CHEESE).size(), 1u);
    EXPECT_TRUE(log.lines().empty());
}

INSTANTIATE_TEST_SUITE_P(States, ThrowToPanOnlyFromTheShelf,
                         ::testing::Values(PanRefusalCase{"ToAPlate", FoodState::THROW_TO_PLATE},
                                           PanRefusalCase{"ToTheBin", FoodState::THROW_TO_BIN},
                                           PanRefusalCase{"Burnt", FoodState::BURNT}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(FoodTest, ReturningToTheMenuRemovesEveryFoodOffItsShelf) {
    StartGame("classic");
    Food* potato = ShelfFood(FoodID::POTATO);
    Drag(potato->transform().position(), PanAt(0));
    Food* tomato = ShelfFood(FoodID::TOMATO);
    Plate& plate = NewPlate({0, 4.3f, 0});
    plate.AddRequiredFood(FoodID::TOMATO);
    ASSERT_TRUE(tomato->ThrowToPlate(&plate));
    // A Ref turns false once its object is destroyed, so these can be tested after the menu has
    // cleared the kitchen, when the plain pointers may no longer be used.
    Ref<Food> inPan = potato, inFlight = tomato;
    Game::GoToMenu();
    Tick();
    EXPECT_FALSE(inPan);
    EXPECT_FALSE(inFlight);
    EXPECT_NE(ShelfFood(FoodID::POTATO), nullptr) << "shelf foods stay for the next game";
    EXPECT_NE(ShelfFood(FoodID::TOMATO), nullptr);
}

TEST_F(FoodTest, ATapSelectsAndLabelsAShelfFoodAndATapOnAPanThrowsIt) {
    StartGame("classic");
    Food* potato = ShelfFood(FoodID::POTATO);
    const Vector3 home = potato->transform().position();
    Tap(home);
    EXPECT_EQ(Game::GetSelectedFood().get(), potato);
    EXPECT_EQ(potato->transform().position(), home);
    EXPECT_TRUE(potato->animator->GetBool("selected"));
    EXPECT_EQ(Object("SelectedFood").transform.position(), home);
    EXPECT_EQ(Object("SelectedFood").FindChild("Text")->GetComponent<TextMesh>()->text, "Potato");
    Tap(PanAt(2));
    EXPECT_EQ(potato->GetState(), FoodState::THROW_TO_PAN);
    // The pan is taken as soon as the throw begins, not when the food lands.
    EXPECT_EQ(PanIn(2)->food.get(), potato);
    EXPECT_EQ(Game::GetSelectedFood().get(), nullptr);
    EXPECT_FALSE(potato->animator->GetBool("selected"));
    EXPECT_EQ(Object("SelectedFood").FindChild("Text")->GetComponent<TextMesh>()->text, "");
    TickUntil([&] { return potato->GetState() == FoodState::COOKED_READY; });
    Tap(potato->transform().position());
    EXPECT_EQ(Object("SelectedFood").FindChild("Text")->GetComponent<TextMesh>()->text, "Potato");
    // Held while it burns, it says so over its pan, as one taken up burnt does, even when
    // it burns on its way to a plate.
    PressAndMove(potato->transform().position(), PlateAt(Plates().front()));
    TickUntil([&] { return potato->GetState() == FoodState::BURNT; });
    EXPECT_EQ(Object("SelectedFood").FindChild("Text")->GetComponent<TextMesh>()->text, "Burnt!");
    EXPECT_EQ(Object("SelectedFood").transform.position(), potato->startPosition);
    headless->Release();
    Tick();
    headless->PressBack(); // put down
    Tick();
    EXPECT_EQ(Object("SelectedFood").FindChild("Text")->GetComponent<TextMesh>()->text, "");
    // The label was empty after the food was put down, so this text comes from the new tap and not
    // from the burning seen earlier.
    Tap(potato->transform().position());
    EXPECT_EQ(Object("SelectedFood").FindChild("Text")->GetComponent<TextMesh>()->text, "Burnt!");
}

struct BlockCase {
    const char* name;
    // Points at the static switch itself, so a single test body can raise and lower a different
    // one for each row.
    bool* flag;
    bool releaseBlocked; // only the tutorial blocks the release too
};

class TouchBlocked : public ::testing::TestWithParam<BlockCase>, public testing::KitchenHarness {};

TEST_P(TouchBlocked, PressAndDragDoNothing) {
    StartGame("classic");
    Food* potato = ShelfFood(FoodID::POTATO);
    const Vector3 home = potato->transform().position();
    *GetParam().flag = true;
    PressAndMove(home, PanAt(0));
    *GetParam().flag = false;
    EXPECT_EQ(Game::GetSelectedFood().get(), nullptr);
    EXPECT_EQ(potato->transform().position(), home);
    // A press that takes hold of a food switches its collider off, so one still enabled shows that
    // the press was never accepted.
    EXPECT_TRUE(potato->boxCollider->enabled);
    // The flag is already down here, so the release itself is not blocked. The potato stays on its
    // shelf because the press never picked it up.
    headless->Release();
    Tick();
    EXPECT_EQ(potato->GetState(), FoodState::PANTRY);
}

INSTANTIATE_TEST_SUITE_P(Flags, TouchBlocked,
                         ::testing::Values(BlockCase{"Tutorial", &Tutorial::isOn, true},
                                           BlockCase{"Paused", &Game::gameplayPaused, false},
                                           BlockCase{"HelperChefScreen", &CookHelpScreen::IsVisible,
                                                     false}),
                         [](const auto& row) { return std::string(row.param.name); });

struct ThresholdCase {
    const char* name;
    float dpi;
    float pixels; // moved in one frame
    bool drags;
};

class DragThreshold : public ::testing::TestWithParam<ThresholdCase>,
                      public testing::KitchenHarness {};

TEST_P(DragThreshold, StartsOnlyWhenTheTouchMovesFarEnoughInOneFrame) {
    const auto& c = GetParam();
    // The screen is set before the world point is turned into pixels below, as that result depends
    // on the screen's size.
    headless->SetScreen({1280, 720, c.dpi});
    StartGame("classic");
    Food* potato = ShelfFood(FoodID::POTATO);
    const Vector3 home = potato->transform().position();
    const Vector2 px = Screen::WorldToScreen(home);
    headless->Press(px);
    Tick();
    // The whole distance is covered in one frame, since the threshold is compared with the
    // movement of a single frame and not with the total since the press.
    headless->Move(px + Vector2{c.pixels, 0});
    Tick();
    EXPECT_EQ(potato->dragging, c.drags);
    EXPECT_EQ(potato->transform().position() != home, c.drags);
    headless->Release();
    Tick();
    EXPECT_EQ(potato->transform().position(), home) << "released over the shelf: back home";
}

// At 96 DPI the limit lies between 7.0 and 7.5 pixels. A screen that reports 0 DPI has no usable
// limit, and there a single pixel already starts a drag.
INSTANTIATE_TEST_SUITE_P(Moves, DragThreshold,
                         ::testing::Values(ThresholdCase{"BelowAt96Dpi", 96, 7.0f, false},
                                           ThresholdCase{"AboveAt96Dpi", 96, 7.5f, true},
                                           ThresholdCase{"AnyMoveAtZeroDpi", 0, 1.0f, true}),
                         [](const auto& row) { return std::string(row.param.name); });

struct TurnCase {
    const char* name;
    FoodState before, after; // the state changes while the food is held
    bool toPlate;            // dropped on a plate that wants it, else on the bin
    FoodState landed;
};

class TurnsUnderTheFinger : public ::testing::TestWithParam<TurnCase>,
                            public testing::KitchenHarness {};

// Entering a new state switches the collider back on while the food sits under the finger;
// the drop must still see what lies beneath the food.
TEST_P(TurnsUnderTheFinger, TheDropStillReachesWhatLiesBeneath) {
    const auto& c = GetParam();
    StartGame("classic");
    Plate* plate = Plates().front();
    // A plate still sliding to its slot would move away from the point the food is dropped on.
    ASSERT_GE(TickUntil([&] { return !plate->moving && plate->slotIndex == 0; }), 0);
    plate->AddRequiredFood(FoodID::CHEESE);
    OpenDrawerOf(FoodID::CHEESE);
    Food* cheese = ShelfFood(FoodID::CHEESE);
    Drag(cheese->transform().position(), PanAt(1));
    ASSERT_GE(TickUntil([&] { return cheese->GetState() == c.before; }), 0);
    // A few frames short of the change, so that it comes while the food is held.
    float& timer = c.before == FoodState::COOKING ? cheese->cookCurrTimer : cheese->burnCurrTimer;
    // A tenth of a second is about six ticks at normal speed: enough to press and move first, and
    // well inside the 60 ticks allowed below.
    timer = cheese->cookTime - 0.1f;
    const Vector3 target = c.toPlate ? PlateAt(plate) : BinAt();
    log.Clear();
    PressAndMove(cheese->transform().position(), target);
    ASSERT_GE(TickUntil([&] { return cheese->GetState() == c.after; }, 60), 0);
    // Proves that the change came while the food was held; after a release the drop would meet a
    // collider in a different condition.
    ASSERT_TRUE(headless->pointerDown());
    headless->Release();
    Tick();
    EXPECT_EQ(cheese->GetState(), c.landed);
    // The drop logs the collider it found. Had it hit the food's own collider, switched on again
    // by the new state, that name would stand here in place of the plate or bin.
    EXPECT_EQ(log.Count("collider=" + (c.toPlate ? plate->gameObject().name : "TrashBin")), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, TurnsUnderTheFinger,
    ::testing::Values(TurnCase{"ReadyOntoAPlate", FoodState::COOKING, FoodState::COOKED_READY, true,
                               FoodState::THROW_TO_PLATE},
                      TurnCase{"BurntIntoTheBin", FoodState::COOKED_READY, FoodState::BURNT, false,
                               FoodState::THROW_TO_BIN}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace fs
