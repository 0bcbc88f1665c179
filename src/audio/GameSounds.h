// The game's sound effects, its background music and the spoken orders. Other classes call
// the static operations, which reach the sources through instance; a missing instance or
// source stays silent. The spoken orders and the hurry-up warning are English recordings,
// so they play only while the base language file is loaded.
//
//   GameSounds::PlayFrySound();            // a food lands in a pan
//   GameSounds::PlayFoodNameSound(plate);  // "tomato with potato and mushroom"
//
// The object must not sit under the playing field: a spoken order runs to its end through
// pause, shop, the end of the game and the return to the menu, and its routine stops with
// the object that carries it.
#pragma once

#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "game/FoodID.h"

#include <memory>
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
    Ref<AudioSource> railWarning; // a tick without words: heard in every language
    Ref<AudioSource> bgMusic;
    // By the value of FoodID: element 0 (NONE) is never played, so 16 elements.
    std::vector<Ref<AudioSource>> foodNames;
    Ref<AudioSource> withWord;
    float withLength = 0.28f; // seconds from the start of withWord to the next name
    Ref<AudioSource> andWord;
    float andLength = 0.33f;

    static void PlayFrySound();
    static void PlayNewPlateSound();
    // Starts a spoken order of its own; two plates close together are heard overlapping.
    static void PlayFoodNameSound(Plate* plate);
    static void PlayPlateCompletedSound();
    static void PlayTrashSound();
    static void PlayHurryUpSound();
    static void PlayRailWarningSound();
    static void PlayGameOverSound();

    // Music off when it plays, on when it does not; the choice is kept under "bgMusic".
    void TriggerBGMusic();
    // The spoken order of this plate. It keeps the plate's live list of missing foods, not
    // the plate: a food served meanwhile is not spoken, and a plate gone is no danger.
    Routine PlayPlateNameSounds(const Plate& plate);

    void Awake() override { instance = this; }
    void Start() override;

private:
    static void Play(Ref<AudioSource> GameSounds::*source);
    static bool BaseLanguageInUse();
    Routine SpeakOrder(std::shared_ptr<const std::vector<FoodID>> foods);
};

} // namespace fs
