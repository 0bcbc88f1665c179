/*
 * Plays the tutorials in the real game scene through their Continue and Skip buttons and checks
 * the card, the hand, the open drawer, the pause and the stored flags. A test starts a mode,
 * advances by a number of presses and reads the scene back as plain strings, so a mismatch names
 * what was on screen. The press count decides the stage: seven presses of the regular tutorial
 * reach the cooking cheese, four of the adventure tutorial reach the open shop. Waits for kitchen
 * events belong where the game is unpaused, since a paused kitchen stands still.
 */
#include "adventure/AdventureShop.h"
#include "engine/Input.h"
#include "helpchef/CookHelp.h"
#include "helpchef/CookHelpScreen.h"
#include "kitchen/DrawerGroup.h"
#include "kitchen/Trash.h"
#include "localization/TranslatedText.h"
#include "support/KitchenHarness.h"
#include "tutorial/Tutorial.h"

#include <array>
#include <cmath>

namespace fs {
namespace {

// ShownPanel sees no panel that is missing from this list, so a new tutorial panel must be added
// here or the checks for "" would pass with it on screen.
const std::array<const char*, 10> kPanels{
    "PanelShowPlate",  "PanelShowPantry", "PanelShowPantry2", "PanelShowOven", "PanelShowOven2",
    "PanelShowEnding", "PanelIntro",      "PanelPan",         "PanelShop",     "PanelInShop"};

// A player's first run: nothing stored, so the first game of a mode plays its tutorial.
class TutorialTest : public ::testing::Test, public testing::KitchenHarness {
public:
    // The empty store matters together with AsStored: neither RegT nor AdvT exists, so the
    // tutorials count as unseen, and HasKey can later tell a flag never written from one written
    // as 0.
    TutorialTest()
        : KitchenHarness(1, std::make_unique<MemoryStore>(), testing::Tutorials::AsStored) {}

