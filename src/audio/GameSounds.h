// The game's sound effects. Other classes call the static operations, which reach the
// sources through instance; a missing instance or source stays silent.
//
//   GameSounds::PlayFrySound();            // a food lands in a pan
//   GameSounds::PlayFoodNameSound(plate);  // the spoken order of a new plate
#pragma once

#include "engine/Audio.h"
#include "engine/Behaviour.h"

#include <vector>

namespace fs {

class Plate;

class GameSounds : public Behaviour {
public:
    static Ref<GameSounds> instance;

    std::vector<Ref<AudioSource>> fry; // one is picked at random each time
    Ref<AudioSource> newPlate;
    Ref<AudioSource> gameOver;
    Ref<AudioSource> trash;
    Ref<AudioSource> plateDone;
    Ref<AudioSource> hurryUp;

    static void PlayFrySound();
    static void PlayNewPlateSound();
    // The spoken order; the voices come later, so for now a new plate says nothing.
    static void PlayFoodNameSound(Plate* plate);
    static void PlayPlateCompletedSound();
    static void PlayTrashSound();
    // In the base language only: the warning is a spoken one.
    static void PlayHurryUpSound();
    static void PlayGameOverSound();

    void Awake() override { instance = this; }

private:
    static void Play(Ref<AudioSource> GameSounds::*source);
    static bool BaseLanguageInUse();
};

} // namespace fs
