// The two tables: defaults on a first run, where a new score lands, what the store holds
// after an add (all 80 keys, in one batch), a store that holds only some keys or values of
// the wrong type, and a table read back from the file after the store was closed.
#include "common/TempFolder.h"
#include "engine/Log.h"
#include "engine/SqliteStore.h"
#include "scores/ScoresFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace fs {
namespace {

using testing::ScoresHarness;

// Builds a panel over a store, adds or seeds scores, and compares three views of the same data:
// the score tables in memory, the rows on the screen and the keys in the store. The panel reads
// the store when Panel() activates it, so stored keys must be seeded before that call. Most cases
// use the recording memory store, which counts writes and batches; the last uses a database file
// and two harnesses, one after the other.
class ScoresPanelTest : public ::testing::Test, public ScoresHarness {};

TEST_F(ScoresPanelTest, AFirstRunShowsTheDefaultClassicTableAndWritesNothing) {
    ScoresPanel& panel = Panel();
    EXPECT_EQ(ScoresPanel::instance.get(), &panel);
    for (const auto* table : {&panel.classicScores, &panel.adventureScores}) {
        EXPECT_EQ(Scores(*table), DefaultScores());
        for (const ScoreEntry& e : *table)
            EXPECT_EQ(e.name, "Zestra");
    }
    EXPECT_TRUE(panel.classicTitle->activeSelf());
    EXPECT_FALSE(panel.adventureTitle->activeSelf());
    EXPECT_TRUE(panel.classicPanel->gameObject().activeSelf());
    EXPECT_FALSE(panel.adventurePanel->gameObject().activeSelf());
    const auto rows = Rows(*panel.classicPanelContainer);
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows.front(), (std::pair<std::string, std::string>{"Zestra", "190"}));
    EXPECT_EQ(rows.back(), (std::pair<std::string, std::string>{"Zestra", "1"}));
    // The defaults live in memory only. Showing them must not store them, or a first look at the
    // scores would already fill the store.
    EXPECT_TRUE(store().Snapshot().empty());
}

struct InsertCase {
    const char* name;
    std::int32_t score;
    int position; // where it lands; -1: it does not enter
};

// Six scores times two tables give twelve tests, so both tables are held to the same rules.
class ScoreInsertion : public ::testing::TestWithParam<std::tuple<InsertCase, bool>>,
                       public ScoresHarness {};

TEST_P(ScoreInsertion, LandsInItsSortedPlaceOrChangesNothing) {
    const auto& [c, adventure] = GetParam();
    ScoresPanel& panel = Panel();
    // Starting on the other tab makes a switch visible: an accepted score must turn the screen, a
    // refused one must leave it.
    panel.SetupScores(!adventure); // the other tab is up when the score comes
    auto& table = adventure ? panel.adventureScores : panel.classicScores;
    auto& other = adventure ? panel.classicScores : panel.adventureScores;
    // Asked before the add, because adding a score changes the lowest entry that the answer
    // depends on.
    EXPECT_EQ(adventure ? panel.IsNewAdventureScore(c.score) : panel.IsNewClassicScore(c.score),
              c.position >= 0);

    if (adventure)
        panel.AddNewAdventureScore("Ana", c.score);
    else
        panel.AddNewClassicScore("Ana", c.score);

    EXPECT_EQ(Scores(other), DefaultScores());
    if (c.position < 0) {
        EXPECT_EQ(Scores(table), DefaultScores());
        EXPECT_TRUE(store().Snapshot().empty());
        EXPECT_EQ(panel.adventureTitle->activeSelf(), !adventure) << "the screen was touched";
        return;
    }
    // The lowest entry made room: the rest moved down one place below the newcomer.
    std::vector<std::int32_t> expected = DefaultScores();
    // Removing the last entry first keeps the table at 20, and makes position 19 the end of the
    // list, which is still a valid place to insert. For 105, the defaults 190 to 110 fill places 0
    // to 8, so it lands at 9, ahead of 100.
    expected.pop_back();
    expected.insert(expected.begin() + c.position, c.score);
    EXPECT_EQ(Scores(table), expected);
    EXPECT_EQ(table[static_cast<std::size_t>(c.position)].name, "Ana");
    // The screen turned to the table that changed, with the newcomer in its row.
    EXPECT_EQ(panel.adventureTitle->activeSelf(), adventure);
    const auto rows =
        Rows(adventure ? *panel.adventurePanelContainer : *panel.classicPanelContainer);
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows[static_cast<std::size_t>(c.position)],
              (std::pair<std::string, std::string>{"Ana", std::to_string(c.score)}));
}

