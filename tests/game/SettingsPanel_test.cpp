// The settings screen on the real game scene, as a player uses it from the main menu.
#include "audio/GameSounds.h"
#include "engine/Audio.h"
#include "engine/MemoryStore.h"
#include "engine/Platform.h"
#include "game/ClassState.h"
#include "support/GameSceneFixture.h"
#include "support/KeepDeviceLanguage.h"

#include <memory>
#include <string>
#include <vector>

namespace fs {
namespace {

using testing::GameSceneHarness;

// The store goes with the game it was given to, so a restart needs a separate copy of the saved
// values. A value is taken as an int or else as a string; std::get throws on any other type.
std::unique_ptr<KeyValueStore> CopyOf(KeyValueStore& store) {
    auto copy = std::make_unique<MemoryStore>();
    for (const StoredValue& v : store.Snapshot()) {
        if (const int* i = std::get_if<int>(&v.value))
            copy->SetInt(v.key, *i);
        else
            copy->SetString(v.key, std::get<std::string>(v.value));
    }
    return copy;
}

class SettingsScreen : public ::testing::Test {
public:
    // The quit request is static and outlives a test, so it is cleared on both sides: an earlier
    // request cannot reach this test, nor this one's the next.
    SettingsScreen() { Platform::ResetQuit(); }
    ~SettingsScreen() override { Platform::ResetQuit(); }

