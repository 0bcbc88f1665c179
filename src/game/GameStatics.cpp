/*
 * Puts the statics of the game, its statistics and the relaxed mode back to an empty state,
 * dropping the event subscribers and the food catalogue, so both must be set up again.
 */
#include "game/GameStatics.h"

#include "game/Game.h"
#include "game/GameStats.h"
#include "game/Relaxed.h"

namespace fs {

void ResetGameStatics() {
    Game::instance = nullptr;
    Game::gameplayPaused = false;
    Game::quitToMenuEvent.Clear();
    Game::foodSelectEvent.Clear();
    Game::onGameEnded.Clear();
    Game::onGameStarted.Clear();
    Game::selectedFood = nullptr;
    Game::foodsData.reset();
    GameStats::satisfactionSum = 0;
    GameStats::platesCount = 0;
    Relaxed::instance = nullptr;
    Relaxed::IsEnabled = false;
}

} // namespace fs