// The fresh table ends in 1, which sets the edge: a score of 1 ties with the lowest and replaces
// it, while 0 stays out.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreInsertion,
    ::testing::Combine(::testing::Values(InsertCase{"Top", 500, 0}, InsertCase{"Middle", 105, 9},
                                         InsertCase{"Bottom", 5, 19},
                                         InsertCase{"EqualToLowest", 1, 19},
                                         InsertCase{"ZeroAgainstAFreshTable", 0, -1},
                                         InsertCase{"Negative", -40, -1}),
                       ::testing::Bool()),
    [](const auto& row) {
        // Joins both parameters into one test name, such as "MiddleAdventure", since the case name
        // alone would occur twice.
        return std::string(std::get<0>(row.param).name) +
               (std::get<1>(row.param) ? "Adventure" : "Classic");
    });

TEST_F(ScoresPanelTest, TheFirstAddWritesAllEightyKeysInOneBatch) {
    ScoresPanel& panel = Panel();
    panel.AddNewClassicScore("Ana", 55);
    EXPECT_EQ(recording->batches, 1);
    // Twenty places, each with a name and a score, in two tables: 20 x 2 x 2 = 80.
    EXPECT_EQ(recording->writes, 80);
    EXPECT_EQ(recording->writesOutsideBatch, 0);
    EXPECT_EQ(store().Snapshot().size(), 80u);
    for (int p = 0; p < 20; ++p) {
        const std::string at = std::to_string(p);
        const auto pos = static_cast<std::size_t>(p);
        EXPECT_EQ(store().GetString("ZestraScores.ClassicName" + at),
                  panel.classicScores[pos].name);
        EXPECT_EQ(store().GetInt("ZestraScores.ClassicScore" + at), panel.classicScores[pos].score);
        // The adventure table was not touched, yet its defaults are stored with the classic one,
        // so after the first save the store describes both tables in full.
        EXPECT_EQ(store().GetString("ZestraScores.AdvName" + at), "Zestra");
        EXPECT_EQ(store().GetInt("ZestraScores.AdvScore" + at), DefaultScores()[pos]);
    }
    // 190 to 60 fill places 0 to 13, so 55 comes next, at 14.
    EXPECT_EQ(store().GetString("ZestraScores.ClassicName14"), "Ana");
}

TEST_F(ScoresPanelTest, AStoreWithSomeKeysMixesStoredAndDefaultEntriesSorted) {
    // Each slot falls back by itself: a missing or unusable name or score takes that slot's
    // default, and the other half of the pair is kept. Sorting comes after that, so a slot's
    // number in the store need not be its place in the table.
    store().SetInt("ZestraScores.ClassicScore0", INT_MAX);
    store().SetString("ZestraScores.ClassicName3", "Ana");
    store().SetInt("ZestraScores.ClassicScore3", 1000);
    store().SetString("ZestraScores.ClassicScore7", "lots"); // not a number: the default
    store().SetInt("ZestraScores.ClassicName12", 5);         // not a text: the default
    store().SetInt("ZestraScores.ClassicScore19", -5);       // a score all the same
    store().SetString("ZestraScores.AdvName4", "Bo");        // a name without its score
    ScoresPanel& panel = Panel();

    std::vector<std::int32_t> classic = {INT_MAX, 1000};
    // INT_MAX replaced slot 0's 190, 1000 replaced slot 3's 160 and -5 replaced the final 1. Slot
    // 7 keeps its default of 120, so only 160 is left out of the run.
    for (int s = 180; s >= 10; s -= 10)
        if (s != 160) classic.push_back(s);
    classic.push_back(-5);
    EXPECT_EQ(Scores(panel.classicScores), classic);
    EXPECT_EQ(panel.classicScores[1].name, "Ana");
    for (const ScoreEntry& e : panel.classicScores) {
        // Slot 3's name must travel with its score to second place, and slot 12's number must not
        // show up as a name.
        EXPECT_EQ(e.name, e.score == 1000 ? "Ana" : "Zestra");
    }
    EXPECT_EQ(Scores(panel.adventureScores), DefaultScores());
    // Without a stored score the slot keeps its default of 150, so the name stays in fifth place.
    EXPECT_EQ(panel.adventureScores[4].name, "Bo");
    // The bounds follow the table as loaded: -5 ties with the lowest entry and may enter, -6 may
    // not.
    EXPECT_TRUE(panel.IsNewClassicScore(-5));
    EXPECT_FALSE(panel.IsNewClassicScore(-6));
}

