#include "scenes/SoundSwitch.h"

#include "audio/SoundButton.h"
#include "engine/Audio.h"
#include "game/MainMenu.h"
#include "scenes/UiFactory.h"

namespace fs {

void BuildSoundSwitch(GameObject& menu, MainMenu& mainMenu) {
    // Muted silences everything, the music with it; the music's own switch is left alone.
    AudioMixer& mixer = AudioMixer::Get();
    mixer.AddSnapshot("Normal", {{"Master", 1.0f}});
    mixer.AddSnapshot("Muted", {{"Master", 0.0f}});
    mainMenu.normalAudioSn = {"Normal"};
    mainMenu.mutedAudioSn = {"Muted"};
    mainMenu.audioWeight = {1.0f};

    GameObject& obj =
        ui::Panel(menu, "SoundButton", {860, 470}, {110, 110}, {1, 1, 1, 1}, "Sprites/UI/sound_on");
    ui::KeepToEdge(obj, {1, 1});
    auto& button = obj.AddComponent<UIButton>();
    auto& sound = obj.AddComponent<SoundButton>();
    sound.onSprite = "Sprites/UI/sound_on";
    sound.offSprite = "Sprites/UI/sound_off";
    UIImage& image = *obj.GetComponent<UIImage>(); // ui::Panel made it
    image.alsoShows = {sound.offSprite};
    sound.image = image;
    // Beside the button on the window's side, ending at the button: a longer word grows
    // into the bare wall and never past the window's edge.
    constexpr Vector2 kCaptionSize{420, 56};
    UIText& caption = ui::Label(obj, "Caption", "", {-55 - 14 - kCaptionSize.x / 2, 0},
                                kCaptionSize, 36, {0.3f, 0.16f, 0.07f, 1});
    caption.alignment = TextAnchor::MiddleRight;
    sound.caption = caption;
    sound.onKey = "menu_sound_on";
    sound.offKey = "menu_sound_off";
    button.onClick.Add(Delegate<>::Bind<&MainMenu::PressSounds>(&mainMenu));
    button.onClick.Add(Delegate<>::Bind<&SoundButton::Refresh>(&sound));
    ui::Feel(obj);
}

} // namespace fs
