// Stored settings are read within bounds: a hand-edited or old value never reaches the mixer
// or the canvas as it is.
#include "engine/MemoryStore.h"
#include "game/GameSettings.h"

#include <gtest/gtest.h>

namespace fs {
namespace {

struct StoredCase {
    const char* name;
    int stored;
    int volume;  // as musicVolume reads it
    int uiScale; // as uiScale reads it
};

class GameSettingsLoad : public ::testing::TestWithParam<StoredCase> {};

TEST_P(GameSettingsLoad, BringsStoredValuesIntoRange) {
    MemoryStore store;
    store.SetInt("musicVolume", GetParam().stored);
    store.SetInt("uiScale", GetParam().stored);
    const GameSettings s = GameSettings::Load(store);
    EXPECT_EQ(s.musicVolume, GetParam().volume);
    EXPECT_EQ(s.uiScale, GetParam().uiScale);
    EXPECT_EQ(s.effectsVolume, 100); // absent: the default
}

INSTANTIATE_TEST_SUITE_P(Values, GameSettingsLoad,
                         ::testing::Values(StoredCase{"InRange", 90, 90, 90},
                                           StoredCase{"Negative", -5, 0, 80},
                                           StoredCase{"Huge", 250, 100, 150},
                                           StoredCase{"Zero", 0, 0, 80},
                                           StoredCase{"BetweenScales", 113, 100, 125}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(GameSettings, StepsStayInRangeAndOnTheGrid) {
    EXPECT_EQ(GameSettings::StepVolume(100, +1), 100);
    EXPECT_EQ(GameSettings::StepVolume(0, -1), 0);
    EXPECT_EQ(GameSettings::StepVolume(95, -1), 90); // a stored odd value lands on the grid
    EXPECT_EQ(GameSettings::StepVolume(30, +1), 40);
    EXPECT_EQ(GameSettings::StepUiScale(150, +1), 150);
    EXPECT_EQ(GameSettings::StepUiScale(80, -1), 80);
    EXPECT_EQ(GameSettings::StepUiScale(100, +1), 125);
    EXPECT_EQ(GameSettings::StepUiScale(100, -1), 90);
}

} // namespace
} // namespace fs
