// The high score screens as the scene builds them: the menu's Scores button opens our own
// tables with their tabs and back button; the platform leaderboard button is there only
// where the platform has a social service, and asks that service for its screen. The back
// key closes the scores screen as its back button does.
#include "engine/Platform.h"
#include "engine/SocialService.h"
#include "game/Game.h"
#include "game/MainMenu.h"
#include "scores/ScoresPanel.h"
#include "support/GameSceneFixture.h"

namespace fs {
namespace {

// The count is kept by reference because the service is handed over to Install, after which the
// test has no pointer to it and reads the fixture's own int instead.
class RecordingSocial : public SocialService {
public:
    RecordingSocial(bool available, int& shown) : available_(available), shown_(shown) {}
    bool available() const override { return available_; }
    void ShowLeaderboard() override { ++shown_; }

private:
    bool available_;
    int& shown_;
};

class LeaderboardButton : public ::testing::TestWithParam<bool> {
protected:
    // The service is in place before the test body builds its harness, so the scene finds it while
    // being set up. Member initialisers run before this body, so shown is already 0.
    LeaderboardButton() {
        SocialService::Install(std::make_unique<RecordingSocial>(GetParam(), shown));
    }
    // A destructor's body runs before the members go, so shown is still alive while the recorder
    // that refers to it is replaced. The harness, local to the test body, is gone by then.
    ~LeaderboardButton() override { SocialService::Install(nullptr); }
    int shown = 0;
};

TEST_P(LeaderboardButton, ShownAndAskingTheServiceOnlyWhereThereIsOne) {
    testing::GameSceneHarness game;
    GameObject& button = *game.Object("MainMenu").FindChild("Leaderboard");
    EXPECT_EQ(button.activeSelf(), GetParam());
    // The hidden button cannot be tapped, so that case calls the menu's handler directly. The
    // recorder counts even when it reports itself unavailable, so a call that slipped through
    // would make shown 1 instead of 0.
    if (GetParam())
        game.TapWidget(button);
    else
        game.Object("MainMenu").GetComponent<MainMenu>()->PressScores();
    EXPECT_EQ(shown, GetParam() ? 1 : 0);
    EXPECT_FALSE(game.Object("ScoresScreen").activeSelf()) << "our tables are another screen";
}

INSTANTIATE_TEST_SUITE_P(Service, LeaderboardButton, ::testing::Bool(),
                         [](const auto& row) { return row.param ? "Available" : "Missing"; });

// Installs nothing and reads the current service, so it relies on the fixture above having removed
// its recorder.
TEST(DesktopSocial, ReportsItselfMissing) {
    EXPECT_FALSE(SocialService::Current().available());
}

class ScoresScreenTest : public testing::GameSceneFixture {
protected:
    GameObject& Screen() { return Object("ScoresScreen"); }
    GameObject& Part(const std::string& name) { return *Screen().FindChild(name); }
    std::size_t Rows(const std::string& list) {
        GameObject& content = *Part(list).FindChild("Content");
        std::size_t n = 0;
        // Children already marked for destruction are still in the list and are left out, so rows
        // being replaced do not count twice.
        for (std::size_t i = 0; i < content.childCount(); ++i)
            if (!content.child(i).destroying()) ++n;
        return n;
    }
};

TEST_F(ScoresScreenTest, TheScoresButtonOpensOurTablesTabsSwitchAndBackCloses) {
    EXPECT_FALSE(Screen().activeSelf());
    TapWidget(*Object("MainMenu").FindChild("Scores"));
    ASSERT_TRUE(Screen().activeSelf());
    EXPECT_TRUE(Part("ClassicTitle").activeSelf());
    EXPECT_TRUE(Part("ClassicList").activeSelf());
    EXPECT_FALSE(Part("AdventureList").activeSelf());
    EXPECT_EQ(Rows("ClassicList"), 20u);

    TapWidget(Part("AdventureTab"));
    EXPECT_TRUE(Part("AdventureTitle").activeSelf());
    EXPECT_FALSE(Part("ClassicTitle").activeSelf());
    EXPECT_TRUE(Part("AdventureList").activeSelf());
    EXPECT_FALSE(Part("ClassicList").activeSelf());
    EXPECT_EQ(Rows("AdventureList"), 20u);

    TapWidget(Part("Back"));
    EXPECT_FALSE(Screen().activeSelf());
    EXPECT_TRUE(Object("MainMenu").activeSelf());
    EXPECT_FALSE(Platform::quitRequested());
}

TEST_F(ScoresScreenTest, TheBackKeyClosesTheScreenAndOnlyTheScreen) {
    // The quit request is global and outlives a test, so it is cleared here before it is checked,
    // and again at the end because the second key press sets it.
    Platform::ResetQuit();
    TapWidget(*Object("MainMenu").FindChild("Scores"));
    ASSERT_TRUE(Screen().activeSelf());
    headless->PressBack();
    Tick();
    EXPECT_FALSE(Screen().activeSelf());
    EXPECT_FALSE(Platform::quitRequested()) << "the menu beneath did not take the key too";
    headless->PressBack();
    Tick();
    EXPECT_TRUE(Platform::quitRequested()) << "the next one is the menu's again";
    Platform::ResetQuit();
}

TEST_F(ScoresScreenTest, EnterInTheNameFieldSubmitsOnlyAName) {
    Game::OpenEnterNamePanel();
    GameObject& panel = Object("EnterNamePanel");
    ASSERT_TRUE(panel.activeSelf());
    TapWidget(*panel.FindChild("NameField"));
    headless->Enter();
    Tick();
    EXPECT_TRUE(panel.activeSelf()) << "no name yet";
    // The field is tapped again, so the typing does not depend on it keeping the focus after the
    // refused Enter.
    TapWidget(*panel.FindChild("NameField"));
    headless->Type("Bo");
    headless->Enter();
    Tick();
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_TRUE(log.Contains("Name changed: Bo"));
}

TEST_F(ScoresScreenTest, StoredNamesAreKeptToWhatTheNameFieldTakes) {
    const auto* field =
        Object("EnterNamePanel").FindChild("NameField")->GetComponent<UIInputField>();
    ASSERT_NE(field, nullptr);
    // Without this check, two limits of 0 would satisfy the comparison below.
    EXPECT_GT(field->characterLimit, 0);
    EXPECT_EQ(ScoresPanel::instance->nameCharacters, field->characterLimit);
}

} // namespace
} // namespace fs
