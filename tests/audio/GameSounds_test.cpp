#include "audio/GameSounds.h"
#include "engine/Engine.h"
#include "engine/MemoryStore.h"
#include "engine/Resources.h"
#include "engine/headless/HeadlessBackend.h"
#include "game/Game.h"
#include "localization/LanguageManager.h"
#include "support/KitchenHarness.h"

#include <string>
#include <vector>

namespace fs {
namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Spoken {
    std::string word;
    double at; // seconds after the first word
};

class GameSoundsTest : public ::testing::Test, public testing::KitchenHarness {
public:
    explicit GameSoundsTest(std::unique_ptr<KeyValueStore> store = nullptr)
        : KitchenHarness(1, std::move(store)) {}
    HeadlessAudio& audio() { return headless->headlessAudio(); }

    // What the spoken orders said since the record was cleared, and when.
    std::vector<Spoken> SpokenWords() {
        std::vector<Spoken> out;
        const std::string prefix = "Sounds/Names/";
        for (const auto& p : audio().played())
            if (p.clip.rfind(prefix, 0) == 0) out.push_back({p.clip.substr(prefix.size()), p.time});
        const double start = out.empty() ? 0 : out.front().at;
        for (Spoken& s : out)
            s.at -= start;
        return out;
    }
    // A plate of these foods on the rail's container, its order spoken as a new plate's is,
    // with the game paused so that no other order comes meanwhile.
    Plate& SpeakNewOrder(std::vector<FoodID> foods) {
        Game::gameplayPaused = true;
        audio().ClearRecord();
        Plate& plate = NewPlate({0, 0, 0});
        for (FoodID f : foods)
            plate.AddRequiredFood(f);
        GameSounds::PlayFoodNameSound(&plate);
        return plate;
    }
};

struct OrderCase {
    const char* name;
    std::vector<FoodID> order;
    double serveAt;     // seconds after the first word; negative: nothing is served
    std::size_t served; // position in the order of the food served then
    std::vector<Spoken> expected;
};

class SpokenOrder : public GameSoundsTest, public ::testing::WithParamInterface<OrderCase> {};

// The waits are each food's catalogue length and the connecting words' lengths. Each wait
// ends on a frame, so a word may come up to a frame late per wait before it; the first word
// starts outside a frame, so the record may put the others a frame early.
TEST_P(SpokenOrder, NamesAndConnectingWordsFollowTheLiveList) {
    const OrderCase& c = GetParam();
    StartGame("classic");
    Plate& plate = SpeakNewOrder(c.order);
    if (c.serveAt >= 0) {
        TickSeconds(c.serveAt);
        plate.requiredFoods.erase(plate.requiredFoods.begin() +
                                  static_cast<std::ptrdiff_t>(c.served));
    }
    TickSeconds(3);
    const std::vector<Spoken> spoken = SpokenWords();
    ASSERT_EQ(spoken.size(), c.expected.size());
    for (std::size_t i = 0; i < spoken.size(); ++i) {
        EXPECT_EQ(spoken[i].word, c.expected[i].word) << i;
        EXPECT_GE(spoken[i].at, c.expected[i].at - kFrame - 1e-6) << spoken[i].word;
        EXPECT_LE(spoken[i].at, c.expected[i].at + kFrame * static_cast<double>(i) + 1e-6)
            << spoken[i].word;
    }
}

using F = FoodID;
INSTANTIATE_TEST_SUITE_P(
    Orders, SpokenOrder,
    ::testing::Values(
        OrderCase{"OneFood", {F::BEEF}, -1, 0, {{"beef", 0}}},
        OrderCase{
            "TwoFoods", {F::CHEESE, F::EGG}, -1, 0, {{"cheese", 0}, {"with", 0.56}, {"egg", 0.84}}},
        OrderCase{"ThreeFoods",
                  {F::TOMATO, F::POTATO, F::MUSHROOM},
                  -1,
                  0,
                  {{"tomato", 0},
                   {"with", 0.775},
                   {"potato", 1.055},
                   {"and", 1.905},
                   {"mushroom", 2.235}}},
        // The first food lands while its name is spoken: the third moves up and is said after
        // "with", and no "and" follows.
        OrderCase{"FirstServedWhileSpoken",
                  {F::TOMATO, F::POTATO, F::MUSHROOM},
                  0.3,
                  0,
                  {{"tomato", 0}, {"with", 0.775}, {"mushroom", 1.055}}},
        // Served during "with": the list is shorter than the place it was about to read.
        OrderCase{"ServedDuringTheConnectingWord",
                  {F::CHEESE, F::EGG},
                  0.7,
                  0,
                  {{"cheese", 0}, {"with", 0.56}}}),
    [](const auto& row) { return std::string(row.param.name); });

// A clip without its file plays as silence with a log line in the window; here it fails.
TEST_F(GameSoundsTest, EverySourceHasItsFileAndEveryFoodItsName) {
    std::vector<AudioSource*> sources;
    GameSounds::instance->gameObject().GetComponentsInChildren(sources, true);
    EXPECT_EQ(sources.size(), 3u + 7u + 15u + 2u);
    for (const AudioSource* s : sources)
        EXPECT_NE(Resources::SoundPath(s->clip), "") << s->clip;
    ASSERT_EQ(GameSounds::instance->foodNames.size(), 16u);
    for (int f = 1; f <= 15; ++f)
        EXPECT_NE(GameSounds::instance->foodNames[static_cast<std::size_t>(f)].get(), nullptr) << f;
}

TEST_F(GameSoundsTest, TwoOrdersCloseTogetherAreSpokenOverlapping) {
    StartGame("classic");
    SpeakNewOrder({FoodID::FISH, FoodID::BREAD});
    TickSeconds(0.2);
    Plate& second = NewPlate({1, 0, 0});
    second.AddRequiredFood(FoodID::PORK);
    GameSounds::PlayFoodNameSound(&second);
    TickSeconds(2);
    std::vector<std::string> words;
    for (const Spoken& s : SpokenWords())
        words.push_back(s.word);
    EXPECT_EQ(words, (std::vector<std::string>{"fish", "pork", "with", "bread"}));
}

// The order outlives its plate and the game: under the address checker a list read through
// a destroyed plate fails here.
TEST_F(GameSoundsTest, AnOrderGoesOnAfterItsPlateAndTheGameAreGone) {
    StartGame("classic");
    TickSeconds(2); // the first order has been spoken
    Plate& plate = SpeakNewOrder({FoodID::TOMATO, FoodID::POTATO, FoodID::MUSHROOM});
    Game::gameplayPaused = false;
    TickSeconds(0.3);
    plate.DestroyPlate();
    Game::GoToMenu();
    TickSeconds(3);
    std::vector<std::string> words;
    for (const Spoken& s : SpokenWords())
        words.push_back(s.word);
    EXPECT_EQ(words, (std::vector<std::string>{"tomato", "with", "potato", "and", "mushroom"}));
    EXPECT_FALSE(Object("PlayingField").activeSelf());
}

struct LanguageCase {
    const char* name;
    DeviceLanguage language;
    bool spoken; // the orders and the hurry-up warning are heard
};

class LanguageSounds : public GameSoundsTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageSounds, VoicesOnlyInTheBaseLanguageTheOtherSoundsInEvery) {
    LanguageManager::Instance()->SetLanguage(GetParam().language);
    StartGame("classic");
    TickSeconds(2);
    for (auto& s : Rail().slots)
        s.filled = true;
    Rail().nextPlateTimer = 5.1f;
    TickSeconds(0.5);
    EXPECT_GE(audio().PlayCount("Sounds/new_plate"), 1);
    EXPECT_EQ(!SpokenWords().empty(), GetParam().spoken);
    EXPECT_EQ(audio().PlayCount("Sounds/hurry_up"), GetParam().spoken ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageSounds,
                         ::testing::Values(LanguageCase{"English", DeviceLanguage::English, true},
                                           LanguageCase{"German", DeviceLanguage::German, false}),
                         [](const auto& row) { return std::string(row.param.name); });

struct MusicCase {
    const char* name;
    int stored; // -1: nothing stored
    bool playing;
};

std::unique_ptr<KeyValueStore> StoreWithMusic(int stored) {
    auto store = std::make_unique<MemoryStore>();
    if (stored >= 0) store->SetInt("bgMusic", stored);
    return store;
}

class BackgroundMusic : public GameSoundsTest, public ::testing::WithParamInterface<MusicCase> {
public:
    BackgroundMusic() : GameSoundsTest(StoreWithMusic(GetParam().stored)) {}
    bool Playing() { return GameSounds::instance->bgMusic->isPlaying(); }
};

TEST_P(BackgroundMusic, StartsAsStoredAndEachTriggerFlipsAndStoresIt) {
    EXPECT_EQ(Playing(), GetParam().playing);
    for (int press = 0; press < 2; ++press) {
        const bool before = Playing();
        GameSounds::instance->TriggerBGMusic();
        Tick();
        EXPECT_EQ(Playing(), !before);
        EXPECT_EQ(Engine::Current().store().GetInt("bgMusic", -1), before ? 0 : 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Stored, BackgroundMusic,
                         ::testing::Values(MusicCase{"Absent", -1, true}, MusicCase{"On", 1, true},
                                           MusicCase{"Off", 0, false},
                                           MusicCase{"OddValue", 7, false}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace fs
