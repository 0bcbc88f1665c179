// The game's sound effects. Other classes call the static operations, which reach the
// sources through instance; a missing instance or source stays silent.
#pragma once

#include "engine/Audio.h"
#include "engine/Behaviour.h"

namespace fs {

class GameSounds : public Behaviour {
public:
    static Ref<GameSounds> instance;

    Ref<AudioSource> gameOver;

    static void PlayGameOverSound();

    void Awake() override { instance = this; }
};

} // namespace fs
