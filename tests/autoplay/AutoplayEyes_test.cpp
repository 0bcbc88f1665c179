#include "autoplay/AutoplayEyes.h"

#include "ads/AdvertCard.h"

#include "game/MainMenu.h"
#include "game/NewGamePanel.h"
#include "game/Relaxed.h"
#include "kitchen/Food.h"
#include "kitchen/GasCooker.h"
#include "orders/Plate.h"
#include "orders/PlateManager.h"
#include "social/SocialSystem.h"
#include "support/GameSceneFixture.h"

#include <algorithm>

namespace fs {
namespace {

class AutoplayEyesTest : public testing::GameSceneFixture {
protected:
    AutoplayEyesTest() { Relaxed::IsEnabled = false; }
    std::vector<std::string> ButtonNames() const {
        std::vector<std::string> names;
        for (const ButtonView& b : eyes.Look().buttons)
            names.push_back(b.name);
        std::sort(names.begin(), names.end());
        return names;
    }
    void StartClassic() { ChooseMode("classic"); }
    Food* ShelfFood(FoodID id) {
        std::vector<Food*> foods;
        Object("Drawers").GetComponentsInChildren<Food>(foods);
        for (Food* f : foods)
            if (f->id == id && f->state == FoodState::PANTRY) return f;
        return nullptr;
    }

