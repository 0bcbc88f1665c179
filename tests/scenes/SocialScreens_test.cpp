// The social kit as the player meets it in the game scene: "Rate" and "Share" on the main
// menu, the star on the end panel while never answered, the panel's answers by pointer.
#include "engine/Platform.h"
#include "engine/Resources.h"
#include "game/Game.h"
#include "social/LanguageManagerSocial.h"
#include "social/SocialSettings.h"
#include "social/SocialSystem.h"
#include "social/StarScript.h"
#include "social/TranslatedTextSocial.h"
#include "support/GameSceneFixture.h"
#include "support/KeepDeviceLanguage.h"

#include <string>

namespace fs {
namespace {

// Drives the rating and sharing widgets of the built game scene by pointer and back key, then
// reads the results from outside the kit: the clipboard, the list of opened links and the "Rated"
// number in the store. The clipboard and the link list belong to the static Platform, so the links
// are cleared before and after each test, and a test that needs an empty clipboard clears it
// itself. Expected links are put together from the same built settings the game has.
class SocialScreens : public testing::GameSceneFixture {
protected:
    SocialScreens() { Platform::ClearOpenedURLs(); }
    ~SocialScreens() override { Platform::ClearOpenedURLs(); }
    bool Shown(const std::string& name) { return Object(name).activeInHierarchy(); }
    std::string StoreLink() {
        return SocialSettings::Built().storePage + SocialSettings::Built().packageName;
    }

private:
    testing::KeepDeviceLanguage language_;
};

TEST_F(SocialScreens, MenuRateOpensThePanelAndLaterClosesItWithoutALink) {
    PressButton("Rate");
    ASSERT_TRUE(Shown("RatePanel"));
    // Emptied first, so that an empty clipboard after the press proves the covered "Share" button
    // did not react.
    Platform::SetClipboardText("");
    PressButton("Share"); // under the panel's backdrop
    EXPECT_EQ(Platform::clipboardText(), "") << "the panel is modal";
    PressButton("RateLater");
    EXPECT_FALSE(Shown("RatePanel"));
    EXPECT_TRUE(Platform::openedURLs().empty());
    // Putting the question off is not an answer. The default of 0 lets a key that was not written
    // pass as well as a stored 0.
    EXPECT_EQ(engine->store().GetInt("Rated", 0), 0);
}

TEST_F(SocialScreens, TheBackKeyPutsThePanelOffAndDoesNotQuitFromTheMenu) {
    Platform::ResetQuit();
    PressButton("Rate");
    headless->PressBack();
    Tick();
    EXPECT_FALSE(Shown("RatePanel"));
    // The first press is spent on closing the panel. This one comes a single tick later with the
    // menu on top, and must not be taken as a wish to leave the game.
    headless->PressBack(); // a second press too many, at once
    Tick();
    EXPECT_FALSE(Platform::quitRequested());
    EXPECT_TRUE(Shown("MainMenu"));
    Platform::ResetQuit();
}

TEST_F(SocialScreens, TheStarsAreAPositiveAnswerAndLightUnderThePointer) {
    PressButton("Rate");
    const GameObject& stars = Object("RateStars");
    const StarScript* light = stars.GetComponent<StarScript>();
    ASSERT_NE(light, nullptr);
    const UIImage* star = Object("Star3").GetComponent<UIImage>();
    // The pointer only hovers here, with no press, so the colour must change before any answer is
    // given.
    headless->Move(ScreenPointOf(stars));
    Tick(2);
    EXPECT_EQ(star->color, light->pressedColor);
    headless->Move({1, 1});
    Tick(2);
    EXPECT_EQ(star->color, light->normalColor);
    PressButton(stars);
    EXPECT_FALSE(Shown("RatePanel"));
    // Comparing the whole list also proves that the link was opened once and that nothing else was
    // opened.
    EXPECT_EQ(Platform::openedURLs(), std::vector<std::string>{StoreLink()});
    EXPECT_EQ(engine->store().GetInt("Rated", 0), 1);
}

TEST_F(SocialScreens, ANegativeAnswerOpensTheFeedbackMail) {
    PressButton("Rate");
    PressButton("RateNo");
    ASSERT_EQ(Platform::openedURLs().size(), 1u);
    // With its percent escapes read, the subject is "Frying Station (Linux) - Negative rate", so
    // this holds only where the mail names Linux.
    EXPECT_EQ(Platform::openedURLs().back(),
              "mailto:" + SocialSettings::Built().feedbackMail +
                  "?subject=Frying%20Station%20%28Linux%29%20-%20Negative%20rate");
}

TEST_F(SocialScreens, MenuShareCopiesTheStoreLinkAndOpensAMailDraft) {
    PressButton("Share");
    EXPECT_EQ(Platform::clipboardText(), StoreLink());
    ASSERT_EQ(Platform::openedURLs().size(), 1u);
    // Only the start is compared: no recipient and the fixed subject. The body's wording is left
    // open.
    EXPECT_TRUE(
        Platform::openedURLs().back().starts_with("mailto:?subject=Frying%20Station&body="));
}

TEST_F(SocialScreens, ADesktopShareSaysTheLinkWasCopiedForAMoment) {
    ASSERT_FALSE(Shown("ShareNote"));
    PressButton("Share");
    EXPECT_TRUE(Shown("ShareNote"));
    TickSeconds(3);
    EXPECT_FALSE(Shown("ShareNote"));
    // A phone's share sheet is its own answer.
    const std::string saved = Platform::platformName();
    // The saved name is a copy, and the check below is an EXPECT, so a failure still reaches the
    // line that puts the static name back.
    Platform::SetPlatformName("Android");
    PressButton("Share");
    EXPECT_FALSE(Shown("ShareNote"));
    Platform::SetPlatformName(saved);
}

TEST_F(SocialScreens, TheEndPanelOffersTheStarUntilThePlayerAnswered) {
    testing::MarkTutorialsSeen(engine->store());
    TickSeconds(0.2);
    ChooseMode("classic");
    Tick();
    Game::GameEnded();
    Tick();
    ASSERT_TRUE(Shown("RateOffer"));
    PressButton("RateOffer");
    EXPECT_TRUE(Shown("RatePanel"));
    // The offer goes away when it is pressed, before any answer is stored.
    EXPECT_FALSE(Shown("RateOffer")) << "taken for this showing";
    PressButton("RateOk");
    EXPECT_EQ(engine->store().GetInt("Rated", 0), 1);
    PressButton("Replay");
    Tick();
    // A second game has to end, because the offer is decided anew each time the end panel comes
    // up.
    Game::GameEnded();
    Tick();
    EXPECT_FALSE(Shown("RateOffer")) << "answered: never offered again";
}

TEST_F(SocialScreens, EveryKitTextOfTheSceneIsInTheKitsFiles) {
    LanguageManagerSocial* kit = LanguageManagerSocial::Instance();
    ASSERT_NE(kit, nullptr);
    std::vector<TranslatedTextSocial*> texts;
    Object("SocialSystem").GetComponentsInChildren<TranslatedTextSocial>(texts, true);
    // Without a minimum, a scene with no kit texts would pass, as the loops below would have
    // nothing to check. The search takes in inactive objects too, so closed panels count.
    ASSERT_GE(texts.size(), 6u);
    for (const char* language : {"English", "French", "Spanish", "Portuguese", "Russian",
                                 "Japanese", "Arabic", "Korean", "Italian"}) {
        // The check relies on Get throwing for a missing key; a fallback text returned instead
        // would go unnoticed.
        kit->SetLanguage(language);
        for (const TranslatedTextSocial* t : texts)
            EXPECT_NO_THROW(kit->Get(t->key)) << language << ": " << t->key;
    }
}

} // namespace
} // namespace fs