    Tutorial& tutorial() { return *Tutorial::instance; }
    KeyValueStore& store() { return engine->store(); }
    bool Shown(const std::string& name) { return Object(name).activeInHierarchy(); }
    // Joins the names of all shown panels with commas, so two cards up at once give
    // "PanelShowPlate,PanelIntro" and fail a comparison with either name. It gives "" when none is
    // up. The helpers that pass the result to Object need exactly one panel on screen.
    std::string ShownPanel() {
        std::string shown;
        for (const char* p : kPanels)
            if (Shown(p)) shown += (shown.empty() ? "" : ",") + std::string(p);
        return shown;
    }
    // The continue button of the panel on screen, pressed as a player does.
    void Continue() {
        const std::string panel = ShownPanel();
        // A fatal assertion leaves just this function: the calling test goes on, and its next
        // check shows how far it got.
        ASSERT_FALSE(panel.empty()) << "no tutorial panel is shown";
        PressButton(*Object(panel).FindChild("Continue"));
    }
    // Unlike Continue this has no check of its own, so a caller makes sure first that one panel
    // with a Skip button is up.
    void Skip() { PressButton(*Object(ShownPanel()).FindChild("Skip")); }
    // The panel is looked up anew for each press, because a press may have replaced the card and
    // with it the button.
    void ContinueTimes(int n) {
        for (int i = 0; i < n; ++i)
            Continue();
    }
    Food* Selected() { return Game::GetSelectedFood().get(); }
    Plate* FirstPlate() {
        auto plates = Plates();
        return plates.empty() ? nullptr : plates.front();
    }
    // The hand never points at something its panel hides.
    void ExpectHandClearOfThePanel(const std::string& when) {
        // The hand lives in the world and the card on a canvas, so the tip goes from world to
        // screen to canvas before the two can be compared. A hidden hand passes, which lets the
        // stage loop call this after every press.
        GameObject& hand = Object("TutorialHand");
        if (!hand.activeInHierarchy()) return;
        const Vector2 tip = Screen::WorldToScreen(hand.transform.position());
        const auto* card = Object(ShownPanel()).GetComponent<RectWidget>();
        const Vector2 onCanvas = card->canvas()->ScreenToCanvas(tip, engine->screenSize());
        EXPECT_FALSE(card->ContainsCanvasPoint(onCanvas)) << when;
    }
    // What the hand's fingertip rests on: "" while the hand is hidden, "Pan 0" to "Pan 3",
    // a drawer, a food on its shelf (by name), the bin or the shop button; "elsewhere"
    // when it points at none of them.
    std::string HandOn() {
        const GameObject& hand = Object("TutorialHand");
        if (!hand.activeInHierarchy()) return "";
        const Vector3 tip = hand.transform.position();
        // Compares x and y within a thousandth of a unit and leaves out z, so a difference in
        // depth between the hand and its target does not count.
        const auto at = [&](const GameObject& o) {
            const Vector3 p = o.transform.position();
            return std::abs(p.x - tip.x) < 1e-3f && std::abs(p.y - tip.y) < 1e-3f;
        };
        for (int slot = 0; slot < 4; ++slot)
            if (const Pan* pan = PanIn(slot); pan && at(pan->gameObject()))
                return "Pan " + std::to_string(slot);
        for (const char* name : {"Drawer_Veggies", "Drawer_Meat", "Drawer_Others"})
            if (at(Object(name))) return name;
        // These are the two foods of the tutorial's order. ShelfFood gives the first one not being
        // destroyed, or null while the shelf has none, so a hand over a second cheese elsewhere
        // would not be named.
        for (const FoodID id : {FoodID::CHEESE, FoodID::TOMATO})
            if (const Food* food = ShelfFood(id); food && at(food->gameObject()))
                return food->gameObject().name;
        if (const Trash* bin = Trash::instance.get(); bin && at(bin->gameObject())) return "Bin";
        return "elsewhere";
    }
    // The text key of the card on screen.
    std::string Words() {
        // A card without a Text child or without a TranslatedText gives "", which fails the
        // comparison with a key instead of crashing. The key is compared, not the translated
        // words, so the language does not matter.
        const GameObject* text = Object(ShownPanel()).FindChild("Text");
        const auto* words = text ? text->GetComponent<TranslatedText>() : nullptr;
        return words ? words->key : "";
    }
    std::string OpenDrawer() {
        const Drawer* open = Object("Drawers").GetComponent<DrawerGroup>()->lastSelection.get();
        return open ? open->gameObject().name : "";
    }
    void LoseTheGame() {
        // TickUntil returns -1 when 7200 ticks pass without a loss, hence the check against 0 and
        // not for true.
        ASSERT_GE(TickUntil([&] { return log.Contains("GAME OVER"); }, 60 * 120), 0);
    }
};

// TutorialTest is already a ::testing::Test, so just the parameter interface is added;
// TestWithParam would bring in a second Test base.
class RegularTutorial : public TutorialTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RegularTutorial, PlayedThroughItWritesRegTAndTheNextGameRunsWithoutIt) {
    // StartGame's steps are written out here so that the meat drawer can be selected between the
    // kitchen's setup and the choice of mode. Finding Drawer_Veggies open afterwards then proves
    // that the tutorial opened it.
    TickSeconds(0.2);
    auto* group = Object("Drawers").GetComponent<DrawerGroup>();
    group->Select(Object("Drawer_Meat").GetComponent<Drawer>()); // as the last game left it
    ChooseMode(GetParam());
    Tick();
    ASSERT_TRUE(Tutorial::isOn);
    EXPECT_EQ(ShownPanel(), "PanelShowPlate");
    EXPECT_FALSE(Game::gameplayPaused) << "the first order arrives while the player reads";
    EXPECT_EQ(group->lastSelection.get(), Object("Drawer_Veggies").GetComponent<Drawer>());
    // This plate is followed to the end of the tutorial, where the cheese must land on it and take
    // CHEESE off its list.
    Plate* first = FirstPlate();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->requiredFoods, (std::vector<FoodID>{FoodID::CHEESE, FoodID::TOMATO}));

    EXPECT_EQ(HandOn(), "");
    EXPECT_EQ(Words(), "tut_plate");

