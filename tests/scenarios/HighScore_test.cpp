// A high score from start to finish, by the pointer alone: the menu, a classic game with one
// plate served, the rail left to fill, the name entry offered on the end panel (left once by
// the back key), a name typed (past the field's limit) and submitted; then a new engine on
// the same data folder finds the name in the classic table and on the scores screen. And the
// game itself, run twice on one data folder by the built-in player, leaves both tables whole
// and sorted.
#include "common/ChildProcess.h"
#include "common/TempFolder.h"
#include "crash/CrashChecks.h"
#include "engine/DataFolder.h"
#include "engine/SqliteStore.h"
#include "game/GameStats.h"
#include "scores/ScoreUIElement.h"
#include "scores/ScoresPanel.h"
#include "support/KitchenHarness.h"
#include "support/TutorialsSeen.h"

namespace fs {
namespace {

// Serves the first order (one food) as a player does: drawer, pan if it fries, plate.
void ServeFirstOrder(testing::KitchenHarness& k) {
    ASSERT_FALSE(k.Plates().empty());
    Plate* plate = k.Plates().front();
    const FoodID wanted = plate->requiredFoods.front();
    k.OpenDrawerOf(wanted);
    Food* food = k.ShelfFood(wanted);
    ASSERT_NE(food, nullptr);
    if (food->NeedsFrying()) {
        k.Drag(food->transform().position(), k.PanAt(1));
        ASSERT_GE(k.TickUntil([&] { return food->GetState() == FoodState::COOKED_READY; }), 0);
    }
    k.Drag(food->transform().position(), k.PlateAt(plate));
    ASSERT_EQ(k.Rail().completedPlatesCount, 1);
}

TEST(HighScore, ANameTypedAfterAClassicGameIsInTheTableOfTheNextRun) {
    TempFolder folder;
    const std::string file = folder / "data/store.db";
    std::string typed;
    std::int32_t score = 0;
    {
        testing::KitchenHarness k(3, SqliteStore::Open(file));
        k.TickSeconds(0.2);
        k.TapWidget(*k.Object("MainMenu").FindChild("NewGame"));
        k.TapWidget(k.Object("Classic"));
        ASSERT_TRUE(k.Object("PlayingField").activeSelf());
        ServeFirstOrder(k);
        ASSERT_GE(k.TickUntil([&] { return k.log.Contains("GAME OVER"); }, 60 * 120), 0);
        score = GameStats::GetFinalScore();
        ASSERT_GE(score, 1) << "one plate served beats the lowest default entry";

        GameObject& offer = *k.Object("EndGamePanel").FindChild("EnterName");
        ASSERT_TRUE(offer.activeSelf());
        k.TapWidget(offer);
        GameObject& panel = k.Object("EnterNamePanel");
        ASSERT_TRUE(panel.activeSelf());
        // Backed out once, and back again: the offer stands until a name is submitted.
        k.headless->PressBack();
        k.Tick();
        ASSERT_FALSE(panel.activeSelf());
        ASSERT_TRUE(offer.activeSelf());
        k.TapWidget(offer);
        ASSERT_TRUE(panel.activeSelf());
        GameObject& submit = *panel.FindChild("Submit");
        EXPECT_FALSE(submit.GetComponent<UIButton>()->interactable);

        GameObject& fieldObj = *panel.FindChild("NameField");
        k.TapWidget(fieldObj);
        EXPECT_TRUE(k.headless->textInputOn()) << "typing goes to the focused field";
        k.headless->Type("Zoë 😀 O'Brien");
        k.Tick();
        k.headless->Type("xyzw"); // the seventeenth character on does not fit
        k.Tick();
        auto* field = fieldObj.GetComponent<UIInputField>();
        typed = field->text();
        EXPECT_EQ(typed, "Zoë 😀 O'Brienxyz");
        EXPECT_EQ(UIInputField::CountCharacters(typed), 16u);

        k.TapWidget(submit);
        EXPECT_FALSE(panel.activeSelf());
        EXPECT_FALSE(offer.activeSelf()) << "once per ended game";
        EXPECT_TRUE(k.Object("EndGamePanel").activeSelf());
    }

    testing::GameSceneHarness next({}, SqliteStore::Open(file));
    const ScoresPanel* scores = ScoresPanel::instance.get();
    ASSERT_NE(scores, nullptr);
    const auto& table = scores->classicScores;
    const auto it = std::find_if(table.begin(), table.end(),
                                 [&](const ScoreEntry& e) { return e.name == typed; });
    ASSERT_NE(it, table.end());
    EXPECT_EQ(it->score, score);
    EXPECT_TRUE(std::is_sorted(table.begin(), table.end(),
                               [](const auto& a, const auto& b) { return a.score > b.score; }));
    for (const ScoreEntry& e : scores->adventureScores)
        EXPECT_EQ(e.name, "Zestra");

    next.TapWidget(*next.Object("MainMenu").FindChild("Scores"));
    GameObject& rows = *next.Object("ScoresScreen").FindChild("ClassicList")->FindChild("Content");
    bool shown = false;
    for (std::size_t i = 0; i < rows.childCount(); ++i)
        shown = shown || rows.child(i).FindChild("Name")->GetComponent<UIText>()->text == typed;
    EXPECT_TRUE(shown);
}

// The name entry takes the keyboard as it opens: typing needs no click, a caret shows where
// the letters go, the field keeps to its sixteen characters, Enter submits and says so. On the
// scores screen the new row is marked and scrolled into view, and the tabs show which table
// is up.
TEST(HighScore, TypingGoesStraightInAndTheNewRowIsMarkedInView) {
    testing::KitchenHarness k(3);
    k.TickSeconds(0.2);
    k.TapWidget(*k.Object("MainMenu").FindChild("NewGame"));
    k.TapWidget(k.Object("Classic"));
    ServeFirstOrder(k);
    ASSERT_GE(k.TickUntil([&] { return k.log.Contains("GAME OVER"); }, 60 * 120), 0);
    k.TapWidget(*k.Object("EndGamePanel").FindChild("EnterName"));

    GameObject& panel = k.Object("EnterNamePanel");
    GameObject& fieldObj = *panel.FindChild("NameField");
    auto* field = fieldObj.GetComponent<UIInputField>();
    EXPECT_TRUE(field->focused()) << "the field has the keyboard without a click";
    k.Tick();
    EXPECT_TRUE(k.headless->textInputOn());
    EXPECT_TRUE(fieldObj.FindChild("Caret")->activeSelf()) << "a caret at once";
    k.headless->Type("Mariana Constantinopla"); // 22 characters
    k.Tick();
    EXPECT_EQ(field->text(), "Mariana Constant") << "the name entry keeps sixteen";
    const std::string typed = field->text();
    k.headless->Enter();
    k.Tick();
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_TRUE(k.Object("NameSaved").activeInHierarchy()) << "a word that it went in";

    k.TapWidget(*k.Object("EndGamePanel").FindChild("Quit"));
    k.TapWidget(*k.Object("MainMenu").FindChild("Scores"));
    k.Tick();
    GameObject& list = *k.Object("ScoresScreen").FindChild("ClassicList");
    GameObject& rows = *list.FindChild("Content");
    int marked = 0;
    for (std::size_t i = 0; i < rows.childCount(); ++i) {
        GameObject& row = rows.child(i);
        if (!row.GetComponent<ScoreUIElement>()->highlighted()) continue;
        ++marked;
        EXPECT_EQ(row.FindChild("Name")->GetComponent<UIText>()->text, typed);
        EXPECT_TRUE(row.FindChild("NewMark")->activeSelf()) << "a star, not the colour alone";
        EXPECT_GE(i, 15u) << "low in the table: it had to be scrolled to";
        // Whole inside the list's window.
        const auto* r = row.GetComponent<RectWidget>();
        const auto* view = list.GetComponent<RectWidget>();
        EXPECT_LE(r->CanvasCenter().y + r->CanvasHalfSize().y,
                  view->CanvasCenter().y + view->CanvasHalfSize().y);
        EXPECT_GE(r->CanvasCenter().y - r->CanvasHalfSize().y,
                  view->CanvasCenter().y - view->CanvasHalfSize().y);
    }
    EXPECT_EQ(marked, 1);

    EXPECT_TRUE(k.Object("ClassicTabMarker").activeSelf());
    EXPECT_FALSE(k.Object("AdventureTabMarker").activeSelf());
    k.TapWidget(k.Object("AdventureTab"));
    EXPECT_FALSE(k.Object("ClassicTabMarker").activeSelf());
    EXPECT_TRUE(k.Object("AdventureTabMarker").activeSelf());
}

TEST(HighScore, TwoHeadlessRunsOnOneDataFolderLeaveBothTablesWholeAndSorted) {
    TempFolder folder;
    const std::string data = folder / "data";
    testing::MarkTutorialsSeenIn(data);
    for (const char* seed : {"1", "2"}) {
        // Long enough for one classic game of the built-in player and its name entry.
        const ChildProcess game =
            ChildProcess::Run({FS_GAME_BINARY, "--headless", "--data-dir", data, "--autoplay",
                               "--mode", "classic", "--frames", "90000", "--seed", seed},
                              folder / "out", folder / "err");
        ASSERT_EQ(game.status, 0) << game.err;
        ASSERT_NE(game.err.find("Name changed: Ana"), std::string::npos) << seed;
    }
    CrashEvidence e;
    for (StoredValue& v : SqliteStore::Open(StoreFileIn(data))->Snapshot())
        e.after.emplace(std::move(v.key), std::move(v.value));
    const auto& checks = CrashChecks();
    const auto whole = std::find_if(checks.begin(), checks.end(), [](const CrashCheck& c) {
        return std::string(c.name) == "score tables whole";
    });
    ASSERT_NE(whole, checks.end());
    EXPECT_EQ(whole->run(e), "");
    int names = 0;
    for (int p = 0; p < 20; ++p)
        if (e.after["ZestraScores.ClassicName" + std::to_string(p)] == StoreValue("Ana")) ++names;
    EXPECT_EQ(names, 2) << "one name from each run";
}

} // namespace
} // namespace fs