    AutoplayEyes eyes;
};

using Names = std::vector<std::string>;

TEST_F(AutoplayEyesTest, EveryScreenIsRecognisedWithItsButtons) {
    EXPECT_EQ(eyes.Screen(), AutoplayScreen::MainMenu);
    EXPECT_EQ(ButtonNames(),
              (Names{"Exit", "NewGame", "Rate", "Scores", "Settings", "Share", "SoundButton"}));

    // The rating panel covers the menu; only its own buttons are there to press.
    SocialSystem::Instance()->OpenRatePanel();
    EXPECT_EQ(eyes.Screen(), AutoplayScreen::RatePanel);
    EXPECT_EQ(ButtonNames(), (Names{"RateLater", "RateNo", "RateOk", "RateStars", "RateYes"}));
    SocialSystem::Instance()->CloseRatePanel();

    Object("MainMenu").GetComponent<MainMenu>()->PressNewGame();
    EXPECT_EQ(eyes.Screen(), AutoplayScreen::ModePanel);
    EXPECT_EQ(ButtonNames(), (Names{"Adventure", "Back", "Classic", "Relaxed"}));

    Object("NewGamePanel").GetComponent<NewGamePanel>()->PressClassic();
    EXPECT_EQ(eyes.Screen(), AutoplayScreen::Kitchen);
    EXPECT_EQ(eyes.Mode(), "classic");

    // A pause panel is known by its resume button.
    GameObject& pause = world().CreateObject("PausePanel", &Object("InGameUI"));
    GameObject& resume = world().CreateObject("Resume", &pause);
    resume.AddComponent<UIImage>().size = {300, 100};
    resume.AddComponent<UIButton>();
    Game::gameplayPaused = true; // as the pause button does
    EXPECT_EQ(eyes.Screen(), AutoplayScreen::Paused);
    EXPECT_EQ(ButtonNames(), (Names{"Resume"}));
    pause.SetActive(false);
    Game::gameplayPaused = false;
    EXPECT_EQ(eyes.Screen(), AutoplayScreen::Kitchen);

    Game::GameEnded();
    EXPECT_EQ(eyes.Screen(), AutoplayScreen::EndPanel);
    EXPECT_EQ(ButtonNames(), (Names{"Quit", "RateOffer", "Replay"}));
    Game::GoToMenu();
    EXPECT_EQ(eyes.Screen(), AutoplayScreen::MainMenu);
}

// The eyes remember the card they found: a card shown, closed, or made anew after the
// first one is gone must be seen as it is at every look, never as it was.
TEST_F(AutoplayEyesTest, TheAdvertCardIsSeenAsItIsNow) {
    StartClassic();
    EXPECT_EQ(eyes.Screen(), AutoplayScreen::Kitchen) << "no card yet";
    AdvertCard* card = &AdvertCard::Build(world());
    EXPECT_EQ(eyes.Screen(), AutoplayScreen::Kitchen) << "a hidden card covers nothing";
    card->Show();
    EXPECT_EQ(eyes.Screen(), AutoplayScreen::Advert);
    EXPECT_EQ(ButtonNames(), Names{AdvertCard::kCloseButton});
    card->Close();
    EXPECT_EQ(eyes.Screen(), AutoplayScreen::Kitchen);

    world().Destroy(card->gameObject());
    Tick();
    EXPECT_EQ(eyes.Screen(), AutoplayScreen::Kitchen) << "the remembered card is gone";
    card = &AdvertCard::Build(world());
    card->Show();
    EXPECT_EQ(eyes.Screen(), AutoplayScreen::Advert) << "a new card is found";
}

TEST_F(AutoplayEyesTest, TheKitchenShowsTheRailThePansAndTheOpenDrawer) {
    StartClassic();
    TickSeconds(1.5); // the first order is on its way along the rail
    AutoplayView v = eyes.Look();
    ASSERT_EQ(v.screen, AutoplayScreen::Kitchen);
    const KitchenView& k = v.kitchen;
    EXPECT_FALSE(k.paused);
    EXPECT_FALSE(k.adventure);
    EXPECT_EQ(k.platesServed, 0);
    ASSERT_EQ(k.plates.size(), 1u);
    EXPECT_EQ(k.plates[0].missing.size(), 1u); // the first order of a game has one food
    for (const PanView& pan : k.pans)
        EXPECT_TRUE(pan.free());
    ASSERT_EQ(k.drawers.size(), 3u);
    EXPECT_EQ(k.openDrawer(), 0);
    EXPECT_EQ(k.shelf.size(), 5u);
    EXPECT_TRUE(k.hasBin);
    // What a player knows of the layout: where each food is and whether it is fried.
    EXPECT_EQ(k.Know(FoodID::TOMATO).drawer, 0);
    EXPECT_FALSE(k.Know(FoodID::TOMATO).needsFrying);
    EXPECT_EQ(k.Know(FoodID::BEEF).drawer, 1);
    EXPECT_TRUE(k.Know(FoodID::BEEF).needsFrying);
    EXPECT_EQ(k.Know(FoodID::SHRIMP).drawer, 2);

    // A food flying at the plate no longer counts as missing; a food going into a pan
    // takes the pan, and its bar shows once it cooks.
    Plate* plate = k.plates[0].object->GetComponent<Plate>();
    plate->requiredFoods = {FoodID::TOMATO, FoodID::BEEF};
    ASSERT_TRUE(ShelfFood(FoodID::TOMATO)->ThrowToPlate(plate));
    ShelfFood(FoodID::POTATO)->ThrowToPan(GasCooker::GetGamePan(1));
    v = eyes.Look();
    EXPECT_EQ(v.kitchen.plates[0].missing, std::vector<FoodID>{FoodID::BEEF});
    const PanView& pan = v.kitchen.pans[1];
    EXPECT_FALSE(pan.free());
    EXPECT_EQ(pan.kind, FoodID::POTATO);
    EXPECT_EQ(pan.state, FoodState::THROW_TO_PAN);
    EXPECT_EQ(pan.progress, 0);

    TickSeconds(3);
    v = eyes.Look();
    EXPECT_EQ(v.kitchen.pans[1].state, FoodState::COOKING);
    EXPECT_GT(v.kitchen.pans[1].progress, 0.1f);
    EXPECT_LT(v.kitchen.pans[1].progress, 0.5f);
}

TEST_F(AutoplayEyesTest, TheNameEntryAndTheScoresScreenAreRecognised) {
    StartClassic();
    Game::GameEnded();
    Game::OpenEnterNamePanel();
    EXPECT_EQ(eyes.Screen(), AutoplayScreen::NameEntry) << "it sits over the end panel";
    EXPECT_EQ(ButtonNames(), Names{"Cancel"}) << "submit waits for a name";
    AutoplayView v = eyes.Look();
    ASSERT_EQ(v.fields.size(), 1u);
    EXPECT_EQ(v.fields[0].name, "NameField");
    EXPECT_EQ(v.fields[0].text, "");
    EXPECT_EQ(v.fields[0].characterLimit, 16);
    Object("NameField").GetComponent<UIInputField>()->SetText("Bo");
    EXPECT_EQ(ButtonNames(), (Names{"Cancel", "Submit"}));
    EXPECT_EQ(eyes.Look().fields[0].text, "Bo");

    Object("EnterNamePanel").SetActive(false);
    Game::GoToMenu();
    Object("ScoresScreen").SetActive(true);
    EXPECT_EQ(eyes.Screen(), AutoplayScreen::Scores);
    EXPECT_EQ(ButtonNames(), (Names{"AdventureTab", "Back", "ClassicTab"}));

    Object("ScoresScreen").SetActive(false);
    Object("SettingsScreen").SetActive(true);
    EXPECT_EQ(eyes.Screen(), AutoplayScreen::Settings);
    const Names buttons = ButtonNames();
    EXPECT_NE(std::find(buttons.begin(), buttons.end(), "ReducedMotion"), buttons.end());
    EXPECT_NE(std::find(buttons.begin(), buttons.end(), "SettingsBack"), buttons.end());
}

} // namespace
} // namespace fs
