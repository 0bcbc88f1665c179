// The name entry: the submit button follows the field, the final score goes to the table of
// the mode just played (adventure first, none after a relaxed game), the panel closes every
// time, and the name's log line cannot break the log. And the end panel's offer of it.
#include "adventure/Adventure.h"
#include "engine/Log.h"
#include "game/Game.h"
#include "game/GameStats.h"
#include "game/Relaxed.h"
#include "scores/EnterNameUI.h"
#include "scores/NameEntryOffer.h"
#include "scores/ScoresFixture.h"

#include <gtest/gtest.h>

namespace fs {
namespace {

// Builds the name entry by hand beside a scores panel, wired through the same field and button
// events that a player would trigger. The world owns the objects; the pointers kept here are
// borrowed and last as long as it does.
class NameEntryHarness : public testing::ScoresHarness {
public:
    NameEntryHarness() {
        SetMode(false, false);
        panel = &Panel();
        panelObj = &world().CreateObject("EnterNamePanel");
        // Hidden before the component is added, since its button and field references are set at
        // the end of this constructor. A test shows the panel once everything is connected.
        panelObj->SetActive(false);
        ui = &panelObj->AddComponent<EnterNameUI>();
        submit = &world().CreateObject("Submit", panelObj).AddComponent<UIButton>();
        field = &world().CreateObject("NameField", panelObj).AddComponent<UIInputField>();
        // Typing reaches the component through this event alone: it takes over the name, writes
        // the log line and switches the submit button, so tests change the field and never set the
        // name directly.
        field->onValueChanged.Add(
            Delegate<const std::string&>::Bind<&EnterNameUI::OnEnterNameValueChanged>(ui));
        submit->onClick.Add(Delegate<>::Bind<&EnterNameUI::SubmitScore>(ui));
        ui->submitButton = submit;
        ui->inputName = field;
    }
    ~NameEntryHarness() override { SetMode(false, false); }

    // The mode flags are static and outlive the world, so the harness clears them when it is built
    // and again when it goes.
    static void SetMode(bool adventure, bool relaxed) {
        Adventure::isEnabled = adventure;
        Relaxed::IsEnabled = relaxed;
    }
    // The game just ended with this many plates, each cooked just right: 10 points a plate.
    static void Played(int plates) {
        // Starts from fresh statistics, so the plates of an earlier test don't add to this score.
        GameStats::StartNewGame();
        for (int i = 0; i < plates; ++i)
            GameStats::AddNewCompletedPlate(0.5f);
    }