    // What each of the first seven presses shows, whether the kitchen stands still, what the
    // hand points at and which drawer is open, and the card's words, which speak of these.
    struct Stage {
        const char* panel;
        bool paused;
        const char* hand;
        const char* drawer;
        const char* words;
    };
    // Row i is the state after press i + 1, and Step() must equal that number. The panel may stay
    // while the words and the hand change: presses 2, 3 and 4 all show PanelShowPantry2. The last
    // row is unpaused because the cheese has to cook.
    const std::array<Stage, 7> stages{{
        {"PanelShowPantry", true, "", "Drawer_Veggies", "tut_pantry"},
        {"PanelShowPantry2", true, "", "Drawer_Veggies", "tut_pantry2"},
        {"PanelShowPantry2", true, "Drawer_Others", "Drawer_Others", "tut_pantry3"},
        {"PanelShowPantry2", true, "Food_Cheese", "Drawer_Others", "tut_pantry4"},
        {"PanelShowOven", true, "", "Drawer_Others", "tut_oven"},
        {"PanelShowOven", true, "Pan 2", "Drawer_Others", "tut_oven_pan"},
        {"PanelShowOven2", false, "", "Drawer_Others", "tut_oven2"},
    }};
    for (std::size_t i = 0; i < stages.size(); ++i) {
        Continue();
        const std::string when = "after press " + std::to_string(i + 1);
        EXPECT_EQ(ShownPanel(), stages[i].panel) << when;
        EXPECT_EQ(Game::gameplayPaused, stages[i].paused) << when;
        EXPECT_EQ(tutorial().Step(), static_cast<int>(i) + 1) << when;
        EXPECT_EQ(HandOn(), stages[i].hand) << when;
        EXPECT_EQ(OpenDrawer(), stages[i].drawer) << when;
        EXPECT_EQ(Words(), stages[i].words) << when;
        ExpectHandClearOfThePanel(when);
        // Index 3 is the fourth press, the one that puts the hand on Food_Cheese. The cheese is
        // selected but still in the PANTRY state, as it reaches the pan later.
        if (i == 3) {
            ASSERT_NE(Selected(), nullptr) << "the script picks the cheese";
            EXPECT_EQ(Selected()->id, FoodID::CHEESE);
            EXPECT_EQ(Selected()->GetState(), FoodState::PANTRY);
        }
    }
    Food* cheese = PanIn(2)->food.get();
    ASSERT_NE(cheese, nullptr) << "the script puts the cheese into the third pan";
    EXPECT_EQ(cheese->id, FoodID::CHEESE);
    // The seventh press lifted the pause, so its return marks the end of the cooking step. The
    // limit is 1200 ticks.
    ASSERT_GE(TickUntil([&] { return Game::gameplayPaused; }, 60 * 20), 0);
    EXPECT_EQ(cheese->GetState(), FoodState::COOKED_READY);
    EXPECT_EQ(Selected(), cheese);
    EXPECT_EQ(HandOn(), "Pan 2") << "the pan that flashes, as the card says";
    EXPECT_EQ(Words(), "tut_ready");

    // The eighth press has to lift the pause, or the throw to the plate would never get anywhere
    // and the wait for the ending panel would run out.
    Continue();
    EXPECT_FALSE(Game::gameplayPaused) << "the cheese flies to the plate";
    EXPECT_EQ(cheese->GetState(), FoodState::THROW_TO_PLATE);
    ASSERT_GE(TickUntil([&] { return Shown("PanelShowEnding"); }, 60 * 3), 0);
    EXPECT_EQ(store().GetInt("RegT", 0), 0) << "not before the last press";
    EXPECT_EQ(HandOn(), "Bin") << "the bin the last card speaks of";
    EXPECT_EQ(Words(), "tut_ending");
    Continue();
    EXPECT_FALSE(Tutorial::isOn);
    EXPECT_EQ(ShownPanel(), "");
    EXPECT_EQ(HandOn(), "");
    EXPECT_FALSE(Game::gameplayPaused);
    EXPECT_EQ(store().GetInt("RegT", 0), 1);
    // Also holds for the relaxed run: both modes share RegT, and the adventure flag stays absent.
    EXPECT_FALSE(store().HasKey("AdvT"));
    // The last press can come while the cheese is still in the air, so the plate is given up to
    // 120 ticks to drop from two required foods to one.
    EXPECT_GE(TickUntil([&] { return first->requiredFoods.size() == 1; }, 60 * 2), 0);
    EXPECT_EQ(first->requiredFoods, std::vector<FoodID>{FoodID::TOMATO})
        << "the cooked cheese landed on the first plate";