    void Start(std::unique_ptr<KeyValueStore> store = nullptr) {
        // Order matters: the old game is torn down first, so its teardown cannot alter the state
        // that the new game starts from.
        game.reset();
        ResetClassState(); // as a new process would have it
        game = std::make_unique<GameSceneHarness>(SceneOptions{}, std::move(store));
    }
    void Open() {
        game->PressButton("Settings");
        ASSERT_TRUE(Screen().activeInHierarchy());
    }
    GameObject& Screen() { return game->Object("SettingsScreen"); }
    // Looks for the button under the settings screen only, so its name need not be unique in the
    // scene.
    void Press(const std::string& button, int times = 1) {
        for (int i = 0; i < times; ++i)
            game->PressButton(*Screen().FindChild(button));
    }
    float ScreensScale() {
        return game->Object("Screens").GetComponent<Canvas>()->ScaleFor(game->engine->screenSize());
    }
    std::unique_ptr<GameSceneHarness> game;
};

TEST_F(SettingsScreen, ChangesAreAppliedLiveAndStayAfterARestart) {
    Start();
    const float designedScale = ScreensScale();
    Open();
    // Each press moves the value by 10 points: 100 − 3 × 10 = 70, stored as 70 and given to the
    // mixer as 0.7.
    Press("MusicDown", 3);
    Press("EffectsDown", 12); // past the bottom: stays at 0
    Press("UiScaleDown");
    Press("ReducedMotion");
    AudioMixer& mixer = AudioMixer::Get();
    EXPECT_FLOAT_EQ(mixer.GroupVolume("Music"), 0.7f);
    EXPECT_FLOAT_EQ(mixer.GroupVolume("Effects"), 0.0f);
    EXPECT_FLOAT_EQ(mixer.GroupVolume("Voices"), 0.0f); // the spoken orders go with the effects
    EXPECT_FLOAT_EQ(ScreensScale(), designedScale * 0.9f);
    EXPECT_EQ(Screen().FindChild("MusicValue")->GetComponent<UIText>()->text, "70 %");
    KeyValueStore& store = game->engine->store();
    // The fallback of -1 is no valid setting, so a key that was never written cannot look like a
    // stored 0.
    EXPECT_EQ(store.GetInt("musicVolume", -1), 70);
    EXPECT_EQ(store.GetInt("effectsVolume", -1), 0);
    EXPECT_EQ(store.GetInt("uiScale", -1), 90);
    EXPECT_EQ(store.GetInt("reducedMotion", -1), 1);
    EXPECT_FALSE(store.HasKey("fullscreen")); // not touched, so not written

    // The copy is made before Start runs, while the old game still lives; after the call the
    // reference store must not be used.
    Start(CopyOf(store));
    EXPECT_FLOAT_EQ(AudioMixer::Get().GroupVolume("Music"), 0.7f);
    EXPECT_FLOAT_EQ(AudioMixer::Get().GroupVolume("Effects"), 0.0f);
    EXPECT_FLOAT_EQ(ScreensScale(), designedScale * 0.9f);
    Open();
    EXPECT_EQ(Screen().FindChild("EffectsValue")->GetComponent<UIText>()->text, "0 %");
    EXPECT_TRUE(Screen().FindChild("ReducedMotion")->FindChild("On")->activeSelf());
    EXPECT_FALSE(Screen().FindChild("ReducedMotion")->FindChild("Off")->activeSelf());
}

// The sound switch mutes over the volumes; neither undoes the other.
TEST_F(SettingsScreen, VolumesAndTheSoundSwitchCombine) {
    Start();
    Open();
    // Five steps down from 100 leave 50, so Music must read 0.5 both while Master is 0 and after
    // it is back at 1.
    Press("MusicDown", 5);
    Press("SettingsBack");
    game->PressButton("SoundButton");
    AudioMixer& mixer = AudioMixer::Get();
    game->TickSeconds(0.2); // the switch's transition
    EXPECT_FLOAT_EQ(mixer.GroupVolume("Master"), 0.0f);
    EXPECT_FLOAT_EQ(mixer.GroupVolume("Music"), 0.5f);
    game->PressButton("SoundButton");
    game->TickSeconds(0.2);
    EXPECT_FLOAT_EQ(mixer.GroupVolume("Master"), 1.0f);
    EXPECT_FLOAT_EQ(mixer.GroupVolume("Music"), 0.5f);
}

TEST_F(SettingsScreen, FullscreenReachesTheWindowAndIsStored) {
    Start();
    Open();
    Press("Fullscreen");
    EXPECT_TRUE(game->headless->fullscreen());
    EXPECT_EQ(game->headless->fullscreenRequests(), 1);
    EXPECT_EQ(game->engine->store().GetInt("fullscreen", -1), 1);
    EXPECT_TRUE(Screen().FindChild("Fullscreen")->FindChild("On")->activeSelf());
    Press("Fullscreen");
    EXPECT_FALSE(game->headless->fullscreen());
    EXPECT_EQ(game->engine->store().GetInt("fullscreen", -1), 0);
}

// The switch shows the window as it is, also after F11 changed it behind the screen's back.
TEST_F(SettingsScreen, FullscreenSwitchShowsTheWindowAsItIs) {
    Start();
    // Changes the window directly, past the settings screen, which must therefore read the
    // window's state when it opens; the press then goes from on to off.
    game->headless->SetFullscreen(true);
    Open();
    EXPECT_TRUE(Screen().FindChild("Fullscreen")->FindChild("On")->activeSelf());
    Press("Fullscreen");
    EXPECT_FALSE(game->headless->fullscreen());
}

// F11 while the screen is open: the switch follows at once, not only when it opens again.
TEST_F(SettingsScreen, FullscreenSwitchFollowsTheWindowWhileOpen) {
    Start();
    Open();
    GameObject& fullscreen = *Screen().FindChild("Fullscreen");
    for (const bool window : {true, false}) {
        game->headless->SetFullscreen(window);
        game->Tick();
        EXPECT_EQ(fullscreen.FindChild("On")->activeSelf(), window);
        EXPECT_EQ(fullscreen.FindChild("Off")->activeSelf(), !window);
    }
}

// Music switched off in the store has a way back: it shows as none, and raising the volume
// starts it and switches it on for good. Lowering does not start it.
TEST_F(SettingsScreen, RaisingTheMusicStartsMusicThatWasSwitchedOff) {
    auto store = std::make_unique<MemoryStore>();
    store->SetInt("bgMusic", 0);
    Start(std::move(store));
    const AudioSource& music = *GameSounds::instance->bgMusic;
    ASSERT_FALSE(music.isPlaying());
    Open();
    const UIText& value = *Screen().FindChild("MusicValue")->GetComponent<UIText>();
    EXPECT_EQ(value.text, "0 %");
    Press("MusicDown");
    EXPECT_FALSE(music.isPlaying());
    Press("MusicUp");
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(value.text, "10 %");
    EXPECT_EQ(game->engine->store().GetInt("bgMusic", -1), 1);
    EXPECT_FLOAT_EQ(AudioMixer::Get().GroupVolume("Music"), 0.1f);
    Press("MusicUp"); // playing already: it goes on, not from the start
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(game->engine->store().GetInt("bgMusic", -1), 1);
}

// Each step of the UI scale changes what the player sees, or is not offered: above the size
// at which the largest screens just fit, more steps would look the same. The value shows the
// size as it looks.
struct ScaleStepsCase {
    const char* name;
    int width, height;
    std::vector<const char*> shown; // the value after each press of the plus button from 80 %
};

class UiScaleSteps : public SettingsScreen, public ::testing::WithParamInterface<ScaleStepsCase> {};

TEST_P(UiScaleSteps, EveryStepOfferedMakesADifferenceAndThePressedButtonStaysPut) {
    const ScaleStepsCase& c = GetParam();
    auto store = std::make_unique<MemoryStore>();
    store->SetInt("uiScale", 80);
    Start(std::move(store));
    game->headless->SetScreen({c.width, c.height, 96});
    game->Tick();
    Open();
    GameObject& up = *Screen().FindChild("UiScaleUp");
    const UIText& value = *Screen().FindChild("UiScaleValue")->GetComponent<UIText>();
    const UIButton& upButton = *up.GetComponent<UIButton>();
    std::vector<std::string> seen{value.text};
    float lastScale = ScreensScale();
    while (upButton.interactable && seen.size() < 10) {
        const Vector2 before = game->ScreenPointOf(up);
        Press("UiScaleUp");
        EXPECT_GT(ScreensScale(), lastScale * 1.01f) << value.text;
        lastScale = ScreensScale();
        const Vector2 after = game->ScreenPointOf(up);
        EXPECT_NEAR(after.x, before.x, 1.0f) << value.text;
        EXPECT_NEAR(after.y, before.y, 1.0f) << value.text;
        seen.push_back(value.text);
    }
    EXPECT_EQ(seen, std::vector<std::string>(c.shown.begin(), c.shown.end()));
    Press("UiScaleUp"); // not offered: nothing changes
    EXPECT_FLOAT_EQ(ScreensScale(), lastScale);
    // Down again to the smallest, the minus button staying put in turn.
    GameObject& down = *Screen().FindChild("UiScaleDown");
    while (down.GetComponent<UIButton>()->interactable) {
        const Vector2 before = game->ScreenPointOf(down);
        Press("UiScaleDown");
        EXPECT_NEAR(game->ScreenPointOf(down).x, before.x, 1.0f) << value.text;
    }
    EXPECT_EQ(value.text, "80 %");
}

INSTANTIATE_TEST_SUITE_P(
    Windows, UiScaleSteps,
    ::testing::Values(ScaleStepsCase{"Wide1280x720", 1280, 720, {"80 %", "90 %", "100 %", "108 %"}},
                      ScaleStepsCase{
                          "Ultrawide2560x1080", 2560, 1080, {"80 %", "90 %", "100 %", "108 %"}},
                      ScaleStepsCase{"Portrait720x1280", 720, 1280, {"80 %", "90 %", "100 %"}},
                      ScaleStepsCase{"Old800x600", 800, 600, {"80 %", "90 %", "100 %"}}),
    [](const auto& row) { return std::string(row.param.name); });

// Arabic reads each row from the right: the caption there, its control on the left, and
// a stepper's plus on the left of its minus.
struct MirrorCase {
    const char* name;
    DeviceLanguage language;
    float side; // where the captions are: +1 on the right
};

class SettingsMirror : public SettingsScreen, public ::testing::WithParamInterface<MirrorCase> {
    testing::KeepDeviceLanguage language_;
};

TEST_P(SettingsMirror, RowsReadFromTheLanguagesOwnSide) {
    Platform::SetDeviceLanguage(GetParam().language);
    Start();
    Open();
    const float side = GetParam().side;
    auto x = [this](const std::string& name) {
        return Screen().FindChild(name)->GetComponent<RectWidget>()->CanvasCenter().x;
    };
    for (const std::string row : {"Music", "Effects", "UiScale"}) {
        EXPECT_GT(x(row + "Caption") * side, 0) << row;
        EXPECT_LT(x(row + "Value") * side, 0) << row;
        EXPECT_GT(x(row + "Down") * side, x(row + "Up") * side)
            << "the minus nearer the caption, " << row;
    }
    for (const std::string row : {"Fullscreen", "ReducedMotion"}) {
        EXPECT_GT(x(row + "Caption") * side, 0) << row;
        EXPECT_LT(x(row) * side, 0) << row;
    }
    const TextAnchor reading = side > 0 ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft;
    EXPECT_EQ(Screen().FindChild("MusicCaption")->GetComponent<UIText>()->alignment, reading);
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingsMirror,
                         ::testing::Values(MirrorCase{"English", DeviceLanguage::English, -1},
                                           MirrorCase{"German", DeviceLanguage::German, -1},
                                           MirrorCase{"Arabic", DeviceLanguage::Arabic, 1}),
                         [](const auto& row) { return std::string(row.param.name); });

// The same key is pressed twice: with the screen open it only closes it, and from the menu it asks
// to quit, which shows that the first press was held back by the screen.
TEST_F(SettingsScreen, BackKeyClosesTheScreenAndNotTheGame) {
    Start();
    Open();
    game->headless->PressBack();
    game->Tick();
    EXPECT_FALSE(Screen().activeSelf());
    EXPECT_FALSE(Platform::quitRequested());
    EXPECT_TRUE(game->Object("MainMenu").activeInHierarchy());
    game->headless->PressBack(); // from the menu alone, the back key quits as before
    game->Tick();
    EXPECT_TRUE(Platform::quitRequested());
}

} // namespace
} // namespace fs