    LogCapture log;
    ScoresPanel* panel = nullptr;
    GameObject* panelObj = nullptr;
    EnterNameUI* ui = nullptr;
    UIButton* submit = nullptr;
    UIInputField* field = nullptr;
};

class NameEntryTest : public ::testing::Test, public NameEntryHarness {};

TEST_F(NameEntryTest, SubmitCanBePressedExactlyWhileTheFieldHoldsACharacter) {
    panelObj->SetActive(true);
    EXPECT_FALSE(submit->interactable) << "nothing typed yet";
    field->InsertText("A");
    EXPECT_TRUE(submit->interactable);
    EXPECT_TRUE(log.Contains("Name changed: A"));
    field->Backspace();
    EXPECT_FALSE(submit->interactable);
    // Any character counts, and blanks are not trimmed: one space enables the button and is kept
    // as the name.
    field->InsertText(" ");
    EXPECT_TRUE(submit->interactable) << "a blank is a name";
    // Shown again later: the field and the button are as the player left them.
    panelObj->SetActive(false);
    panelObj->SetActive(true);
    EXPECT_TRUE(submit->interactable);
    EXPECT_EQ(ui->playerName, " ");
}

TEST_F(NameEntryTest, TheLogLineEscapesControlsAndTheNameStaysAsTyped) {
    panelObj->SetActive(true);
    // The line break would split the entry and let the typed text pass for a log line of its own.
    // In the log it becomes the four characters \x0a.
    field->SetText("Bo\nGAME OVER");
    EXPECT_TRUE(log.Contains("Name changed: Bo\\x0aGAME OVER"));
    // The log is matched by whole entries: the escaped line above does contain these words, yet
    // this must find nothing.
    EXPECT_FALSE(log.Contains("GAME OVER"));
    EXPECT_EQ(ui->playerName, "Bo\nGAME OVER");
}

// One finished game and the table its score should land in. A dash covers both reasons for landing
// in neither: the mode keeps no scores, or the score is too low.
struct SubmitCase {
    const char* name;
    bool adventure;
    bool relaxed;
    int plates;
    char table; // 'c' classic, 'a' adventure, '-' neither
};

class Submission : public ::testing::TestWithParam<SubmitCase>, public NameEntryHarness {};

// The mode and the plates are set before the submit, which reads both. The panel has to close in
// each case, even when the name goes nowhere.
TEST_P(Submission, GoesToTheTableOfTheModePlayedAndClosesThePanel) {
    const SubmitCase& c = GetParam();
    SetMode(c.adventure, c.relaxed);
    Played(c.plates);
    panelObj->SetActive(true);
    field->SetText("Ana");
    ui->SubmitScore();

    EXPECT_FALSE(panelObj->activeSelf());
    const bool classic = c.table == 'c', adventure = c.table == 'a';
    // Row 15 starts with a default entry of 40 points. Five plates make 50, which takes that row
    // when the score belongs to the table; the other table must keep its 40.
    EXPECT_EQ(panel->classicScores[15].name, classic ? "Ana" : "Zestra");
    EXPECT_EQ(panel->adventureScores[15].name, adventure ? "Ana" : "Zestra");
    EXPECT_EQ(Scores(panel->classicScores)[15], classic ? 50 : 40);
    EXPECT_EQ(Scores(panel->adventureScores)[15], adventure ? 50 : 40);
    // A score that enters no table writes nothing to the store. One that does leaves the same 80
    // entries whichever of the two tables it went to.
    EXPECT_EQ(store().Snapshot().size(), classic || adventure ? 80u : 0u);
}

// With both flags set adventure wins, so a relaxed flag still on from an earlier game doesn't cost
// the player the adventure entry.
INSTANTIATE_TEST_SUITE_P(Paths, Submission,
                         ::testing::Values(SubmitCase{"Classic", false, false, 5, 'c'},
                                           SubmitCase{"Relaxed", false, true, 5, '-'},
                                           SubmitCase{"Adventure", true, false, 5, 'a'},
                                           SubmitCase{"AdventureAfterRelaxed", true, true, 5, 'a'},
                                           SubmitCase{"ClassicTooLow", false, false, 0, '-'}),
                         [](const auto& row) { return std::string(row.param.name); });

struct OfferCase {
    const char* name;
    bool adventure;
    bool relaxed;
    int plates;
    bool offered;
};

class Offer : public ::testing::TestWithParam<OfferCase>, public NameEntryHarness {};

TEST_P(Offer, OnlyForAScoreThatEntersItsTableAndUntilANameIsSubmitted) {
    const OfferCase& c = GetParam();
    GameObject& holder = world().CreateObject("Offer");
    // Kept inactive until the button and the panel are assigned; activating it then has to hide
    // the button, as no game has ended yet.
    holder.SetActive(false);
    auto& offer = holder.AddComponent<NameEntryOffer>();
    GameObject& button = world().CreateObject("EnterName");
    offer.offerButton = button;
    offer.enterNamePanel = panelObj;
    holder.SetActive(true);
    EXPECT_FALSE(button.activeSelf()) << "nothing to offer before a game ends";

    SetMode(c.adventure, c.relaxed);
    Played(c.plates);
    // Raised last, because the offer is decided at this moment from the mode and the score set
    // just above.
    Game::onGameEnded.Raise();
    EXPECT_EQ(button.activeSelf(), c.offered);
    if (!c.offered) return;
    // Takes the button away but leaves the panel hidden in this harness, which is why the test
    // shows the panel itself before it cancels.
    offer.OpenNameEntry();
    EXPECT_FALSE(button.activeSelf()) << "not while the entry is open";
    panelObj->SetActive(true); // as the game's OpenEnterNamePanel does
    offer.CancelNameEntry();
    EXPECT_FALSE(panelObj->activeSelf());
    EXPECT_TRUE(button.activeSelf()) << "closed without a name: the offer stands";
}

// RelaxedHigh scores 500 points with its 50 plates and still gets no offer, so the mode decides
// there, not the score. ClassicZero is the reverse: the right mode, but 0 points don't enter the
// table.
INSTANTIATE_TEST_SUITE_P(Cases, Offer,
                         ::testing::Values(OfferCase{"Classic", false, false, 5, true},
                                           OfferCase{"ClassicZero", false, false, 0, false},
                                           OfferCase{"RelaxedHigh", false, true, 50, false},
                                           OfferCase{"Adventure", true, false, 5, true},
                                           OfferCase{"AdventureAfterRelaxed", true, true, 5, true}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace fs