    // The second game is classic even when the first was relaxed, which shows that one RegT covers
    // both modes. Its order has one food, where the tutorial's would have two.
    Game::GoToMenu();
    Tick();
    ChooseMode("classic");
    Tick();
    EXPECT_FALSE(Tutorial::isOn);
    EXPECT_EQ(ShownPanel(), "");
    ASSERT_NE(FirstPlate(), nullptr);
    EXPECT_EQ(FirstPlate()->requiredFoods.size(), 1u) << "a normal first order";
}

// The mode doubles as the test's name suffix, so a value added here must consist of characters
// GoogleTest accepts in names.
INSTANTIATE_TEST_SUITE_P(Modes, RegularTutorial, ::testing::Values("classic", "relaxed"),
                         [](const auto& row) { return std::string(row.param); });

TEST_F(TutorialTest, AContinueWhileTheCheeseCooksCountsForNothing) {
    StartGame("classic");
    ContinueTimes(7);
    ASSERT_EQ(tutorial().Step(), 7);
    // An eighth press, made before the cheese is ready. The card still has its Continue button, so
    // the press itself succeeds and the step must stay at 7.
    Continue();
    EXPECT_EQ(tutorial().Step(), 7);
    EXPECT_EQ(ShownPanel(), "PanelShowOven2");
}

// The chef may walk in while the cheese cooks; pressing him then would pause the kitchen
// under the tutorial's feet and his screen's close would unpause a reading step.
TEST_F(TutorialTest, TheHelperChefCannotBeCalledWhileATutorialRuns) {
    StartGame("classic");
    ContinueTimes(7);
    ASSERT_EQ(ShownPanel(), "PanelShowOven2");
    CookHelp::instance->ShowCook(true);
    TickSeconds(1.5);
    // Without a visible figure the tap would hit nothing, and the three checks after it would hold
    // for the wrong reason.
    ASSERT_TRUE(Shown("Figure"));
    Tap(Object("Figure").transform.position());
    EXPECT_FALSE(log.Contains("Cook Help pressed"));
    EXPECT_FALSE(CookHelpScreen::IsVisible);
    EXPECT_FALSE(Game::gameplayPaused);
}

struct SkipCase {
    const char* name;
    int presses; // before the skip
    // Checked before the skip, so a change in the number of stages fails there and not as a
    // puzzling result later.
    const char* panel;
};

class SkipAdventure : public TutorialTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(SkipAdventure, WritesAdvTLeavesRegTAndHidesEverything) {
    StartGame("adventure");
    ASSERT_TRUE(Tutorial::isOn);
    EXPECT_TRUE(Game::gameplayPaused) << "the adventure tutorial is read standing still";
    ContinueTimes(GetParam().presses);
    ASSERT_EQ(ShownPanel(), GetParam().panel);
    Skip();
    EXPECT_FALSE(Tutorial::isOn);
    EXPECT_EQ(store().GetInt("AdvT", 0), 1);
    EXPECT_FALSE(store().HasKey("RegT"));
    EXPECT_EQ(ShownPanel(), "");
    // ShownPanel does not cover the hand, so it is checked apart. It matters most after three
    // presses, when the hand is up at the moment of the skip.
    EXPECT_FALSE(Shown("TutorialHand"));
    EXPECT_FALSE(Game::gameplayPaused);
}

