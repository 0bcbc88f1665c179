// The social kit's own texts: its table (every language the game speaks) picks the file,
// every language without an entry (Polish ...) or without its file reads the base file, and
// its texts take the kit's font unless the kit or the element keeps its own. The shipped
// files give every kit text in every language the game has a file for.
#include "social/LanguageManagerSocial.h"

#include "common/TempFolder.h"
#include "engine/Platform.h"
#include "engine/Resources.h"
#include "localization/LanguageFile.h"
#include "localization/LanguagePair.h"
#include "social/TranslatedTextSocial.h"
#include "support/EngineFixture.h"
#include "support/KeepDeviceLanguage.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>

namespace fs {
namespace {

using L = DeviceLanguage;
// Relative to the resource root. A language's suffix is appended directly, so French reads
// ".../values_fr" and an empty suffix is the base file itself.
const std::string kKit = "Orlowen/SocialSystem/values/values";

// Points the resource root at a folder of its own with four small kit files, so what a test reads
// does not depend on the shipped texts. The root is global, hence saved and put back.
class KitLanguageTest : public ::testing::Test, public testing::EngineHarness {
protected:
    // There is deliberately no "_es", "_cn_tr" or "_kr" file here: the tests of the fallback to
    // the base file rely on these being absent.
    KitLanguageTest() {
        Resources::SetRoot(assets_.path());
        Write("", "rate_title=Enjoying it?\n");
        Write("_fr", "rate_title=Ça vous plaît ?\n");
        Write("_ja", "rate_title=楽しい？\n");
        Write("_de", "rate_title=Gefällt es dir?\n");
    }
    ~KitLanguageTest() override { Resources::SetRoot(savedRoot_); }
    // Binary mode keeps the line ends as given on every platform. The temporary stream closes at
    // the end of the statement, so the file is complete before a kit reads it.
    void Write(const std::string& suffix, const std::string& text) {
        const std::filesystem::path full = assets_ / (kKit + suffix);
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full, std::ios::binary) << text;
    }
    // The object stays inactive while the fields are filled in, so the kit finds them set when it
    // is activated. The device language must be set before that too. Callers check the tag and
    // texts without a tick, so the language has to be loaded by the time this returns.
    LanguageManagerSocial& Create(L device) {
        Platform::SetDeviceLanguage(device);
        GameObject& o = world().CreateObject("Kit");
        o.SetActive(false);
        auto& kit = o.AddComponent<LanguageManagerSocial>();
        kit.useDeviceLanguage = true;
        kit.defaultFont = Font{"Plain"};
        // Only Japanese has a special font, which lets the font tests tell "Brush" from the
        // default "Plain".
        kit.specialFonts = {{Font{"Brush"}, {"Japanese"}}};
        o.SetActive(true);
        return kit;
    }

