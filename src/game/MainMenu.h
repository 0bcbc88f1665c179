// The main menu: new game, scores, settings, exit, and the sound switch. The back key quits
// from here, but only while no screen of the menu (the mode panel, the scores or settings
// screen) lies over it.
// The switch moves the mixer between its normal and muted snapshots and keeps the choice
// under "soundOn"; it touches no single sound, so the music switch stays as it was.
#pragma once

#include "engine/Behaviour.h"

#include <string>
#include <vector>

namespace fs {

class MainMenu : public Behaviour {
public:
    Ref<GameObject> newGamePanelObj;
    Ref<GameObject> scoresPanelObj;
    Ref<GameObject> settingsPanelObj;

    bool soundOn = true;
    std::vector<std::string> normalAudioSn; // mixer snapshots, weighted by audioWeight
    std::vector<std::string> mutedAudioSn;
    std::vector<float> audioWeight{1.0f};

    void PressNewGame();
    void PressScores();
    void PressExit();
    // Flips the switch, stores it and applies it; the button's picture follows only if its
    // Refresh runs after this.
    void PressSounds();
    void RefreshSound();
    // Rating and more apps belong to the social kit.
    void PressRate() {}
    void PressMoreApps() {}
    // Each time the menu shows, the stored switch is applied: a game started muted stays so.
    void OnEnable() override;
    void Update() override;

private:
    static constexpr float kSoundTransitionSeconds = 0.1f;
    void ApplySound(float seconds);
    bool IsTopmost() const;
    bool soundApplied_ = false;
};

} // namespace fs
