// The rating panel's answers become the right outside link on each platform, "Rated" quiets
// the pop-up for good, the panel's busy flag keeps its one-second tail, and the service
// stays one (with one store link) however many scenes bring a copy.
#include "social/SocialSystem.h"

#include "engine/Platform.h"
#include "social/RateButtonWrapper.h"
#include "social/StarScript.h"
#include "support/EngineFixture.h"

#include <string>

namespace fs {
namespace {

constexpr const char* kStore = "https://store.example/app?id=";

// Opened links and the platform name are process-wide. Links are cleared before and after each
// test, and the platform name is put back, so the platform cases do not leak into later tests.
class SocialSystemTest : public ::testing::Test, public testing::EngineHarness {
protected:
    SocialSystemTest() { Platform::ClearOpenedURLs(); }
    ~SocialSystemTest() override {
        Platform::SetPlatformName(savedPlatform_);
        Platform::ClearOpenedURLs();
    }

    // A service as the scene makes one, with its panel, started.
    SocialSystem& MakeService(const std::string& name = "Social") {
        // Built switched off, so links, mail fields and panel are in place before the service
        // wakes. When a service already exists the new copy removes itself, so the returned
        // reference is of use just for the copy that stays.
        GameObject& o = world().CreateObject(name);
        o.SetActive(false);
        auto& social = o.AddComponent<SocialSystem>();
        social.shareLinkAndroid = kStore;
        social.AndroidPackageName = "com.company.game";
        social.MailSubject = "Kitchen";
        social.Email = "chef@example.org";
        // A child of the service, so the panel shares its life across scene changes. It starts
        // hidden, which lets the tests read its active flag as "shown".
        GameObject& panel = world().CreateObject(name + "Panel", &o);
        panel.SetActive(false);
        social.rateCanvasAndroid = panel;
        o.SetActive(true);
        Tick();
        return social;
    }
    bool PanelShown(const SocialSystem& s) { return s.rateCanvasAndroid->activeSelf(); }
    // A missing key reads as 0, the same as never answered.
    int Rated() { return engine->store().GetInt("Rated", 0); }

private:
    std::string savedPlatform_ = Platform::platformName();
};

// The answer is a member function pointer, so one test body can serve all three buttons.
struct AnswerCase {
    const char* name;
    const char* platform;
    void (SocialSystem::*answer)();
    const char* link;
};

class SocialAnswers : public SocialSystemTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(SocialAnswers, OpenTheirLinkWriteRatedAndClose) {
    Platform::SetPlatformName(GetParam().platform);
    SocialSystem& social = MakeService();
    // Opened first, so that the closed panel checked below is the answer's doing and not its
    // starting state.
    social.OpenRatePanel();
    (social.*GetParam().answer)();
    ASSERT_EQ(Platform::openedURLs().size(), 1u);
    const std::string& link = Platform::openedURLs().back();
    EXPECT_EQ(link, GetParam().link);
    EXPECT_EQ(link.find('+'), std::string::npos) << "blanks reach the mail as %20, never +";
    EXPECT_EQ(Rated(), 1);
    EXPECT_FALSE(PanelShown(social));
    // Panel closed yet still in progress: no frame has run since the answer, so the one-second
    // tail has just begun.
    EXPECT_TRUE(social.RateInProgress());
}

// Positive answers lead to the store link and the other two to a mail. The mail's subject names
// the platform and the rating: "Kitchen (Linux) - Normal rate" with blanks and brackets
// percent-encoded.
INSTANTIATE_TEST_SUITE_P(
    Platforms, SocialAnswers,
    ::testing::Values(
        AnswerCase{"PositiveLinux", "Linux", &SocialSystem::PositiveFeedback,
                   "https://store.example/app?id=com.company.game"},
        AnswerCase{"PositiveAndroid", "Android", &SocialSystem::PositiveFeedback,
                   "https://store.example/app?id=com.company.game"},
        AnswerCase{"NeutralLinux", "Linux", &SocialSystem::NeutralFeedback,
                   "mailto:chef@example.org?subject=Kitchen%20%28Linux%29%20-%20Normal%20rate"},
        AnswerCase{"NeutralAndroid", "Android", &SocialSystem::NeutralFeedback,
                   "mailto:chef@example.org?subject=Kitchen%20%28Android%29%20-%20Normal%20rate"},
        AnswerCase{"NegativeLinux", "Linux", &SocialSystem::NegativeFeedback,
                   "mailto:chef@example.org?subject=Kitchen%20%28Linux%29%20-%20Negative%20rate"},
        AnswerCase{
            "NegativeAndroid", "Android", &SocialSystem::NegativeFeedback,
            "mailto:chef@example.org?subject=Kitchen%20%28Android%29%20-%20Negative%20rate"}),
    [](const auto& row) { return std::string(row.param.name); });

// A plus becomes %2B and ü its two UTF-8 bytes, %C3%BC, so neither can be mistaken for a blank,
// which is %20. No platform is set here; "(Linux)" is the name the run starts with.
TEST_F(SocialSystemTest, MailSubjectKeepsPlusAndNonAsciiApartFromBlanks) {
    SocialSystem& social = MakeService();
    social.MailSubject = "Fry+Co Küche";
    social.NegativeFeedback();
    EXPECT_EQ(
        Platform::openedURLs().back(),
        "mailto:chef@example.org?subject=Fry%2BCo%20K%C3%BCche%20%28Linux%29%20-%20Negative%20"
        "rate");
}

TEST_F(SocialSystemTest, RatedStopsThePopUpButNotTheMenuPanel) {
    SocialSystem& social = MakeService();
    social.RatePopUp();
    EXPECT_TRUE(PanelShown(social)) << "never answered: the pop-up shows";
    // Closing without an answer must not write Rated, or the next pop-up would stay away.
    social.CloseRatePanel();
    social.RatePopUp();
    EXPECT_TRUE(PanelShown(social)) << "put off is not answered";
    // Any of the three answers writes Rated, so an unenthusiastic player is not asked again
    // either.
    social.NeutralFeedback();
    social.RatePopUp();
    EXPECT_FALSE(PanelShown(social)) << "answered once: the pop-up stays away";
    social.OpenRatePanel();
    EXPECT_TRUE(PanelShown(social)) << "asked for by the player: shown anyway";
}

TEST_F(SocialSystemTest, StoredRatedFromAnEarlierRunKeepsThePopUpAway) {
    // Written before the service exists, as an earlier run would have left it.
    engine->store().SetInt("Rated", 1);
    SocialSystem& social = MakeService();
    social.RatePopUp();
    EXPECT_FALSE(PanelShown(social));
    // A suppressed pop-up must not raise the busy flag, since no close would follow to lower it.
    EXPECT_FALSE(social.RateInProgress());
}

TEST_F(SocialSystemTest, RateInProgressEndsOneSecondAfterTheClose) {
    SocialSystem& social = MakeService();
    EXPECT_FALSE(social.RateInProgress());
    social.OpenRatePanel();
    // 120 frames are two seconds at 60 frames a second, longer than the tail, which shows that the
    // second does not count while the panel is open.
    Tick(120);
    EXPECT_TRUE(social.RateInProgress()) << "open for as long as it takes";
    social.PositiveFeedback();
    // The two checks sit 0.1 s either side of the one-second mark, so rounding of frame times
    // cannot tip them.
    Tick(54); // 0.9 s
    EXPECT_TRUE(social.RateInProgress());
    Tick(12); // 1.1 s
    EXPECT_FALSE(social.RateInProgress());
}

TEST_F(SocialSystemTest, ReopeningWithinTheTailKeepsRateInProgressWhileOpen) {
    SocialSystem& social = MakeService();
    social.OpenRatePanel();
    social.CloseRatePanel();
    // Half a second, so the first close's tail is still running when the panel opens again.
    Tick(30);
    social.OpenRatePanel();
    // By now two seconds have passed since the first close. If its tail were not cancelled or
    // ignored, it would have lowered the flag under the open panel.
    Tick(90); // past the first close's second
    EXPECT_TRUE(social.RateInProgress()) << "the panel is open again";
    social.CloseRatePanel();
    // The second close gets a full tail of its own: 66 frames, 1.1 s, are enough to end it.
    Tick(66);
    EXPECT_FALSE(social.RateInProgress());
}

TEST_F(SocialSystemTest, ASecondCopyRemovesItselfAndTheLinkIsCompletedOnce) {
    SocialSystem& first = MakeService("First");
    // Its return value is dropped on purpose, because this copy is on its way out; the Tick that
    // follows completes the removal.
    MakeService("Second");
    Tick();
    EXPECT_EQ(SocialSystem::Instance(), &first);
    EXPECT_EQ(world().Find("Second", true), nullptr);
    // A scene change keeps the service and brings another copy with it.
    world().RegisterScene(7, [this](World&) { MakeService("Third"); });
    world().LoadScene(7);
    // Gives the scene change, the new copy's start and its removal frames to run in.
    Tick(3);
    ASSERT_EQ(SocialSystem::Instance(), &first);
    // The package name is appended to the link at some point; done again for a later copy or
    // scene, the link would end in "com.company.gamecom.company.game".
    EXPECT_EQ(first.GetShareLink(), "https://store.example/app?id=com.company.game");
    EXPECT_EQ(world().Find("Third", true), nullptr);
}

// The same button is clicked before and after a service appears. The wrapper therefore has to look
// the service up at the click and not keep what it found at its start.
TEST_F(SocialSystemTest, RateButtonWrapperAnswersPositivelyOnlyWithAService) {
    GameObject& o = world().CreateObject("Button");
    auto& button = o.AddComponent<UIButton>();
    o.AddComponent<RateButtonWrapper>();
    // Lets the wrapper start and attach itself to the button before the first click.
    Tick();
    button.onClick.Raise();
    EXPECT_TRUE(Platform::openedURLs().empty()) << "no service: nothing happens";
    EXPECT_EQ(Rated(), 0);
    MakeService();
    button.onClick.Raise();
    EXPECT_EQ(Rated(), 1);
    ASSERT_EQ(Platform::openedURLs().size(), 1u);
    EXPECT_EQ(Platform::openedURLs().back(), "https://store.example/app?id=com.company.game");
}

// The list still holds three entries after one star is destroyed, so both handlers must pass over
// the dead one and go on with the rest.
TEST_F(SocialSystemTest, StarsLightTogetherAndAGoneStarIsSkipped) {
    GameObject& panel = world().CreateObject("Stars");
    auto& stars = panel.AddComponent<StarScript>();
    stars.pressedColor = {1, 0.5f, 0, 1};
    stars.normalColor = {0.2f, 0.2f, 0.2f, 1};
    std::vector<UIImage*> images;
    for (int i = 0; i < 3; ++i) {
        GameObject& star = world().CreateObject("Star" + std::to_string(i), &panel);
        images.push_back(&star.AddComponent<UIImage>());
        stars.stars.emplace_back(images.back());
    }
    // Destroyed after it joined the list and removed by the Tick. From here on images[2] is a
    // stale pointer and is not read again.
    world().Destroy(images[2]->gameObject());
    Tick();
    stars.OnMouseOverStart();
    EXPECT_EQ(images[0]->color, stars.pressedColor);
    EXPECT_EQ(images[1]->color, stars.pressedColor);
    stars.OnMouseOverEnd();
    EXPECT_EQ(images[0]->color, stars.normalColor);
    EXPECT_EQ(images[1]->color, stars.normalColor);
}

} // namespace
} // namespace fs
