/*
 * Plays one-shot effects, switches the background music and speaks a plate's order. The one-shot
 * calls start a source and return at once, while a spoken order runs as a routine that waits out
 * each recording before starting the next. The music choice goes through the engine's store, so
 * Start can pick it up again.
 */
#include "audio/GameSounds.h"

#include "engine/Engine.h"
#include "engine/Random.h"
#include "game/Game.h"
#include "localization/LanguageManager.h"
#include "orders/Plate.h"

namespace fs {

Ref<GameSounds> GameSounds::instance;

namespace {
void PlaySource(const Ref<AudioSource>& source) {
    if (AudioSource* s = source.get()) s->Play();
}
} // namespace

// Taking a pointer to member lets static callers name a source before an object is known to exist.
void GameSounds::Play(Ref<AudioSource> GameSounds::*source) {
    if (GameSounds* s = instance.get()) PlaySource(s->*source);
}

// An empty tag means the base language; without a manager the answer is false, so speech stays
// silent.
bool GameSounds::BaseLanguageInUse() {
    const LanguageManager* lm = LanguageManager::Instance();
    return lm && lm->LanguageTag().empty();
}

void GameSounds::Start() {
    instance = this;
    // A missing key reads as 1, so music starts by default.
    if (Engine::Current().store().GetInt("bgMusic", 1) == 1) PlaySource(bgMusic);
}

void GameSounds::TriggerBGMusic() {
    AudioSource* music = bgMusic.get();
    // The source decides, not the stored value: with no source, playing is false and 1 is stored.
    const bool playing = music && music->isPlaying();
    if (music) playing ? music->Stop() : music->Play();
    Engine::Current().store().SetInt("bgMusic", playing ? 0 : 1);
}

void GameSounds::PlayFrySound() {
    GameSounds* s = instance.get();
    if (!s || s->fry.empty()) return;
    const int i = Random::Range(0, static_cast<int>(s->fry.size()));
    PlaySource(s->fry[static_cast<std::size_t>(i)]);
}

void GameSounds::PlayNewPlateSound() {
    Play(&GameSounds::newPlate);
}

void GameSounds::PlayFoodNameSound(Plate* plate) {
    GameSounds* s = instance.get();
    if (!s || !plate || !BaseLanguageInUse()) return;
    s->StartRoutine(s->PlayPlateNameSounds(*plate));
}

Routine GameSounds::PlayPlateNameSounds(const Plate& plate) {
    return SpeakOrder(plate.requiredFoods.Share());
}

// The list is read afresh at every step: a food served while the order is spoken leaves
// it, and the names still to come move up one place.
Routine GameSounds::SpeakOrder(std::shared_ptr<const std::vector<FoodID>> foods) {
    if (!BaseLanguageInUse()) co_return;
    // Three foods give name, "with", name, "and", name; a fourth follows without a connecting
    // word.
    for (std::size_t i = 0; i < foods->size(); ++i) {
        if (i == 1) {
            PlaySource(withWord);
            co_await WaitForSeconds(withLength);
        } else if (i == 2) {
            PlaySource(andWord);
            co_await WaitForSeconds(andLength);
        }
        // A food served during the connecting word may leave no food at this place.
        if (i >= foods->size()) break;
        const FoodID f = (*foods)[i];
        const auto index = static_cast<std::size_t>(f);
        if (f != FoodID::NONE && index < foodNames.size()) PlaySource(foodNames[index]);
        const FoodInfo* info = Game::GetFoodInfo(f);
        // The wait lasts the food's soundLength even if no source played, and zero without food
        // info.
        co_await WaitForSeconds(info ? info->soundLength : 0.0);
    }
    co_await WaitForFrame{};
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

void GameSounds::PlayRailWarningSound() {
    Play(&GameSounds::railWarning);
}

void GameSounds::PlayGameOverSound() {
    Play(&GameSounds::gameOver);
}

} // namespace fs
