#include "game/SettingsPanel.h"

#include "audio/GameSounds.h"
#include "engine/Engine.h"
#include "engine/Input.h"

#include <algorithm>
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

// A button not offered is faded and takes no press.
void Offer(const Ref<GameObject>& button, bool offered) {
    GameObject* o = button.get();
    if (!o) return;
    const float alpha = offered ? 1.0f : 0.35f;
    if (auto* b = o->GetComponent<UIButton>()) b->interactable = offered;
    if (auto* i = o->GetComponent<UIImage>()) i->color.a = alpha;
    if (GameObject* label = o->FindChild("Label"))
        if (auto* t = label->GetComponent<UIText>()) t->color.a = alpha;
}

Vector2 ScreenPointOf(const GameObject& o) {
    const auto* w = o.GetComponent<RectWidget>();
    const Canvas* c = w ? w->canvas() : nullptr;
    return c ? c->CanvasToScreen(w->CanvasCenter(), Engine::Current().screenSize()) : Vector2{};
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
    // A screen moved to keep a button under the pointer opens in the middle again.
    transform().localPosition.x = 0;
    transform().localPosition.y = 0;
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

const Canvas* SettingsPanel::ScreensCanvas() const {
    const auto* w = gameObject().GetComponent<RectWidget>();
    const Canvas* c = w ? w->canvas() : nullptr;
    return c ? &c->Outermost() : nullptr;
}

std::vector<int> SettingsPanel::OfferedUiScales() const {
    const Canvas* c = ScreensCanvas();
    if (!c) return {GameSettings::kUiScales.begin(), GameSettings::kUiScales.end()};
    return GameSettings::OfferedUiScales(*c, Engine::Current().screenSize());
}

void SettingsPanel::StepUiScale(int direction) {
    const Canvas* c = ScreensCanvas();
    const std::vector<int> offered = OfferedUiScales();
    if (!c || offered.empty()) return;
    const int shown =
        GameSettings::ShownUiScale(settings_.uiScale, offered, *c, Engine::Current().screenSize());
    const auto at = std::find(offered.begin(), offered.end(), shown);
    if (at == offered.end()) return;
    if (direction > 0 && at + 1 == offered.end()) return;
    if (direction < 0 && at == offered.begin()) return;
    const GameObject* pressed = (direction > 0 ? uiScaleUp : uiScaleDown).get();
    const Vector2 before = pressed ? ScreenPointOf(*pressed) : Vector2{};
    settings_.uiScale = direction > 0 ? *(at + 1) : *(at - 1);
    Changed(GameSettings::kUiScale, settings_.uiScale);
    if (pressed) KeepOnScreenAt(*pressed, before);
}

// The screen grows or shrinks about the window's middle; moving it by what the widget moved
// puts the widget back where it was. The move is at most the stepper's own shift, so the
// card stays inside the window.
void SettingsPanel::KeepOnScreenAt(const GameObject& widget, Vector2 screenPoint) {
    const auto* w = widget.GetComponent<RectWidget>();
    const Canvas* c = w ? w->canvas() : nullptr;
    if (!c) return;
    const Vector2 wanted = c->ScreenToCanvas(screenPoint, Engine::Current().screenSize());
    const Vector2 now = w->CanvasCenter();
    transform().localPosition.x += wanted.x - now.x;
    transform().localPosition.y += wanted.y - now.y;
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
    const std::vector<int> offered = OfferedUiScales();
    const Canvas* c = ScreensCanvas();
    const Vector2 screen = Engine::Current().screenSize();
    const int shown =
        c ? GameSettings::ShownUiScale(settings_.uiScale, offered, *c, screen) : settings_.uiScale;
    SetPercent(uiScaleValue, c ? GameSettings::UiScaleLook(shown, *c, screen) : shown);
    Offer(uiScaleDown, !offered.empty() && shown != offered.front());
    Offer(uiScaleUp, !offered.empty() && shown != offered.back());
    refreshedFor_ = screen;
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
    // A resized window may offer other steps of the UI scale.
    if (Engine::Current().screenSize() != refreshedFor_) Refresh();
    if (!Input::backKeyDown()) return;
    Input::UseBackKey();
    PressBack();
}

} // namespace fs
