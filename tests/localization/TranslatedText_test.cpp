// Case changes follow the current culture (Turkish dotted capital I, Dutch IJ), and a
// translated label follows a language change the next time its screen is shown.
#include "localization/TranslatedText.h"

#include "common/TempFolder.h"
#include "engine/Culture.h"
#include "engine/Platform.h"
#include "engine/Resources.h"
#include "localization/LanguageManager.h"
#include "localization/TranslatedImage.h"
#include "support/EngineFixture.h"

#include <filesystem>
#include <fstream>

namespace fs {
namespace {

struct CaseChange {
    const char* name;
    const char* locale;
    TextFormatting format;
    const char* value;
    const char* shown;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of the struct's raw bytes.
void PrintTo(const CaseChange& c, std::ostream* os) {
    *os << c.name;
}

class TextFormattingCulture : public ::testing::TestWithParam<CaseChange> {
protected:
    void TearDown() override { Platform::SetLocale(saved_); }

private:
    // Read while the fixture is constructed, before the test body changes the locale, so TearDown
    // can put the original back.
    std::string saved_ = Platform::locale();
};

TEST_P(TextFormattingCulture, FollowsTheCultureRules) {
    Platform::SetLocale(GetParam().locale);
    EXPECT_EQ(ApplyFormatting(GetParam().format, GetParam().value), GetParam().shown);
}

using F = TextFormatting;
// One input under three locales shows the culture at work: ijsselmeer becomes Ijsselmeer in en_US,
// İjsselmeer in tr_TR and IJsselmeer in nl_NL, where both letters rise. Title case lowers the rest
// of a mixed word (mIxEd to Mixed) but leaves an all-capital word such as NEW alone; sentence case
// changes the first character only, so hELLO World keeps its other capitals.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextFormattingCulture,
    ::testing::Values(
        CaseChange{"TitleEnglish", "en_US", F::TitleCase, "istanbul ijsselmeer",
                   "Istanbul Ijsselmeer"},
        CaseChange{"TitleTurkish", "tr_TR", F::TitleCase, "istanbul ijsselmeer",
                   "İstanbul İjsselmeer"},
        CaseChange{"TitleDutch", "nl_NL", F::TitleCase, "istanbul ijsselmeer",
                   "Istanbul IJsselmeer"},
        CaseChange{"TitleLowersTheRest", "en_US", F::TitleCase, "mIxEd fried egg",
                   "Mixed Fried Egg"},
        CaseChange{"TitleKeepsAllCapitals", "en_US", F::TitleCase, "NEW GAME now", "NEW GAME Now"},
        CaseChange{"UpperTurkish", "tr_TR", F::UpperCase, "#iyi", "#İYİ"},
        CaseChange{"LowerTurkish", "tr_TR", F::LowerCase, "IŞIK", "ışık"},
        CaseChange{"SentenceOnlyTheFirst", "en_US", F::SentenceCase, "hELLO World", "HELLO World"},
        CaseChange{"SentenceTurkish", "tr_TR", F::SentenceCase, "iyi", "İyi"},
        CaseChange{"SentenceEmpty", "en_US", F::SentenceCase, "", ""},
        CaseChange{"Unchanged", "tr_TR", F::Unchanged, "iyi", "iyi"}),
    [](const auto& row) { return std::string(row.param.name); });

// Builds a small asset tree in a temporary folder and a LanguageManager to go with it. The title
// text exists in both languages, the sign picture only with the _de suffix and the plain picture
// only without one, so the tests can tell a found picture from a missing one.
class TranslatedElementsTest : public testing::EngineFixture {
protected:
    void SetUp() override {
        savedRoot_ = Resources::Root();
        Resources::SetRoot(assets_.path());
        Write("Languages/values", "title=fried egg\n");
        Write("Languages/values_de", "title=spiegelei\n");
        Write("Pictures/sign_de.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
        Write("Pictures/plain.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
        GameObject& go = world().CreateObject("Lang");
        // Held inactive while the component is added, so supportedLanguages is filled in before
        // the manager is activated.
        go.SetActive(false);
        service_ = &go.AddComponent<LanguageManager>();
        service_->supportedLanguages = {DeviceLanguage::English, DeviceLanguage::German};
        go.SetActive(true);
    }
    void TearDown() override { Resources::SetRoot(savedRoot_); }
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(assets_ / path).parent_path());
        // The temporary stream closes at the end of the statement, so the text is written out
        // before Write returns.
        std::ofstream(assets_ / path) << text;
    }

    TempFolder assets_;
    LanguageManager* service_ = nullptr;

private:
    std::string savedRoot_;
};

TEST_F(TranslatedElementsTest, ATextFollowsTheLanguageWhenShownAgainAPictureDoesNot) {
    GameObject& screen = world().CreateObject("Screen");
    GameObject& label = world().CreateObject("Label", &screen);
    UIText& text = label.AddComponent<UIText>();
    text.text = "placed";
    auto& t = label.AddComponent<TranslatedText>();
    t.key = "title";
    t.format = TextFormatting::TitleCase;
    GameObject& sign = world().CreateObject("Sign", &screen);
    auto& image = sign.AddComponent<UIImage>();
    sign.AddComponent<TranslatedImage>().file = "Pictures/sign";
    EXPECT_EQ(text.text, "placed"); // the first activation comes before the first frame
    Tick();
    EXPECT_EQ(text.text, "Fried Egg");
    EXPECT_FALSE(t.skipEnable);
    EXPECT_EQ(image.sprite, ""); // no English picture: none, not the German one
    EXPECT_EQ(image.color.a, 0);

    // The label is already on screen, so the language change and a further frame leave it in
    // English.
    service_->SetLanguage(DeviceLanguage::German);
    Tick();
    EXPECT_EQ(text.text, "Fried Egg");
    // Toggling the parent enables the label again, and it translates at once, without a Tick. The
    // picture isn't chosen anew: it stays empty although sign_de exists.
    screen.SetActive(false);
    screen.SetActive(true);
    EXPECT_EQ(text.text, "Spiegelei");
    EXPECT_EQ(image.sprite, "");
}

TEST_F(TranslatedElementsTest, APictureCarriesTheLanguageSuffix) {
    service_->SetLanguage(DeviceLanguage::German);
    GameObject& a = world().CreateObject("A");
    auto& sprite = a.AddComponent<SpriteRenderer>();
    a.AddComponent<TranslatedSprite>().file = "Pictures/sign";
    GameObject& b = world().CreateObject("B");
    auto& base = b.AddComponent<SpriteRenderer>();
    // Set beforehand to show that a missing translation clears the picture, neither keeping it nor
    // falling back to the unsuffixed file, which does exist.
    base.sprite = "Pictures/plain";
    b.AddComponent<TranslatedSprite>().file = "Pictures/plain";
    Tick();
    EXPECT_EQ(sprite.sprite, "Pictures/sign_de");
    EXPECT_EQ(base.sprite, ""); // "Pictures/plain_de" is absent
}

} // namespace
} // namespace fs
