// What the player achieved in the current game, and the two numbers made from it:
// the satisfaction level (best when the plates average 0.5) and the final score.
// The arithmetic is single precision in a fixed order, so scores match everywhere.
#pragma once

#include <cstdint>

namespace fs {

class GameStats {
public:
    GameStats() = delete;

    static void StartNewGame();
    static void AddNewCompletedPlate(float plateScore);
    static std::int32_t GetPlatesCount();
    // 100 - 200 * |average - 0.5|, rounded half up; 0 without plates.
    static std::int32_t GetSatisfactionLevel();
    // plates * level / 10, rounded half up.
    static std::int32_t GetFinalScore();

    static float satisfactionSum;
    static std::int32_t platesCount;
};

} // namespace fs
