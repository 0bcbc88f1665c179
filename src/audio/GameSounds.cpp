#include "audio/GameSounds.h"

#include "engine/Random.h"
#include "localization/LanguageManager.h"

namespace fs {

Ref<GameSounds> GameSounds::instance;

void GameSounds::Play(Ref<AudioSource> GameSounds::*source) {
    if (GameSounds* s = instance.get())
        if (AudioSource* src = (s->*source).get()) src->Play();
}

bool GameSounds::BaseLanguageInUse() {
    const LanguageManager* lm = LanguageManager::Instance();
    return lm && lm->LanguageTag().empty();
}

void GameSounds::PlayFrySound() {
    GameSounds* s = instance.get();
    if (!s || s->fry.empty()) return;
    const int i = Random::Range(0, static_cast<int>(s->fry.size()));
    if (AudioSource* src = s->fry[static_cast<std::size_t>(i)].get()) src->Play();
}

void GameSounds::PlayNewPlateSound() {
    Play(&GameSounds::newPlate);
}

void GameSounds::PlayFoodNameSound(Plate*) {
}

void GameSounds::PlayPlateCompletedSound() {
    Play(&GameSounds::plateDone);
}

void GameSounds::PlayTrashSound() {
    Play(&GameSounds::trash);
}

void GameSounds::PlayHurryUpSound() {
    if (BaseLanguageInUse()) Play(&GameSounds::hurryUp);
}

void GameSounds::PlayGameOverSound() {
    Play(&GameSounds::gameOver);
}

} // namespace fs
