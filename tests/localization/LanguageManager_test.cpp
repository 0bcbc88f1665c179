/*
 * Tests the text service from its creation to its destruction: which language file it loads, how
 * lookups fail and what remains after a failed load. Create applies a test's settings and wakes
 * the object; waking registers the service, picks a suffix such as _de and fills one map from the
 * file named by fileLocation plus that suffix. Get throws on a missing key, while Shown and
 * ShownOrThrow fall back to the base file, the one without a suffix. The files' root and the
 * device language are shared by the whole process, so the fixture restores them.
 */
#include "localization/LanguageManager.h"

#include "common/TempFolder.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "localization/LanguageExceptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs {
namespace {

using L = DeviceLanguage;

// A service in a small world, with language files of our own in a temp assets folder.
// The world dies with the fixture, and with it the registered service, so every test
// starts with no service even when the whole suite runs in one process.
class LanguageManagerTest : public ::testing::Test {
protected:
    // Order matters here: the old root and device language are saved before anything changes them,
    // and the files are in place before a test calls Create, because the service reads its file
    // while it awakes.
    void SetUp() override {
        savedRoot_ = Resources::Root();
        savedDevice_ = Platform::deviceLanguage();
        Resources::SetRoot(assets_.path());
        // The blanks around the equals sign are deliberate: they belong to the key and the value,
        // so this line defines "name " with a trailing blank and " Tom" with a leading one.
        WriteFile("Languages/values", "# English\nfood_tomato=Tomato\nname = Tom\n");
        // only_de is in no other file, so finding it proves that the German file is loaded, and
        // missing it proves that the German texts are gone.
        WriteFile("Languages/values_de", "# German\nfood_tomato=Tomate\nonly_de=ja\n");
        // The two Chinese files use different words for the same key, so a mix-up between _cn_tr
        // and _zh_cn shows in the text as well as in the suffix.
        WriteFile("Languages/values_cn_tr", "food_tomato=番茄\n");
        WriteFile("Languages/values_zh_cn", "food_tomato=西红柿\n");
        WriteFile("Languages/values_ja", "food_tomato=トマト\n");
        ASSERT_EQ(LanguageManager::Instance(), nullptr) << "a service outlived its world";
    }
    // Runs before the fixture's members are destroyed, so the world and its service are still
    // alive at this point; only the process-wide settings are put back here.
    void TearDown() override {
        Resources::SetRoot(savedRoot_);
        Platform::SetDeviceLanguage(savedDevice_);
    }

    void WriteFile(const std::string& path, const std::string& text) {
        const std::filesystem::path full = assets_ / path;
        std::filesystem::create_directories(full.parent_path());
        // Binary mode keeps each line end as written on every platform. The stream is a temporary
        // and closes at the end of this statement, so the text is on disk before a service reads
        // it.
        std::ofstream(full, std::ios::binary) << text;
    }

    // Settings go in while the object is inactive, so Awake sees them.
    LanguageManager& Create(const std::function<void(LanguageManager&)>& settings = {}) {
        GameObject& go = world.CreateObject("Lang");
        go.SetActive(false);
        LanguageManager& lm = go.AddComponent<LanguageManager>();
        // Calling an empty std::function throws, and empty is the default for tests that are
        // content with the standard settings.
        if (settings) settings(lm);
        // Awake runs inside this call. When Create returns, the service has registered and has
        // either loaded its texts or logged the reason why not, so tests can check the outcome
        // without running a frame.
        go.SetActive(true);
        return lm;
    }

