#include "audio/GameSounds.h"
#include "audio/SoundButton.h"
#include "engine/Audio.h"
#include "engine/MemoryStore.h"
#include "support/GameSceneFixture.h"

#include <string>

namespace fs {
namespace {

struct SwitchCase {
    const char* name;
    int stored; // -1: nothing stored
    bool on;
};

std::unique_ptr<KeyValueStore> StoreWithSound(int stored) {
    auto store = std::make_unique<MemoryStore>();
    if (stored >= 0) store->SetInt("soundOn", stored);
    return store;
}

class SoundSwitch : public ::testing::TestWithParam<SwitchCase>, public testing::GameSceneHarness {
public:
    SoundSwitch() : GameSceneHarness({}, StoreWithSound(GetParam().stored)) {}

    // The mixer, the picture and the caption all tell the same state.
    void ExpectShows(bool on, const std::string& when) {
        TickSeconds(0.2); // the mixer's transition takes 0.1 s
        const AudioMixer& mixer = engine->mixer();
        EXPECT_EQ(mixer.currentSnapshot(), on ? "Normal" : "Muted") << when;
        EXPECT_EQ(mixer.GroupVolume("Master"), on ? 1.0f : 0.0f) << when;
        GameObject& button = Object("SoundButton");
        EXPECT_EQ(button.GetComponent<UIImage>()->sprite,
                  on ? "Sprites/UI/sound_on" : "Sprites/UI/sound_off")
            << when;
        EXPECT_EQ(button.FindChild("Caption")->GetComponent<UIText>()->text,
                  on ? "Sound on" : "Sound off")
            << when;
    }
};

TEST_P(SoundSwitch, TheMenuAppliesTheStoredSwitchAndEachPressFlipsAndStoresIt) {
    ExpectShows(GetParam().on, "at start");
    bool on = GetParam().on;
    for (int press = 1; press <= 2; ++press) {
        PressButton("SoundButton");
        on = !on;
        EXPECT_EQ(engine->store().GetInt("soundOn", -1), on ? 1 : 0) << press;
        ExpectShows(on, "after press " + std::to_string(press));
    }
    // The switch is the mixer's alone: the music source and its own setting stay as they were.
    EXPECT_TRUE(GameSounds::instance->bgMusic->isPlaying());
    EXPECT_EQ(engine->store().GetInt("bgMusic", -1), -1);
}

// An odd value is not 0, so it counts as on, for the menu as for the button.
INSTANTIATE_TEST_SUITE_P(Stored, SoundSwitch,
                         ::testing::Values(SwitchCase{"Absent", -1, true},
                                           SwitchCase{"On", 1, true}, SwitchCase{"Off", 0, false},
                                           SwitchCase{"OddValue", 7, true}),
                         [](const auto& row) { return std::string(row.param.name); });

// The game starts silent: the first frame already has the muted mixer, so the music is
// never heard, not even through the switch's short fade.
TEST(SoundSwitchStart, AStoredOffIsSilentFromTheFirstFrame) {
    testing::GameSceneHarness game({}, StoreWithSound(0)); // builds the scene and ticks once
    EXPECT_EQ(game.engine->mixer().GroupVolume("Master"), 0.0f);
    game.TickSeconds(0.5);
    const AudioSource& music = *GameSounds::instance->bgMusic;
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(game.headless->headlessAudio().LoudestVolume(music.clip), 0.0f);
}

// The button is any flag's: with its own key it shows that flag, whatever the sound does.
TEST(SoundButtonTest, ReflectsTheFlagUnderItsOwnKey) {
    testing::GameSceneHarness game;
    SoundButton& button = *game.Object("SoundButton").GetComponent<SoundButton>();
    button.prefString = "bgMusic";
    for (auto [stored, sprite] :
         {std::pair{0, "Sprites/UI/sound_off"}, std::pair{1, "Sprites/UI/sound_on"},
          std::pair{3, "Sprites/UI/sound_on"}}) {
        game.engine->store().SetInt("bgMusic", stored);
        button.Refresh();
        EXPECT_EQ(button.image->sprite, sprite) << stored;
    }
}

} // namespace
} // namespace fs
