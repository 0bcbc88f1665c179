#include "game/GameStats.h"

#include <cmath>

namespace fs {

float GameStats::satisfactionSum = 0;
std::int32_t GameStats::platesCount = 0;

void GameStats::StartNewGame() {
    platesCount = 0;
    satisfactionSum = 0;
}

void GameStats::AddNewCompletedPlate(float plateScore) {
    platesCount = platesCount + 1;
    satisfactionSum = satisfactionSum + plateScore;
}

std::int32_t GameStats::GetPlatesCount() {
    return platesCount;
}

std::int32_t GameStats::GetSatisfactionLevel() {
    // Also keeps the average from dividing by zero.
    if (platesCount <= 0) return 0;
    const float average = satisfactionSum / static_cast<float>(platesCount);
    // 100 at the best mean plate score, 0.5, and 2 less per hundredth away from it (0 at
    // 0 or 1), rounded; step by step in float, as the rule is written.
    const float d = std::fabs(average - 0.5f);
    // An average of 0.25 is 0.25 off, so x runs 25, -50, 50, 50.5 and is cut to 50.
    float x = d * 100.0f;
    x = x * -2.0f;
    x = x + 100.0f;
    x = x + 0.5f;
    return static_cast<std::int32_t>(x);
}

std::int32_t GameStats::GetFinalScore() {
    const std::int32_t count = platesCount;
    const std::int32_t level = GetSatisfactionLevel();
    // Three plates at level 85 make 2550, then 25.5 + 0.5, so 26.
    const std::int32_t product = count * level * 10;
    const float y = static_cast<float>(product) / 100.0f + 0.5f;
    return static_cast<std::int32_t>(y);
}

} // namespace fs
