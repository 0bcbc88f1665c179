#include "game/MainMenu.h"

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Platform.h"
#include "engine/SocialService.h"
#include "social/SocialSystem.h"

namespace fs {

void MainMenu::PressNewGame() {
    if (GameObject* o = newGamePanelObj.get()) o->SetActive(true);
}

// The platform's own leaderboard screen; our tables are the scores screen's business.
void MainMenu::PressScores() {
    SocialService& social = SocialService::Current();
    if (social.available()) social.ShowLeaderboard();
}

void MainMenu::PressExit() {
    Platform::Quit();
}

// Any stored value but 0 is on, as the sound button reads it: with an odd value kept from
// elsewhere the button would otherwise show "on" over a muted game.
// The first time it is applied at once: a muted game starts silent, not after a tenth of a
// second of full volume.
void MainMenu::OnEnable() {
    soundOn = Engine::Current().store().GetInt("soundOn", 1) != 0;
    ApplySound(soundApplied_ ? kSoundTransitionSeconds : 0.0f);
    soundApplied_ = true;
}

void MainMenu::PressSounds() {
    soundOn = !soundOn;
    Engine::Current().store().SetInt("soundOn", soundOn ? 1 : 0);
    RefreshSound();
}

void MainMenu::RefreshSound() {
    ApplySound(kSoundTransitionSeconds);
}

void MainMenu::ApplySound(float seconds) {
    AudioMixer::Get().TransitionToSnapshots(soundOn ? normalAudioSn : mutedAudioSn, audioWeight,
                                            seconds);
}

bool MainMenu::IsTopmost() const {
    for (const Ref<GameObject>* screen : {&newGamePanelObj, &scoresPanelObj, &settingsPanelObj})
        if (const GameObject* o = screen->get(); o && o->activeInHierarchy()) return false;
    // The rating panel takes the back key itself; a second after it closed, the key is still
    // its own, so one press too many never quits the game.
    if (const SocialSystem* social = SocialSystem::Instance(); social && social->RateInProgress())
        return false;
    return true;
}

// The mode panel opens over the menu with the menu still active; its back key closes
// only the panel, so the menu leaves the key to whatever screen lies over it.
void MainMenu::Update() {
    if (!Input::backKeyDown() || !IsTopmost()) return;
    Input::UseBackKey();
    Platform::Quit();
}

} // namespace fs
