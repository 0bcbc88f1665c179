// The settings screen's behaviour: its buttons step the volumes and the UI scale and switch
// fullscreen and reduced motion. Every change is stored at once and applied live (the
// mixer's groups, the canvases, the window); the back key or the back button closes it.
//
//   auto& panel = settingsScreen.AddComponent<SettingsPanel>();
//   panel.musicValue = musicLabel;
//   musicUp.onClick.Add(Delegate<>::Bind<&SettingsPanel::MusicUp>(&panel));
//
// The fullscreen switch shows what the window is now (F11 may have changed it), not only
// what was stored. Music switched off ("bgMusic" not 1) shows as 0 %; raising it from
// there starts the music again.
#pragma once

#include "engine/Behaviour.h"
#include "engine/UI.h"
#include "game/GameSettings.h"

#include <vector>

namespace fs {

class SettingsPanel : public Behaviour {
public:
    Ref<UIText> musicValue;
    Ref<UIText> effectsValue;
    Ref<UIText> uiScaleValue;
    // The UI scale's two buttons: a step that would change nothing at this window's size is
    // not offered, and the button pressed stays under the pointer as the screen resizes.
    Ref<GameObject> uiScaleDown, uiScaleUp;
    // One label each for on and off, so every text the switch can show is a placed one.
    Ref<GameObject> fullscreenOn, fullscreenOff;
    Ref<GameObject> reducedMotionOn, reducedMotionOff;

    void MusicDown() { StepMusic(-1); }
    void MusicUp() { StepMusic(+1); }
    void EffectsDown() { StepEffects(-1); }
    void EffectsUp() { StepEffects(+1); }
    void UiScaleDown() { StepUiScale(-1); }
    void UiScaleUp() { StepUiScale(+1); }
    void ToggleFullscreen();
    void ToggleReducedMotion();
    void PressBack();

    const GameSettings& settings() const { return settings_; }
    // Reads the store and applies what the game itself applies (volumes, UI scale; the
    // window opens fullscreen by itself): the scene calls it once it is built, before the
    // screen was ever opened. The UI scale reaches every canvas of the world.
    static GameSettings ApplyStored();

    void OnEnable() override;
    void Update() override;

private:
    static bool MusicSwitchedOff();
    void StepMusic(int direction);
    void StepEffects(int direction);
    void StepUiScale(int direction);
    void Changed(const char* key, int value);
    void Refresh();
    const Canvas* ScreensCanvas() const;
    std::vector<int> OfferedUiScales() const;
    void KeepOnScreenAt(const GameObject& widget, Vector2 screenPoint);

    GameSettings settings_;
    Vector2 refreshedFor_{-1, -1}; // the window size the offered steps were worked out for
};

} // namespace fs
