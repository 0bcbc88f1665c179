/*
 * Builds the settings card, hidden, on the canvas and the menu button that opens it. Small helpers
 * make the rows: each places a caption and its control, binds the presses to the SettingsPanel on
 * the card, and returns the widgets the panel has to reach later. Every x in a row is written for
 * left-to-right reading and multiplied by Side(), so one set of numbers serves both directions.
 * Applying the stored settings is a separate call that doesn't depend on the card.
 */
#include "scenes/SettingsScreen.h"

#include "game/MainMenu.h"
#include "game/SettingsPanel.h"
#include "localization/LanguageManager.h"
#include "scenes/ShowObjectButton.h"
#include "scenes/UiFactory.h"

#include <string>

namespace fs {

namespace {
constexpr Vector2 kCard{1200, 900};
// Inside the card's stitched border on the left, clear of the controls on the right.
constexpr float kCaptionX = -240;
// Centred at -240, a caption runs from -500 to 20, which leaves 80 before the controls start at
// 100.
constexpr Vector2 kCaptionSize{520, 90};
constexpr float kTextSize = 46;
constexpr Vector2 kStepSize{100, 90};
// The minus covers 100 to 200, the value 205 to 375 and the plus 380 to 480, so only 5 units part
// them: widening one means moving its neighbours.
constexpr float kMinusX = 150, kValueX = 290, kPlusX = 430;
constexpr Vector2 kValueSize{170, 90};
// Centred on kValueX this covers 100 to 480, the same span as a whole stepper, so the controls
// line up down the card.
constexpr Vector2 kToggleSize{380, 90};
constexpr Color kInk{0.15f, 0.1f, 0.08f, 1};
constexpr Color kButtonInk{0.2f, 0.1f, 0.05f, 1};

using Press = Delegate<>;

// Right-to-left languages read the rows from the other side: the caption on the right,
// its control on the left, and a stepper's plus on the left as well.
float Side() {
    // Read while the rows are being built; nothing here moves them afterwards.
    return LanguageManager::RightToLeft() ? -1.0f : 1.0f;
}

// The alignment flips along with the position, so the text starts at the caption's outer edge: x =
// -500 normally, 500 when mirrored.
void Caption(GameObject& screen, const std::string& name, const std::string& key, float y) {
    ui::TextLabel(screen, name + "Caption", key, {kCaptionX * Side(), y}, kCaptionSize, kTextSize)
        .alignment = Side() > 0 ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight;
}

// A button whose face is a sign, not a word.
GameObject& SignButton(GameObject& screen, const std::string& name, const char* sign, float x,
                       float y, const Press& onClick) {
    // Mirroring happens here, so callers pass the left-to-right x: the plus at 430 lands at -430
    // in a right-to-left language.
    GameObject& o =
        ui::Panel(screen, name, {x * Side(), y}, kStepSize, {1, 1, 1, 1}, "Sprites/UI/button");
    // Takes the sign as literal text, where ui::TextLabel takes a language key.
    ui::Label(o, "Label", sign, {0, 0}, kStepSize, 60, kButtonInk);
    o.AddComponent<UIButton>().onClick.Add(onClick);
    return o;
}

struct StepperParts {
    Ref<UIText> value;
    Ref<GameObject> down, up;
};

// Object names grow from the row's name: "Music" gives MusicCaption, MusicDown, MusicValue and
// MusicUp. The value starts empty and is returned so that the panel can write it.
StepperParts Stepper(GameObject& screen, const std::string& name, const std::string& key, float y,
                     const Press& down, const Press& up) {
    Caption(screen, name, key, y);
    StepperParts parts;
    parts.down = SignButton(screen, name + "Down", "\xE2\x88\x92", kMinusX, y, down); // minus
    parts.value =
        ui::Label(screen, name + "Value", "", {kValueX * Side(), y}, kValueSize, kTextSize, kInk);
    parts.up = SignButton(screen, name + "Up", "+", kPlusX, y, up);
    return parts;
}

struct Toggle {
    Ref<GameObject> on, off;
};

// One button carries both words on the same spot, so only one may be active at a time; both
// objects are returned to let the panel choose.
Toggle Switch(GameObject& screen, const std::string& name, const std::string& key, float y,
              const Press& onClick) {
    Caption(screen, name, key, y);
    GameObject& o = ui::Panel(screen, name, {kValueX * Side(), y}, kToggleSize, {1, 1, 1, 1},
                              "Sprites/UI/button");
    o.AddComponent<UIButton>().onClick.Add(onClick);
    Toggle t;
    t.on = ui::TextLabel(o, "On", "settings_on", {0, 0}, kToggleSize, 40, kButtonInk).gameObject();
    t.off =
        ui::TextLabel(o, "Off", "settings_off", {0, 0}, kToggleSize, 40, kButtonInk).gameObject();
    return t;
}
} // namespace

void BuildSettingsScreen(GameObject& canvas, GameObject& menu, MainMenu& mainMenu) {
    GameObject& screen = ui::ModalPanel(canvas, "SettingsScreen", kCard);
    // Hidden before the panel component is added, and still hidden while the panel's references
    // are filled in below.
    screen.SetActive(false);
    auto& panel = screen.AddComponent<SettingsPanel>();
    mainMenu.settingsPanelObj = screen;

    ui::TextLabel(screen, "Title", "settings_title", {0, 345}, {1000, 100}, 68);
    // Rows step down by 110 from 225 to -215; at 90 high they keep 20 between them, so an added
    // row needs the later ones and the back button moved.
    panel.musicValue = Stepper(screen, "Music", "settings_music", 225,
                               Press::Bind<&SettingsPanel::MusicDown>(&panel),
                               Press::Bind<&SettingsPanel::MusicUp>(&panel))
                           .value;
    panel.effectsValue = Stepper(screen, "Effects", "settings_effects", 115,
                                 Press::Bind<&SettingsPanel::EffectsDown>(&panel),
                                 Press::Bind<&SettingsPanel::EffectsUp>(&panel))
                             .value;
    // Unlike the two volume rows, this one hands its down and up buttons to the panel as well as
    // the value.
    const StepperParts scale = Stepper(screen, "UiScale", "settings_ui_scale", 5,
                                       Press::Bind<&SettingsPanel::UiScaleDown>(&panel),
                                       Press::Bind<&SettingsPanel::UiScaleUp>(&panel));
    panel.uiScaleValue = scale.value;
    panel.uiScaleDown = scale.down;
    panel.uiScaleUp = scale.up;
    const Toggle full = Switch(screen, "Fullscreen", "settings_fullscreen", -105,
                               Press::Bind<&SettingsPanel::ToggleFullscreen>(&panel));
    panel.fullscreenOn = full.on;
    panel.fullscreenOff = full.off;
    const Toggle motion = Switch(screen, "ReducedMotion", "settings_reduced_motion", -215,
                                 Press::Bind<&SettingsPanel::ToggleReducedMotion>(&panel));
    panel.reducedMotionOn = motion.on;
    panel.reducedMotionOff = motion.off;
    ui::Button(screen, "SettingsBack", "settings_back", {0, -335}, {360, 100},
               Press::Bind<&SettingsPanel::PressBack>(&panel));

    // Made as ui::Button makes its buttons, with the opener on the button's own object.
    constexpr Vector2 kOpenSize{560, 120};
    GameObject& open =
        ui::Panel(menu, "Settings", {0, -170}, kOpenSize, {1, 1, 1, 1}, "Sprites/UI/button");
    // The size follows the button's height: 120 * 0.45 = 54.
    ui::TextLabel(open, "Label", "settings_open", {0, 0}, kOpenSize, kOpenSize.y * 0.45f,
                  kButtonInk);
    // Made before the button's press is bound, because the delegate holds this component's
    // address.
    auto& show = open.AddComponent<ShowObjectButton>();
    show.target = screen;
    open.AddComponent<UIButton>().onClick.Add(Press::Bind<&ShowObjectButton::Press>(&show));
}

// A static call, so it needs no SettingsPanel object and can run whether or not the screen has
// been built.
void ApplyStoredSettings() {
    SettingsPanel::ApplyStored();
}

} // namespace fs