    // Declared before the world and therefore destroyed after it, so the folder outlives the
    // service that reads from it.
    TempFolder assets_;
    World world;

private:
    std::string savedRoot_;
    DeviceLanguage savedDevice_ = L::Unknown;
};

TEST_F(LanguageManagerTest, ConstructionDefaults) {
    GameObject& go = world.CreateObject("Lang");
    go.SetActive(false);
    // The object stays inactive to the end of this test, so Awake never runs and the values below
    // are those of construction, not the result of a language choice.
    const LanguageManager& lm = go.AddComponent<LanguageManager>();
    EXPECT_EQ(lm.defaultLanguage, L::English);
    EXPECT_EQ(lm.language, L::English);
    EXPECT_EQ(lm.LanguageTag(), "");
    EXPECT_FALSE(lm.useDeviceLanguage);
    EXPECT_EQ(lm.supportedLanguages, std::vector<DeviceLanguage>{L::English});
    EXPECT_EQ(lm.fileLocation, "Languages/values");
    EXPECT_FALSE(lm.debugging);
    EXPECT_EQ(lm.debugPrefix, "#");
    EXPECT_EQ(LanguageManager::Instance(), nullptr) << "registers only when it awakes";
}

// One row holds the settings before waking and the three results after it. The suffix and the
// language are separate results because they may disagree: an unsupported Polish device leaves
// language at Polish while the suffix is that of the default. The tomato text tells which file was
// really read.
struct ChoiceCase {
    const char* name;
    DeviceLanguage device;
    bool useDeviceLanguage;
    std::vector<DeviceLanguage> supported;
    DeviceLanguage defaultLanguage;
    std::string tag;
    DeviceLanguage language;
    std::string tomato;
};

// Found by GoogleTest through the argument's namespace; a failure then names the row instead of
// dumping the struct.
void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

class LanguageManagerChoiceTest : public LanguageManagerTest,
                                  public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(LanguageManagerChoiceTest, LoadsTheFileForTheChosenLanguage) {
    const ChoiceCase& c = GetParam();
    // Has to come before Create, since the device language is consulted while the service awakes.
    Platform::SetDeviceLanguage(c.device);
    LanguageManager& lm = Create([&](LanguageManager& m) {
        m.useDeviceLanguage = c.useDeviceLanguage;
        m.supportedLanguages = c.supported;
        m.defaultLanguage = c.defaultLanguage;
    });
    EXPECT_EQ(LanguageManager::Instance(), &lm);
    EXPECT_EQ(lm.LanguageTag(), c.tag);
    EXPECT_EQ(lm.language, c.language);
    EXPECT_EQ(LanguageManager::Get("food_tomato"), c.tomato);
}

// With useDeviceLanguage off, the default decides both language and file. With it on, language
// becomes the device's even when unsupported, and only the file falls back to the default's, which
// need not be in the supported list. Support is matched exactly: ChineseSimplified does not settle
// for a supported Chinese. Unknown has the empty suffix, so when supported it reads the base file
// even though the default is German.
INSTANTIATE_TEST_SUITE_P(Fallbacks, LanguageManagerChoiceTest,
                         ::testing::Values(ChoiceCase{"DeviceIgnoredUnlessAsked",
                                                      L::German,
                                                      false,
                                                      {L::English, L::German},
                                                      L::English,
                                                      "",
                                                      L::English,
                                                      "Tomato"},
                                           ChoiceCase{"SupportedDeviceLanguage",
                                                      L::German,
                                                      true,
                                                      {L::English, L::German},
                                                      L::English,
                                                      "_de",
                                                      L::German,
                                                      "Tomate"},
                                           ChoiceCase{"UnsupportedKeepsLanguageReadsDefault",
                                                      L::Polish,
                                                      true,
                                                      {L::English, L::German},
                                                      L::English,
                                                      "",
                                                      L::Polish,
                                                      "Tomato"},
                                           ChoiceCase{"UnsupportedReadsAGermanDefault",
                                                      L::Polish,
                                                      true,
                                                      {L::English, L::German},
                                                      L::German,
                                                      "_de",
                                                      L::Polish,
                                                      "Tomate"},
                                           ChoiceCase{"DefaultNeedNotBeSupported",
                                                      L::Polish,
                                                      true,
                                                      {L::English},
                                                      L::German,
                                                      "_de",
                                                      L::Polish,
                                                      "Tomate"},
                                           ChoiceCase{"DefaultWithoutDevice",
                                                      L::English,
                                                      false,
                                                      {L::German},
                                                      L::German,
                                                      "_de",
                                                      L::German,
                                                      "Tomate"},
                                           ChoiceCase{"GenericChineseIsTraditional",
                                                      L::Chinese,
                                                      true,
                                                      {L::English, L::Chinese},
                                                      L::English,
                                                      "_cn_tr",
                                                      L::Chinese,
                                                      "番茄"},
                                           ChoiceCase{"ChineseTraditional",
                                                      L::ChineseTraditional,
                                                      true,
                                                      {L::English, L::ChineseTraditional},
                                                      L::English,
                                                      "_cn_tr",
                                                      L::ChineseTraditional,
                                                      "番茄"},
                                           ChoiceCase{"ChineseSimplified",
                                                      L::ChineseSimplified,
                                                      true,
                                                      {L::English, L::ChineseSimplified},
                                                      L::English,
                                                      "_zh_cn",
                                                      L::ChineseSimplified,
                                                      "西红柿"},
                                           ChoiceCase{"ChineseSimplifiedNotSupported",
                                                      L::ChineseSimplified,
                                                      true,
                                                      {L::English, L::Chinese},
                                                      L::English,
                                                      "",
                                                      L::ChineseSimplified,
                                                      "Tomato"},
                                           ChoiceCase{"UnknownSupportedIsTheBaseFile",
                                                      L::Unknown,
                                                      true,
                                                      {L::English, L::Unknown},
                                                      L::German,
                                                      "",
                                                      L::Unknown,
                                                      "Tomato"},
                                           ChoiceCase{"UnknownUnsupportedReadsDefault",
                                                      L::Unknown,
                                                      true,
                                                      {L::English},
                                                      L::German,
                                                      "_de",
                                                      L::Unknown,
                                                      "Tomate"},
                                           ChoiceCase{"SupportedTwiceIsHarmless",
                                                      L::Japanese,
                                                      true,
                                                      {L::Japanese, L::English, L::Japanese},
                                                      L::English,
                                                      "_ja",
                                                      L::Japanese,
                                                      "トマト"}),
                         [](const auto& row) { return std::string(row.param.name); });

// Each row breaks the start in another place. The expected log line carries the engine's
// "Exception in Awake: " in front of the service's own message.
struct StartFailureCase {
    const char* name;
    std::string fileLocation;
    std::vector<DeviceLanguage> supported;
    DeviceLanguage defaultLanguage;
    std::string logLine;
};

void PrintTo(const StartFailureCase& c, std::ostream* os) {
    *os << c.name;
}

class LanguageManagerStartFailureTest : public LanguageManagerTest,
                                        public ::testing::WithParamInterface<StartFailureCase> {};

TEST_P(LanguageManagerStartFailureTest, IsLoggedAndLeavesNoTexts) {
    const StartFailureCase& c = GetParam();
    // Korean has a suffix, _kr, but SetUp writes no file for it. A row that supports Korean
    // therefore fails at the file, and a row that does not goes on to its default language.
    Platform::SetDeviceLanguage(L::Korean);
    // Must exist before Create, because the failure is logged while the service awakes.
    LogCapture log;
    const LanguageManager& lm = Create([&](LanguageManager& m) {
        m.fileLocation = c.fileLocation;
        m.useDeviceLanguage = true;
        m.supportedLanguages = c.supported;
        m.defaultLanguage = c.defaultLanguage;
    });
    EXPECT_TRUE(log.Contains(c.logLine)) << "logged:\n" << ::testing::PrintToString(log.lines());
    // The service is registered before anything can fail; it just has no texts.
    EXPECT_EQ(LanguageManager::Instance(), &lm);
    EXPECT_TRUE(lm.fields.empty());
    // NoKeyFound rather than NoInstance: callers find a registered service with an empty map, so a
    // failed start looks to them like a missing key.
    EXPECT_THROW(LanguageManager::Get("food_tomato"), NoKeyFound);
}

// The missing base file has an empty suffix, so its message ends after the colon. The Polish row
// fails although neither the device nor the default is Polish: a supported language without a
// suffix is enough to stop the start. Greek shows the same for the default, which is checked even
// though it is not in the supported list.
INSTANTIATE_TEST_SUITE_P(
    Failures, LanguageManagerStartFailureTest,
    ::testing::Values(
        StartFailureCase{"FileOfTheSuffixMissing",
                         "Languages/values",
                         {L::English, L::Korean},
                         L::English,
                         "Exception in Awake: Missing language: _kr"},
        StartFailureCase{"BaseFileMissing",
                         "Languages/none",
                         {L::English},
                         L::English,
                         "Exception in Awake: Missing language: "},
        StartFailureCase{"SupportedLanguageWithoutSuffix",
                         "Languages/values",
                         {L::English, L::Polish},
                         L::English,
                         "Exception in Awake: Missing language: Polish. Consider adding it to "
                         "the languages dictionary in LanguageManagerUtilities"},
        StartFailureCase{"DefaultLanguageWithoutSuffix",
                         "Languages/values",
                         {L::English},
                         L::Greek,
                         "Exception in Awake: Missing language: Greek. Consider adding it to "
                         "the languages dictionary in LanguageManagerUtilities"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(LanguageManagerTest, RepeatedKeyKeepsThePairsBeforeIt) {
    // Replaces the file from SetUp, which works because no service exists yet.
    WriteFile("Languages/values", "a=1\nb=2\na=3\nc=4\n");
    LogCapture log;
    const LanguageManager& lm = Create();
    EXPECT_TRUE(log.Contains(
        "Exception in Awake: An item with the same key has already been added. Key: a"));
    // Loading is not all or nothing: a=1 and b=2 were added before the repeated key stopped it and
    // stay usable, while c was never reached.
    EXPECT_EQ(lm.fields.size(), 2u);
    EXPECT_EQ(LanguageManager::Get("b"), "2");
    EXPECT_THROW(LanguageManager::Get("c"), NoKeyFound);
}

TEST_F(LanguageManagerTest, GetComparesKeysExactly) {
    Create();
    EXPECT_EQ(LanguageManager::Get("name "), " Tom");
    // Near misses of keys that exist: the trailing blank left out, another case, a blank too many.
    // The empty key and the comment line were never stored at all.
    for (const char* key : {"name", "FOOD_TOMATO", "food_tomato ", "", "# English"}) {
        try {
            LanguageManager::Get(key);
            // ADD_FAILURE lets the loop go on to the other keys, where FAIL would leave the test
            // at the first one found.
            ADD_FAILURE() << "found \"" << key << "\"";
        } catch (const NoKeyFound& e) {
            EXPECT_EQ(e.what(), std::string("Missing key: ") + key);
        }
    }
}

TEST_F(LanguageManagerTest, WithoutAServiceGetAndGetFontThrowNoInstance) {
    EXPECT_THROW(LanguageManager::Get("food_tomato"), NoInstance);
    EXPECT_THROW(LanguageManager::GetFont(), NoInstance);
    // The checks above have already shown that Get throws here, so this block needs no failure
    // branch and looks only at the message.
    try {
        LanguageManager::Get("food_tomato");
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Exception of type 'NoInstance' was thrown.");
    }
}

TEST_F(LanguageManagerTest, DestroyedServiceIsGoneNotDangling) {
    LanguageManager& lm = Create();
    world.Destroy(lm.gameObject());
    // Holds straight after Destroy, with no frame ended in between, so code that asks for the
    // service gets null and never a dead object.
    EXPECT_EQ(LanguageManager::Instance(), nullptr);
    EXPECT_THROW(LanguageManager::Get("food_tomato"), NoInstance);
    // A later service takes its place.
    const LanguageManager& next = Create();
    EXPECT_EQ(LanguageManager::Instance(), &next);
}

TEST_F(LanguageManagerTest, SecondServiceDestroysItsOwnObject) {
    LanguageManager& first = Create();
    EXPECT_TRUE(first.gameObject().keptOnLoad());

    // Inside a frame, as when a scene that also carries the service is loaded.
    world.RunStarts();
    // Settings that differ from the first service's: had the copy loaded its file or taken over,
    // the last check would read Tomate instead of Tomato.
    LanguageManager& second = Create([](LanguageManager& m) {
        m.supportedLanguages = {L::German};
        m.defaultLanguage = L::German;
    });
    EXPECT_TRUE(second.gameObject().destroying());
    EXPECT_FALSE(second.gameObject().keptOnLoad());
    EXPECT_TRUE(second.fields.empty()) << "the copy stops before loading";
    world.EndFrame();

    // One root is left, the first service's object, so the copy took its whole object with it and
    // not just the component.
    EXPECT_EQ(world.rootCount(), 1u);
    EXPECT_EQ(LanguageManager::Instance(), &first);
    EXPECT_EQ(LanguageManager::Get("food_tomato"), "Tomato");
}

TEST_F(LanguageManagerTest, SurvivesSceneChanges) {
    // Every scene brings its own copy of the service, set up while inactive so that Awake sees the
    // languages, plus one plain object that shows whether the old scene was cleared.
    const auto scene = [](World& w) {
        GameObject& go = w.CreateObject("Lang");
        go.SetActive(false);
        go.AddComponent<LanguageManager>().supportedLanguages = {L::English, L::German};
        go.SetActive(true);
        w.CreateObject("Scenery");
    };
    world.RegisterScene(0, scene);
    world.RegisterScene(1, scene);
    world.LoadScene(0);
    LanguageManager* service = LanguageManager::Instance();
    ASSERT_NE(service, nullptr);
    // A fresh copy would start in English, so Tomate after a scene change proves that the same
    // service lives on with its chosen language and its loaded texts.
    service->SetLanguage(L::German);

    // The second round loads scene 1 while scene 1 is already the current one, so a reload is
    // covered as well as a change.
    for (int i = 0; i < 2; ++i) {
        world.RunStarts();
        // Called inside a frame, so the scene is not built here but when the frame ends. The
        // duplicate awakes then and needs the following frame's end to disappear, hence two frames
        // in each round.
        world.LoadScene(1);
        world.EndFrame(); // the scene is loaded; its own copy of the service is marked
        world.RunStarts();
        world.EndFrame(); // and gone
        EXPECT_EQ(LanguageManager::Instance(), service);
        EXPECT_EQ(world.rootCount(), 2u) << "the kept service and the new scenery";
        EXPECT_EQ(LanguageManager::Get("food_tomato"), "Tomate");
    }
}

TEST_F(LanguageManagerTest, SetLanguageReloadsOnlyTheNewFile) {
    LanguageManager& lm = Create([](LanguageManager& m) {
        // Korean is listed so that it passes the lookup of supported languages and fails later, at
        // the file.
        m.supportedLanguages = {L::English, L::German, L::Korean};
    });
    lm.SetLanguage(L::German);
    EXPECT_EQ(lm.language, L::German);
    EXPECT_EQ(lm.LanguageTag(), "_de");
    EXPECT_EQ(LanguageManager::Get("only_de"), "ja");

    lm.SetLanguage(L::English);
    EXPECT_EQ(lm.LanguageTag(), "");
    EXPECT_EQ(LanguageManager::Get("food_tomato"), "Tomato");
    EXPECT_THROW(LanguageManager::Get("only_de"), NoKeyFound) << "the map is emptied first";

    // Supported but shipped without a file: the suffix is taken, the texts are gone.
    try {
        // By the time the file turns out to be missing, the new suffix is stored and the map is
        // empty. There is no way back to the English texts: a caller that catches this has a
        // service without texts until another SetLanguage succeeds. Unlike a failure in Awake, the
        // exception reaches the caller.
        lm.SetLanguage(L::Korean);
        ADD_FAILURE() << "no file for _kr";
    } catch (const LanguageFileMissing& e) {
        EXPECT_STREQ(e.what(), "Missing language: _kr");
    }
    EXPECT_EQ(lm.LanguageTag(), "_kr");
    EXPECT_TRUE(lm.fields.empty());
}

TEST_F(LanguageManagerTest, SetLanguageToAnUnsupportedLanguageKeepsTheTexts) {
    LanguageManager& lm = Create([](LanguageManager& m) {
        m.supportedLanguages = {L::English, L::German};
    });
    lm.SetLanguage(L::German);
    try {
        // Fails earlier than a missing file does: language is assigned, then the suffix lookup
        // throws before suffix and map are touched. The service keeps showing German while
        // language says Polish, so the suffix, not language, tells which texts are loaded.
        lm.SetLanguage(L::Polish);
        ADD_FAILURE() << "Polish is not supported";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "The given key 'Polish' was not present in the dictionary.");
    }
    EXPECT_EQ(lm.language, L::Polish) << "taken before the lookup failed";
    EXPECT_EQ(lm.LanguageTag(), "_de");
    EXPECT_EQ(LanguageManager::Get("food_tomato"), "Tomate");
}

TEST_F(LanguageManagerTest, DebuggingPrefixesTextsAndIgnoresSetLanguage) {
    LanguageManager& lm = Create([](LanguageManager& m) {
        // Debugging does not stop the load at waking; the base file is read as usual and the
        // lookups below find its texts.
        m.debugging = true;
        m.supportedLanguages = {L::English, L::German};
    });
    EXPECT_EQ(LanguageManager::Get("food_tomato"), "#Tomato");
    EXPECT_EQ(LanguageManager::Get("name "), "# Tom");
    // The prefix goes onto found texts only; a missing key still throws in debugging.
    EXPECT_THROW(LanguageManager::Get("missing"), NoKeyFound);

    lm.SetLanguage(L::German);
    lm.SetLanguage(L::Polish); // not even the unsupported language fails
    // SetLanguage returns before its first assignment here, so language itself is unchanged,
    // unlike after a failed call without debugging.
    EXPECT_EQ(lm.language, L::English);
    EXPECT_EQ(lm.LanguageTag(), "");
    EXPECT_EQ(LanguageManager::Get("food_tomato"), "#Tomato");

    // The new prefix shows at once without a reload, so it is added on each lookup and the stored
    // texts stay plain.
    lm.debugPrefix = "[dev] ";
    EXPECT_EQ(LanguageManager::Get("food_tomato"), "[dev] Tomato");
}

TEST_F(LanguageManagerTest, GetFontTakesTheFirstCategoryWithTheLanguage) {
    const Font sans{"DejaVu Sans"}, japanese{"Droid Sans Japanese"}, cjk{"WenQuanYi Micro Hei"};
    LanguageManager& lm = Create([&](LanguageManager& m) {
        m.defaultFont = sans;
        // Japanese is in both categories on purpose: the order of the list decides, so it gets the
        // first font, and only Korean reaches the second.
        m.specialFonts = {{japanese, {L::Japanese}}, {cjk, {L::Korean, L::Japanese}}};
    });
    const std::pair<DeviceLanguage, Font> expected[] = {
        {L::Japanese, japanese}, {L::Korean, cjk}, {L::English, sans}, {L::Polish, sans}};
    for (const auto& [language, font] : expected) {
        // Written to the field directly instead of through SetLanguage, since these languages are
        // neither supported nor have files in this setup. GetFont needs neither; it looks at
        // language at the time of the call.
        lm.language = language;
        EXPECT_EQ(LanguageManager::GetFont(), font) << DeviceLanguageName(language);
    }
    // With no categories left, even Japanese gets the default font.
    lm.specialFonts.clear();
    lm.language = L::Japanese;
    EXPECT_EQ(LanguageManager::GetFont(), sans);
}

TEST_F(LanguageManagerTest, AnExceptionStopsOnlyTheHookThatAskedForText) {
    // What a text element does: ask for its text at its first frame.
    struct Label : Behaviour {
        std::string key, text = "placed in the scene";
        void Start() override { text = LanguageManager::Get(key); }
    };
    // Without a service both labels would fail with NoInstance, and the test could not tell one
    // from the other.
    Create();
    GameObject& go = world.CreateObject("Labels");
    // The label that fails is added before the one that succeeds, on the same object, to show that
    // an exception in one Start does not keep the other from running.
    Label& missing = go.AddComponent<Label>();
    missing.key = "nope";
    Label& found = go.AddComponent<Label>();
    found.key = "food_tomato";
    LogCapture log;
    world.RunStarts();
    world.EndFrame();
    EXPECT_TRUE(log.Contains("Exception in Start: Missing key: nope"));
    // The exception leaves Start before the assignment happens, so the label keeps the text it was
    // given in the scene.
    EXPECT_EQ(missing.text, "placed in the scene");
    EXPECT_EQ(found.text, "Tomato");
}

// What the screens show when the current language cannot give a text: the base file's
// text, one log line per missing key however often it is asked, while Get itself still
// throws as before.
struct FallbackCase {
    const char* name;
    const char* germanFile; // nullptr: no German file at all
};

class ShownTextFallback : public LanguageManagerTest,
                          public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(ShownTextFallback, ShowsTheBaseTextAndLogsEachMissingKeyOnce) {
    // SetUp has written a German file with the key in it. It is removed first, so that the row
    // with nullptr really has none.
    std::filesystem::remove(assets_ / "Languages/values_de");
    if (GetParam().germanFile) WriteFile("Languages/values_de", GetParam().germanFile);
    LogCapture log;
    Create([](LanguageManager& m) {
        m.supportedLanguages = {L::English, L::German};
        // The default decides the file here, so the service starts in German. Where that file is
        // missing, Awake fails, but the service is registered and its suffix is taken by then,
        // which is enough for Shown to work.
        m.defaultLanguage = L::German;
    });
    // Asks three times, as a screen does when it redraws; the count further down must still be 1.
    for (int refresh = 0; refresh < 3; ++refresh)
        EXPECT_EQ(LanguageManager::Shown("food_tomato"), "Tomato");
    // Absent from both files, so there is nothing to show. The result is an empty optional and not
    // an exception, and it too is logged once for two calls.
    EXPECT_EQ(LanguageManager::Shown("nowhere"), std::nullopt);
    EXPECT_EQ(LanguageManager::Shown("nowhere"), std::nullopt);
    EXPECT_EQ(log.Count("LANGUAGE MANAGER: Missing key: food_tomato in \"Languages/values_de\", "
                        "showing the base file's text"),
              1);
    EXPECT_EQ(log.Count("LANGUAGE MANAGER: Missing key: nowhere in \"Languages/values_de\", "
                        "in the base file too"),
              1);
    // Asked after Shown has already found the base text, so the fallback must not slip into the
    // map that Get reads.
    EXPECT_THROW(LanguageManager::Get("food_tomato"), NoKeyFound);
}

INSTANTIATE_TEST_SUITE_P(GermanFiles, ShownTextFallback,
                         ::testing::Values(FallbackCase{"KeyMissing", "# German\nonly_de=ja\n"},
                                           FallbackCase{"FileEmpty", ""},
                                           FallbackCase{"FileMissing", nullptr}),
                         [](const auto& row) { return std::string(row.param.name); });

// Labels the code builds itself (food names, shop buttons, the sound switch) take the same
// fallback; only where nothing can be shown does the service's own error stop the label.
TEST_F(LanguageManagerTest, LabelsBuiltInCodeFallBackToTheBaseTextElseGetsError) {
    // Comes before Create: with no service there is no base file to turn to either, so the error
    // is the one that Get gives.
    EXPECT_THROW(LanguageManager::ShownOrThrow("food_tomato"), NoInstance);
    // Overwrites the German file without food_tomato, so that this key has to come from the base
    // file while only_de comes from the current one.
    WriteFile("Languages/values_de", "# German\nonly_de=ja\n");
    Create([](LanguageManager& m) {
        m.supportedLanguages = {L::English, L::German};
        m.defaultLanguage = L::German;
    });
    EXPECT_EQ(LanguageManager::ShownOrThrow("food_tomato"), "Tomato");
    EXPECT_EQ(LanguageManager::ShownOrThrow("only_de"), "ja");
    EXPECT_THROW(LanguageManager::ShownOrThrow("nowhere"), NoKeyFound);
}

TEST_F(LanguageManagerTest, ShownTextPrefersTheCurrentFileAndNeedsAService) {
    // Where ShownOrThrow throws NoInstance, Shown answers an absent service with an empty
    // optional, the same answer as for a key that is in neither file.
    EXPECT_EQ(LanguageManager::Shown("food_tomato"), std::nullopt);
    Create([](LanguageManager& m) {
        m.supportedLanguages = {L::English, L::German};
        m.defaultLanguage = L::German;
    });
    // Both files have this key, so Tomate shows that the base file is consulted only after the
    // current one fails.
    EXPECT_EQ(LanguageManager::Shown("food_tomato"), "Tomate");
}

} // namespace
} // namespace fs