// With 0 presses the skip meets the intro untouched, after 3 the hand is up, and after 4 the shop
// is open beneath the card.
INSTANTIATE_TEST_SUITE_P(Stages, SkipAdventure,
                         ::testing::Values(SkipCase{"AtTheIntro", 0, "PanelIntro"},
                                           SkipCase{"WithTheHandOnTheShopButton", 3, "PanelShop"},
                                           SkipCase{"OverTheOpenShop", 4, "PanelInShop"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(TutorialTest, TheAdventureTutorialEndsWithTheShopOpenAndTheGamePaused) {
    StartGame("adventure");
    ContinueTimes(3);
    EXPECT_TRUE(Shown("TutorialHand"));
    ExpectHandClearOfThePanel("pointing at the shop button");
    // Presses four and five: the fourth opens the shop under PanelInShop, the fifth ends the
    // tutorial.
    ContinueTimes(2);
    EXPECT_FALSE(Tutorial::isOn);
    EXPECT_EQ(ShownPanel(), "");
    EXPECT_TRUE(Shown("AdventureShop"));
    // The tutorial is already off, so this pause belongs to the open shop, and closing the shop is
    // what lifts it.
    EXPECT_TRUE(Game::gameplayPaused);
    EXPECT_EQ(store().GetInt("AdvT", 0), 1);
    EXPECT_FALSE(store().HasKey("RegT"));
    PressButton("CloseShop");
    EXPECT_FALSE(Game::gameplayPaused);
}

// The hand on Shop asks for a press there: it opens the shop as Continue would, and the
// tutorial goes on over the open shop.
TEST_F(TutorialTest, APressOnTheShopTheHandPointsAtOpensTheShop) {
    StartGame("adventure");
    ContinueTimes(2);
    PressButton("ShopButton");
    EXPECT_FALSE(Shown("AdventureShop")) << "before the hand points there, Continue leads";
    Continue();
    ASSERT_TRUE(Shown("TutorialHand"));
    PressButton("ShopButton");
    Tick();
    EXPECT_TRUE(Shown("AdventureShop"));
    EXPECT_EQ(ShownPanel(), "PanelInShop");
    // The same step and panel that a fourth Continue reaches, so the two ways in leave the
    // tutorial in one state.
    EXPECT_EQ(tutorial().Step(), 4);
    EXPECT_FALSE(Shown("TutorialHand"));
    EXPECT_TRUE(Game::gameplayPaused);
}

// However the shop is closed before the last Continue (its Close, or the back key, which
// takes the shop's own way out), that is the last Continue: the tutorial ends with it, and
// the kitchen never runs while the tutorial still has it.
struct CloseCase {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing; they get the
    // running test as their argument.
    void (*close)(TutorialTest&);
};

class CloseTheShopEarly : public TutorialTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseTheShopEarly, EndsTheAdventureTutorialAndTheKitchenRuns) {
    StartGame("adventure");
    ContinueTimes(4);
    ASSERT_EQ(ShownPanel(), "PanelInShop");
    ASSERT_TRUE(Shown("AdventureShop"));
    // The plate timer serves as the kitchen's clock: as long as it keeps exactly this value, the
    // kitchen has not run.
    const float timer = Rail().nextPlateTimer;
    GetParam().close(*this);
    ASSERT_FALSE(Shown("AdventureShop"));
    // The tutorial may notice the closed shop a few frames late, so it gets up to three ticks. In
    // each of them the kitchen must still be paused. If the tutorial is off at once the loop body
    // never runs, and if it is still on after three the next check fails.
    for (int i = 0; i < 3 && Tutorial::isOn; ++i) {
        EXPECT_TRUE(Game::gameplayPaused) << "the kitchen stands still while the tutorial runs";
        EXPECT_EQ(Rail().nextPlateTimer, timer);
        Tick();
    }
    EXPECT_FALSE(Tutorial::isOn);
    EXPECT_EQ(ShownPanel(), "");
    EXPECT_EQ(store().GetInt("AdvT", 0), 1);
    EXPECT_FALSE(Game::gameplayPaused);
    TickSeconds(1);
    EXPECT_NE(Rail().nextPlateTimer, timer) << "the game runs once the tutorial is over";
}

INSTANTIATE_TEST_SUITE_P(Ways, CloseTheShopEarly,
                         ::testing::Values(CloseCase{"CloseButton",
                                                     [](TutorialTest& test) {
                                                         test.PressButton("CloseShop");
                                                     }},
                                           CloseCase{"BackKey",
                                                     [](TutorialTest& test) {
                                                         test.headless->PressBack();
                                                         // The back key is taken up by a frame, so one tick
                                                         // has to pass before the shop is checked.
                                                         test.Tick();
                                                     }}),
                         [](const auto& row) { return std::string(row.param.name); });

// Over the open shop the card sits clear of the shop's Close: the player is told to close
// the shop and must be able to reach the button.
TEST_F(TutorialTest, TheCardOverTheShopLeavesItsCloseButtonFree) {
    StartGame("adventure");
    ContinueTimes(4);
    ASSERT_EQ(ShownPanel(), "PanelInShop");
    const auto* card = Object("PanelInShop").GetComponent<RectWidget>();
    const auto* close = Object("CloseShop").GetComponent<RectWidget>();
    const Vector2 screen = engine->screenSize();
    const Vector2 c = close->CanvasCenter();
    const Vector2 h = close->CanvasHalfSize();
    // Tests the four corners and the centre of the button. With centre (100, 50) and half size
    // (20, 10) these are (80, 40), (120, 40), (100, 50), (80, 60) and (120, 60). Each goes through
    // screen coordinates because the card and the button may sit on canvases of different scale.
    for (const Vector2 corner : {c + Vector2{-h.x, -h.y}, c + Vector2{h.x, -h.y}, c,
                                 c + Vector2{-h.x, h.y}, c + Vector2{h.x, h.y}}) {
        const Vector2 at = close->canvas()->CanvasToScreen(corner, screen);
        EXPECT_FALSE(card->ContainsCanvasPoint(card->canvas()->ScreenToCanvas(at, screen)))
            << "Close at " << at.x << "," << at.y << " lies under the card";
    }
}

TEST_F(TutorialTest, AGameLostAtTheFirstPanelWritesNothingAndTheNextFindsTheShelfCheese) {
    StartGame("classic");
    // The first panel leaves the kitchen running, so orders pile up unserved and the game is lost
    // without a single press.
    LoseTheGame();
    EXPECT_FALSE(Tutorial::isOn);
    EXPECT_FALSE(Game::gameplayPaused) << "the kitchen runs on behind the end panel";
    EXPECT_EQ(ShownPanel(), "");
    EXPECT_FALSE(store().HasKey("RegT"));

    PressButton("Replay");
    Tick();
    ASSERT_TRUE(Tutorial::isOn) << "a lost tutorial runs again";
    ContinueTimes(4);
    ASSERT_NE(Selected(), nullptr);
    // Compares the objects, not the kinds: the script must pick the cheese now on the shelf, not
    // one remembered from the lost game.
    EXPECT_EQ(Selected(), ShelfFood(FoodID::CHEESE));
}

// The cheese cooks with the kitchen running: a rail nearly full runs out meanwhile.
TEST_F(TutorialTest, AGameLostWhileTheCheeseCooksLeavesTheNextTutorialPlayable) {
    StartGame("classic");
    // This wait has to come before the first press, as the next six stages pause the kitchen. The
    // pause also keeps the rail at five plates with under 2 left on the timer, so the loss falls
    // into the cooking stage.
    ASSERT_GE(TickUntil([&] { return Rail().GetFilledSlots() == 5 && Rail().nextPlateTimer < 2; },
                        60 * 60),
              0);
    ContinueTimes(7);
    ASSERT_EQ(ShownPanel(), "PanelShowOven2");
    LoseTheGame();
    // Taken before the replay: the fourth press of the new game must select this very object, so
    // the shelf's cheese has to outlive the lost game.
    Food* onShelf = ShelfFood(FoodID::CHEESE);

    PressButton("Replay");
    Tick();
    Continue();
    EXPECT_EQ(tutorial().Step(), 1) << "the press of the new tutorial counts";
    // Three more make four presses, the stage that picks the cheese.
    ContinueTimes(3);
    EXPECT_EQ(Selected(), onShelf);
}

// Two presses counted in one frame run two stages in it: the cheese drawer opens in the
// first, and its cheese is made only at the next frame's start.
TEST_F(TutorialTest, TwoPressesInOneFrameSkipPickingACheeseThatIsNotThereYet) {
    StartGame("classic");
    ContinueTimes(2);
    // Calls the tutorial directly, not through the button, so that no frame passes between the two
    // presses. From step 2 they run stages 3 and 4 in the next tick.
    tutorial().Continue();
    tutorial().Continue();
    Tick();
    // The step still moves on to 4 although the pick was skipped; the words stay at tut_pantry3,
    // where a normal fourth press shows tut_pantry4.
    EXPECT_EQ(tutorial().Step(), 4);
    EXPECT_EQ(Selected(), nullptr);
    EXPECT_TRUE(Shown("Holder_Others"));
    EXPECT_EQ(ShownPanel(), "PanelShowPantry2");
    EXPECT_EQ(Words(), "tut_pantry3") << "the card speaks of no cheese picked up";
}

} // namespace
} // namespace fs
