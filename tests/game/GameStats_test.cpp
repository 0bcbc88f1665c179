/*
 * Checks the statistics of a game, fed one plate score at a time: the plate count, a satisfaction
 * level and a final score. The figures are static and outlive a game, so each test calls
 * StartNewGame before it adds plates. A table of worked examples pins the numbers, and two further
 * tests pin the symmetry around 0.5 and the moment of the reset.
 */
#include "game/GameStats.h"

#include <gtest/gtest.h>

#include <vector>

namespace fs {
namespace {

struct StatsCase {
    const char* name;
    std::vector<float> plateScores;
    int level;
    int score;
};

class GameStatsCases : public ::testing::TestWithParam<StatsCase> {};

TEST_P(GameStatsCases, LevelAndScore) {
    GameStats::StartNewGame();
    for (float s : GetParam().plateScores)
        GameStats::AddNewCompletedPlate(s);
    EXPECT_EQ(GameStats::GetPlatesCount(), static_cast<int>(GetParam().plateScores.size()));
    EXPECT_EQ(GameStats::GetSatisfactionLevel(), GetParam().level);
    EXPECT_EQ(GameStats::GetFinalScore(), GetParam().score);
}

// The rows fit a level of 100 at a mean of 0.5, falling to 0 at means of 0 and 1, and a score of
// level times plates over 10, rounded. Ten plates summing to 4.55 have a mean of 0.455, so level
// 91 and score 91; one plate at level 98 gives 9.8, shown as 10.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, GameStatsCases,
    ::testing::Values(
        StatsCase{"NoPlates", {}, 0, 0},
        StatsCase{"TenPlatesSumming455",
                  {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.3f, 0.25f},
                  91,
                  91},
        StatsCase{"SevenPlatesAtHalf", {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, 100, 70},
        StatsCase{"FivePlatesAt04", {0.4f, 0.4f, 0.4f, 0.4f, 0.4f}, 80, 40},
        StatsCase{"FivePlatesAt06", {0.6f, 0.6f, 0.6f, 0.6f, 0.6f}, 80, 40},
        StatsCase{"OnePlateAt049RoundsTheScoreUp", {0.49f}, 98, 10},
        StatsCase{"OnePlateAt075", {0.75f}, 50, 5}, StatsCase{"OnePlateAt0", {0.0f}, 0, 0},
        StatsCase{"OnePlateAt1", {1.0f}, 0, 0},
        StatsCase{"FivePlatesAtLevel81Give405ShownAs41",
                  {0.405f, 0.405f, 0.405f, 0.405f, 0.405f},
                  81,
                  41},
        StatsCase{"MirrorOfLevel81", {0.595f, 0.595f, 0.595f, 0.595f, 0.595f}, 81, 41}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(GameStatsTest, LevelIsSymmetricAroundHalf) {
    // At t = 0.5 the pair is 0 and 1, the two ends of the range.
    for (float t : {0.01f, 0.1f, 0.25f, 0.37f, 0.5f}) {
        GameStats::StartNewGame();
        GameStats::AddNewCompletedPlate(0.5f - t);
        const int below = GameStats::GetSatisfactionLevel();
        GameStats::StartNewGame();
        GameStats::AddNewCompletedPlate(0.5f + t);
        EXPECT_EQ(GameStats::GetSatisfactionLevel(), below) << "t=" << t;
    }
}

TEST(GameStatsTest, OnlyTheNextGameResetsTheFigures) {
    GameStats::StartNewGame();
    GameStats::AddNewCompletedPlate(0.5f);
    const int score = GameStats::GetFinalScore();
    GameStats::AddNewCompletedPlate(0.5f); // a plate after the game over still counts
    EXPECT_GT(GameStats::GetFinalScore(), score);
    GameStats::StartNewGame();
    EXPECT_EQ(GameStats::GetPlatesCount(), 0);
    EXPECT_EQ(GameStats::GetFinalScore(), 0);
}

} // namespace
} // namespace fs
