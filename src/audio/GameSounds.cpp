#include "audio/GameSounds.h"

namespace fs {

Ref<GameSounds> GameSounds::instance;

void GameSounds::PlayGameOverSound() {
    if (GameSounds* s = instance.get())
        if (AudioSource* src = s->gameOver.get()) src->Play();
}

} // namespace fs
