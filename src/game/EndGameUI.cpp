/*
 * Writes the final numbers into the panel's texts, skipping a text whose reference is empty, and
 * passes replay and quit on to Game's static functions.
 */
#include "game/EndGameUI.h"

#include "game/Game.h"

#include <string>

namespace fs {

void EndGameUI::SetStats(std::int32_t ordersNo, std::int32_t satisfaction, std::int32_t score) {
    if (auto* t = textOrdersCount.get()) t->text = std::to_string(ordersNo);
    if (auto* t = textSatisfaction.get()) t->text = std::to_string(satisfaction) + " %";
    if (auto* t = textFinalScore.get()) t->text = std::to_string(score);
}

void EndGameUI::ReplayGame() {
    Game::RestartCurrentGame();
}

void EndGameUI::QuitToMenu() {
    Game::GoToMenu();
}

} // namespace fs
