#include "game/SettingsPanel.h"

#include "audio/GameSounds.h"
#include "engine/Engine.h"
#include "engine/Input.h"

#include <string>
#include <vector>

namespace fs {

namespace {
void Show(const Ref<GameObject>& on, const Ref<GameObject>& off, bool value) {
    if (GameObject* o = on.get()) o->SetActive(value);
    if (GameObject* o = off.get()) o->SetActive(!value);
}

void SetPercent(const Ref<UIText>& label, int percent) {
    if (UIText* t = label.get()) t->text = std::to_string(percent) + " %";
}

// Every canvas, shown or not: a panel with a canvas of its own (the pause panel) keeps the
// same scale as the screens under it.
void ApplyScale(const GameSettings& s) {
    const World& world = Engine::Current().world();
    std::vector<Canvas*> canvases;
    for (std::size_t i = 0; i < world.rootCount(); ++i)
        world.root(i).GetComponentsInChildren<Canvas>(canvases, true);
    for (Canvas* c : canvases)
        s.ApplyUiScale(*c);
}
} // namespace

GameSettings SettingsPanel::ApplyStored() {
    Engine& engine = Engine::Current();
    const GameSettings s = GameSettings::Load(engine.store());
    s.ApplyVolumes(engine.mixer());
    ApplyScale(s);
    return s;
}

bool SettingsPanel::MusicSwitchedOff() {
    return Engine::Current().store().GetInt("bgMusic", 1) != 1;
}

void SettingsPanel::OnEnable() {
    settings_ = GameSettings::Load(Engine::Current().store());
    // Music switched off is silent whatever its volume: shown as none, so that raising it
    // is the way back.
    if (MusicSwitchedOff()) settings_.musicVolume = 0;
    settings_.fullscreen = Engine::Current().backend().fullscreen();
    Refresh();
}

void SettingsPanel::StepMusic(int direction) {
    settings_.musicVolume = GameSettings::StepVolume(settings_.musicVolume, direction);
    Changed(GameSettings::kMusicVolume, settings_.musicVolume);
    if (direction <= 0 || settings_.musicVolume == 0 || !MusicSwitchedOff()) return;
    GameSounds* sounds = GameSounds::instance.get();
    const AudioSource* music = sounds ? sounds->bgMusic.get() : nullptr;
    if (music && !music->isPlaying()) sounds->TriggerBGMusic(); // starts it and stores 1
}

void SettingsPanel::StepEffects(int direction) {
    settings_.effectsVolume = GameSettings::StepVolume(settings_.effectsVolume, direction);
    Changed(GameSettings::kEffectsVolume, settings_.effectsVolume);
}

void SettingsPanel::StepUiScale(int direction) {
    settings_.uiScale = GameSettings::StepUiScale(settings_.uiScale, direction);
    Changed(GameSettings::kUiScale, settings_.uiScale);
}

void SettingsPanel::ToggleFullscreen() {
    settings_.fullscreen = !settings_.fullscreen;
    Engine::Current().backend().SetFullscreen(settings_.fullscreen);
    Changed(GameSettings::kFullscreen, settings_.fullscreen ? 1 : 0);
}

void SettingsPanel::ToggleReducedMotion() {
    settings_.reducedMotion = !settings_.reducedMotion;
    Changed(GameSettings::kReducedMotion, settings_.reducedMotion ? 1 : 0);
}

void SettingsPanel::PressBack() {
    gameObject().SetActive(false);
}

// Only the key that changed is written: the others may be shown as this run has them (the
// window's state) rather than as the player chose them for the next.
void SettingsPanel::Changed(const char* key, int value) {
    Engine& engine = Engine::Current();
    engine.store().SetInt(key, value);
    settings_.ApplyVolumes(engine.mixer());
    ApplyScale(settings_);
    Refresh();
}

void SettingsPanel::Refresh() {
    SetPercent(musicValue, settings_.musicVolume);
    SetPercent(effectsValue, settings_.effectsVolume);
    SetPercent(uiScaleValue, settings_.uiScale);
    Show(fullscreenOn, fullscreenOff, settings_.fullscreen);
    Show(reducedMotionOn, reducedMotionOff, settings_.reducedMotion);
}

// Over the main menu, which leaves the key to a screen that lies on it. F11 changes the
// window behind the screen's back: the switch follows it at once.
void SettingsPanel::Update() {
    if (const bool window = Engine::Current().backend().fullscreen();
        window != settings_.fullscreen) {
        settings_.fullscreen = window;
        Refresh();
    }
    if (!Input::backKeyDown()) return;
    Input::UseBackKey();
    PressBack();
}

} // namespace fs
