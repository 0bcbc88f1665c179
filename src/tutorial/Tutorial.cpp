#include "tutorial/Tutorial.h"

#include "game/Game.h"

namespace fs {

Ref<Tutorial> Tutorial::instance;
bool Tutorial::isOn = false;

// Listening from creation: the first game must not start before the tutorial hears it.
void Tutorial::Awake() {
    instance = this;
    Game::onGameEnded.Add(Delegate<>::Bind<&Tutorial::Game_onGameEnded>(this));
}

void Tutorial::OnDestroy() {
    Game::onGameEnded.Remove(Delegate<>::Bind<&Tutorial::Game_onGameEnded>(this));
}

void Tutorial::Game_onGameEnded() {
    ClearState();
}

void Tutorial::ClearState() {
    isOn = false;
    Game::gameplayPaused = false;
}

} // namespace fs