TEST_F(ScoresPanelTest, AStoredNameLongerThanATypedOneIsCutWhenReadWithOneLine) {
    store().SetString("ZestraScores.ClassicName0", std::string(1 << 20, 'n'));
    // The highest score keeps the long name at place 0, both after loading and after the later
    // add, so the same key can be checked again.
    store().SetInt("ZestraScores.ClassicScore0", 5000);
    const std::string sixteen = "Ż\u00f3\u0142w Ã\u00f1a 1234567"; // 16 characters, 21 bytes
    store().SetString("ZestraScores.AdvName2", sixteen);
    store().SetString("ZestraScores.AdvName3", sixteen + "\u00e9");
    // Must exist before the panel is built, as the names are cut, and the line logged, while the
    // store is read.
    LogCapture log;
    ScoresPanel& panel = Panel(16);
    EXPECT_EQ(panel.classicScores[0].name, std::string(16, 'n'));
    // Finds a row by its score, which is unique in this table. Slots 2 and 3 have the default
    // scores 170 and 160.
    const auto name = [&](int score) {
        for (const ScoreEntry& e : panel.adventureScores)
            if (e.score == score) return e.name;
        return std::string();
    };
    EXPECT_EQ(name(170), sixteen);
    EXPECT_EQ(name(160), sixteen) << "cut on a character, not in one";
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("cut"), std::string::npos) << log.lines()[0];
    // Two names were too long, the classic one and the 17-character one. The name of exactly 16
    // characters is not counted.
    EXPECT_NE(log.lines()[0].find("2, the first under \"ZestraScores.ClassicName0\""),
              std::string::npos)
        << log.lines()[0];

    // The next save writes the cut name, not a megabyte.
    panel.AddNewClassicScore("Ana", 100);
    EXPECT_EQ(store().GetString("ZestraScores.ClassicName0"), std::string(16, 'n'));
}

TEST_F(ScoresPanelTest, TwoFillingsInOneFrameLeaveOneRowPerEntry) {
    ScoresPanel& panel = Panel();
    GameObject& list = *panel.classicPanelContainer;
    std::size_t childrenInFrame = 0;
    struct Twice : Behaviour {
        std::function<void()> fn;
        void Update() override { fn(); }
    };
    auto& twice = world().CreateObject("Twice").AddComponent<Twice>();
    // The fillings run inside Update so that both fall within one frame. The hook then switches
    // itself off, or it would refill the list in every later frame.
    twice.fn = [&] {
        panel.FillScrollView(panel.classicScores, &list);
        panel.FillScrollView(panel.classicScores, &list);
        childrenInFrame = list.childCount();
        twice.SetBehaviourEnabled(false);
    };
    Tick();
    // 20 rows from building the panel and 20 from each of the two fillings.
    EXPECT_EQ(childrenInFrame, 60u) << "the old rows stay until the frame ends";
    ASSERT_EQ(list.childCount(), 20u);
    const auto rows = Rows(list);
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].second, std::to_string(DefaultScores()[i])) << i;
}

// Names as players type them, and what a name must never do to the store.
const std::vector<std::string> kAwkwardNames = {
    "😀 Chef 🍳", "שרה כהן", "O'Brien \"Bo\"", "'; DROP TABLE kv; --", " ", "", "ABCDEFGHIJKLMNOP",
    "李小龍",   "a\nb\tc", "Zoë\\n"};

TEST(ScoresPanelFile, TablesReadBackTheSameAfterTheStoreIsClosedAndReopened) {
    TempFolder folder;
    const std::string file = folder / "data/store.db";
    std::vector<ScoreEntry> classic, adventure;
    {
        // The inner scope ends the first harness, and its store with it, before the file is opened
        // again. What the second panel shows can then come only from the file.
        ScoresHarness first(SqliteStore::Open(file));
        ScoresPanel& panel = first.Panel();
        // Each score beats the one before, so every name enters at the top and the order ends up
        // reversed: name i of the ten lands at place 9 - i.
        for (std::size_t i = 0; i < kAwkwardNames.size(); ++i)
            panel.AddNewClassicScore(kAwkwardNames[i], static_cast<std::int32_t>(1000 + i));
        panel.AddNewAdventureScore(kAwkwardNames[0], 77);
        // Copied out because the panel goes away with its harness at the end of this scope.
        classic = panel.classicScores;
        adventure = panel.adventureScores;
    }
    ScoresHarness second(SqliteStore::Open(file));
    ScoresPanel& panel = second.Panel();
    ASSERT_EQ(panel.classicScores.size(), 20u);
    for (std::size_t i = 0; i < 20; ++i) {
        EXPECT_EQ(panel.classicScores[i].name, classic[i].name) << i;
        EXPECT_EQ(panel.classicScores[i].score, classic[i].score) << i;
        EXPECT_EQ(panel.adventureScores[i].name, adventure[i].name) << i;
        EXPECT_EQ(panel.adventureScores[i].score, adventure[i].score) << i;
    }
    EXPECT_EQ(panel.classicScores[0].name, "Zoë\\n");
    // Index 3 in the list of names, so place 6. The quote and the SQL words must come back as
    // plain text.
    EXPECT_EQ(panel.classicScores[6].name, "'; DROP TABLE kv; --");
    // 190 to 80 fill places 0 to 11, so 77 stands at 12, ahead of 70.
    EXPECT_EQ(panel.adventureScores[12].score, 77);
}

} // namespace
} // namespace fs