    TempFolder assets_;

private:
    // Initialised before the constructor's body runs, so it holds the root from before the switch.
    std::string savedRoot_ = Resources::Root();
    testing::KeepDeviceLanguage language_;
};

// The expected tag and title are separate because they can disagree: Chinese keeps the tag
// "_cn_tr" although its title comes from the base file.
struct KitChoice {
    const char* name;
    DeviceLanguage device;
    const char* tag;
    const char* title;
};

class KitLanguageChoice : public KitLanguageTest,
                          public ::testing::WithParamInterface<KitChoice> {};

// The language keeps the device's name even when the base file is read: Polish ends with the
// language "Polish", an empty tag and the title "Enjoying it?".
TEST_P(KitLanguageChoice, LoadsTheFileOfItsTableOrTheBaseFile) {
    const LanguageManagerSocial& kit = Create(GetParam().device);
    EXPECT_EQ(kit.languageTag, GetParam().tag);
    EXPECT_EQ(kit.Get("rate_title"), GetParam().title);
    EXPECT_EQ(kit.language, DeviceLanguageName(GetParam().device));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, KitLanguageChoice,
    ::testing::Values(KitChoice{"English", L::English, "", "Enjoying it?"},
                      KitChoice{"French", L::French, "_fr", "Ça vous plaît ?"},
                      KitChoice{"Japanese", L::Japanese, "_ja", "楽しい？"},
                      // As the game's own files have them.
                      KitChoice{"German", L::German, "_de", "Gefällt es dir?"},
                      KitChoice{"Chinese", L::Chinese, "_cn_tr", "Enjoying it?"},
                      // No entry: a language the game has no file for either.
                      KitChoice{"Polish", L::Polish, "", "Enjoying it?"},
                      // An entry whose file is not there: the base file, without an error.
                      KitChoice{"SpanishWithoutItsFile", L::Spanish, "_es", "Enjoying it?"}),
    [](const auto& row) { return std::string(row.param.name); });

// The same suffix as the game's file for every language the game speaks, so a translated
// game never opens an English rating panel.
TEST_F(KitLanguageTest, TheTableHasEveryLanguageOfTheGame) {
    const LanguageManagerSocial& kit = Create(L::English);
    for (const auto& [language, tag] : LanguagePair::languageTags()) {
        if (language == L::Unknown) continue;
        const auto it = kit.languageTags.find(DeviceLanguageName(language));
        // Must stop the test here, since the next line reads through the iterator.
        ASSERT_NE(it, kit.languageTags.end()) << DeviceLanguageName(language);
        EXPECT_EQ(it->second, tag) << DeviceLanguageName(language);
    }
}

// Runs on the shipped assets, without the fixture's folder. The check goes one way: each key of
// the base file must be present and not empty in the others, while an extra key passes here.
TEST(KitTexts, EveryLanguageOfTheGameHasEveryKitText) {
    const std::string savedRoot = Resources::Root();
    Resources::SetRoot(FS_SOURCE_ASSETS);
    const auto base = Resources::LoadText(kKit);
    ASSERT_TRUE(base);
    LanguageFields english;
    ParseLanguageFile(*base, english);
    // A set, so a suffix shared by several languages is checked once. The empty suffix is left out
    // because it is the base file being compared against.
    std::set<std::string> tags;
    for (const auto& [language, tag] : LanguagePair::languageTags())
        if (!tag.empty()) tags.insert(tag);
    for (const std::string& tag : tags) {
        const auto text = Resources::LoadText(kKit + tag);
        ASSERT_TRUE(text) << "no kit file " << kKit + tag;
        LanguageFields fields;
        ParseLanguageFile(*text, fields);
        for (const auto& entry : english) {
            const std::string& key = entry.first;
            const auto it = fields.find(key);
            ASSERT_NE(it, fields.end()) << key << " in " << tag;
            EXPECT_FALSE(it->second.empty()) << key << " in " << tag;
        }
    }
    Resources::SetRoot(savedRoot);
}

TEST_F(KitLanguageTest, MissingKeysAndNamesFailAsTheMapDoes) {
    LanguageManagerSocial& kit = Create(L::English);
    EXPECT_THROW(kit.Get("no_such_key"), std::out_of_range);
    // Asking by name is stricter than starting on a device language: Polish throws here, whereas a
    // kit created on a Polish device quietly reads the base file.
    EXPECT_THROW(kit.SetLanguage("Polish"), std::out_of_range);
    EXPECT_EQ(kit.language, "Polish") << "taken before the table was asked";
    // The failed call leaves the kit usable, and a known language still loads after it.
    kit.SetLanguage("French");
    EXPECT_EQ(kit.Get("rate_title"), "Ça vous plaît ?");
}

// French has its own file and does not need the base one. Korean has no file in this folder and
// falls back to the missing base. The exception type matters: std::out_of_range is not a
// std::runtime_error, so a language without an entry would not pass.
TEST_F(KitLanguageTest, OnlyAMissingBaseFileIsAnError) {
    std::filesystem::remove(assets_ / kKit);
    LanguageManagerSocial& kit = Create(L::French);
    EXPECT_EQ(kit.Get("rate_title"), "Ça vous plaît ?");
    EXPECT_THROW(kit.SetLanguage("Korean"), std::runtime_error);
}

struct FontCase {
    const char* name;
    bool kitKeepsFonts;
    bool elementKeepsFont;
    const char* font;
};

class KitTextFont : public KitLanguageTest, public ::testing::WithParamInterface<FontCase> {};

// Japanese is used because its special font differs from both the default and the label's "Own",
// so the result shows which of the three was taken.
TEST_P(KitTextFont, TakesTheKitsFontUnlessEitherKeepsItsOwn) {
    LanguageManagerSocial& kit = Create(L::Japanese);
    kit.UseCustomFont = GetParam().kitKeepsFonts;
    GameObject& o = world().CreateObject("Title");
    auto& label = o.AddComponent<UIText>();
    label.font = Font{"Own"};
    auto& t = o.AddComponent<TranslatedTextSocial>();
    // Set after the component was added to an active object, so the text can only be right if the
    // key is read later, during the tick.
    t.key = "rate_title";
    t.UseCustomFont = GetParam().elementKeepsFont;
    Tick();
    EXPECT_EQ(label.text, "楽しい？");
    EXPECT_EQ(label.font.family, GetParam().font);
    // Shown again after a language change: the new language's text.
    o.SetActive(false);
    // The language changes while the element is hidden. No tick follows its activation, so the new
    // text must be fetched as it is shown again.
    kit.SetLanguage("French");
    o.SetActive(true);
    EXPECT_EQ(label.text, "Ça vous plaît ?");
}

INSTANTIATE_TEST_SUITE_P(Fonts, KitTextFont,
                         ::testing::Values(FontCase{"BothFollow", false, false, "Brush"},
                                           FontCase{"KitKeeps", true, false, "Own"},
                                           FontCase{"ElementKeeps", false, true, "Own"}),
                         [](const auto& row) { return std::string(row.param.name); });

// The kit's Get throws for an unknown key, but the element must not pass that on or blank its
// label.
TEST_F(KitLanguageTest, AMissingKeyLeavesTheTextAsItWas) {
    Create(L::English);
    GameObject& o = world().CreateObject("Title");
    auto& label = o.AddComponent<UIText>();
    label.text = "placed";
    o.AddComponent<TranslatedTextSocial>().key = "no_such_key";
    Tick();
    EXPECT_EQ(label.text, "placed");
}

// Every kit file we ship holds every key of the base file, and nothing else.
TEST(ShippedKitFiles, EveryFileHasEveryKey) {
    const std::string folder = std::string(FS_SOURCE_ASSETS) + "/" + kKit;
    // Reads straight from disk, so the resource root stays untouched. The checks inside are EXPECT
    // because ASSERT cannot be used in a function that returns a value; a file that cannot be
    // opened yields an empty set and fails the comparison below as well.
    auto keysOf = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        EXPECT_TRUE(in) << path;
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        LanguageFields fields;
        ParseLanguageFile(text, fields);
        std::set<std::string> keys;
        for (const auto& [key, value] : fields) {
            EXPECT_FALSE(value.empty()) << path << ": " << key;
            keys.insert(key);
        }
        return keys;
    };
    const std::set<std::string> base = keysOf(folder);
    // Guards the comparison: if nothing were parsed anywhere, empty sets would all be equal and
    // the test would pass.
    EXPECT_GE(base.size(), 6u);
    // The list is written out by hand, so a new kit file is compared only once its suffix is added
    // here. Comparing whole sets also catches keys the base file lacks.
    for (const char* suffix : {"_fr", "_es", "_pt", "_ru", "_ja", "_ar", "_kr", "_it"})
        EXPECT_EQ(keysOf(folder + suffix), base) << suffix;
}

} // namespace
} // namespace fs
