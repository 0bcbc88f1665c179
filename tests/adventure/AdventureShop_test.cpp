// The pan shop on the real scene: its button on the credit panel, the entries, the
// confirmation and the pause, played with the headless pointer where a player would press.
#include "adventure/Adventure.h"
#include "adventure/AdventureShop.h"
#include "adventure/InGameShopButton.h"
#include "adventure/ShopPan.h"
#include "engine/Platform.h"
#include "engine/Resources.h"
#include "localization/LanguageManager.h"
#include "support/KitchenHarness.h"

#include <functional>
#include <utility>

namespace fs {
namespace {

// Amounts of credit are whole cents: 10000 is the "$100.00" the buttons show. A new pan costs this
// in whichever slot it goes.
constexpr std::int32_t kPanPrice = 10000;

// Helpers shared by the shop's tests. It is kept apart from the test fixture types, so a plain
// fixture and fixtures with different parameter types can each add it as a second base.
class ShopHarness : public testing::KitchenHarness {
public:
    // The tests compare whole English sentences and prices, so the language is fixed here, before
    // a test body or SetUp starts the game.
    ShopHarness() { Platform::SetLocale("en_US"); }

    AdventureShop& Shop() { return *Object("AdventureShop").GetComponent<AdventureShop>(); }
    // Entries count from 0, as the cooker's slots do. A wrong index throws from at() instead of
    // reading past the list.
    ShopPan& Entry(int i) { return *Shop().shopPan.at(static_cast<std::size_t>(i)); }
    GameObject& ShopButton() { return Object("ShopButton"); }
    GameObject& ConfirmPanel() { return Object("BuyConfirmPanel"); }
    // Credit is moved by the difference, which is negative when the amount is lowered: from 10000
    // to 9999 adds -1. Adventure::totalCredit therefore keeps what was earned before, which the
    // purchase test relies on.
    void SetCredit(std::int32_t amount) { Adventure::AddToCredit(amount - Adventure::credit); }

    // A tap goes through the pointer, so a button that is disabled or covered does not react.
    // Tests that want to get past the button call the entry's or the shop's methods directly.
    void Press(const GameObject& button) { TapWidget(button); }
    void Press(const Ref<UIButton>& button) { Press(button->gameObject()); }
    // Needs a running, unpaused game with the shop closed, since the button ignores a release
    // otherwise. A failed ASSERT leaves only this helper; the calling test goes on.
    void OpenShop() {
        Press(ShopButton());
        ASSERT_TRUE(Shop().opened);
    }
    // A pan of this level in the slot, as the cooker makes it.
    Pan& PanOfLevel(int slot, int level) {
        // Made straight on the cooker, so no credit is spent. The pan starts at speed 0 and is
        // raised one level at a time: level 2 passes through pan_speed1 and ends with pan_speed2.
        Pan* p = GasCooker::instance->CreateAdventurePan(slot, 0);
        for (int i = 0; i < level; ++i)
            p->UpgradePan("Sprites/Kitchen/pan_speed" + std::to_string(i + 1));
        return *p;
    }

    // Asks for the whole chain of parents, so everything in a closed shop counts as not shown.
    // Offer is thus meaningful only while the shop is open.
    static bool Shown(const Ref<UIButton>& b) { return b->gameObject().activeInHierarchy(); }
    static bool Shown(const Ref<UIImage>& i) { return i->gameObject().activeInHierarchy(); }
    // The text a buy or upgrade button must carry: the translated word, a line break, then the
    // price.
    static std::string Label(const char* key, const char* money) {
        return LanguageManager::Get(key) + "\n" + money;
    }
    // What an entry offers: "buy", "upgrade" or "" (neither), and whether it can be pressed.
    static std::string Offer(ShopPan& e) {
        // Each reading also checks the entry's layout: never both buttons, the placeholder exactly
        // when a pan can be bought, and exactly one of the two pictures.
        EXPECT_FALSE(Shown(e.buyButton) && Shown(e.upgradeButton));
        EXPECT_EQ(Shown(e.disabledPanIcon), Shown(e.buyButton)) << "placeholder for an empty slot";
        EXPECT_NE(Shown(e.panIcon), Shown(e.disabledPanIcon));
        if (Shown(e.buyButton)) return e.buyButton->interactable ? "buy" : "buy (disabled)";
        if (Shown(e.upgradeButton))
            return e.upgradeButton->interactable ? "upgrade" : "upgrade (disabled)";
        return "";
    }
};

// For tests without parameters. The parameterised fixtures start the game in their own bodies,
// because some of them choose the mode there.
class ShopTest : public ::testing::Test, public ShopHarness {
protected:
    void SetUp() override { StartGame("adventure"); }
};

TEST_F(ShopTest, TheStartCreditBuysExactlyOnePan) {
    OpenShop();
    EXPECT_TRUE(Game::gameplayPaused);
    // Opening must fill the entries once; a second setup would show up as a second log line.
    EXPECT_EQ(log.Count("shop setup"), 1);
    EXPECT_EQ(Shop().credit->text, "$100.00");
    TickSeconds(0.2); // the labels' own refreshes have run: the price must still be there
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Offer(Entry(i)), "buy") << i;
        EXPECT_EQ(Entry(i).buyButtonLabel->text, Label("shop_buy", "$100.00")) << i;
    }
    Press(Entry(2).buyButton);
    Press(Object("ConfirmBuy"));
    EXPECT_EQ(Adventure::credit, 0);
    EXPECT_EQ(Shop().credit->text, "$0.00");
    // The slot is filled now, so the entry turns from buying to upgrading, but the credit of 0
    // does not cover the 10000 of the first upgrade.
    EXPECT_EQ(Offer(Entry(2)), "upgrade (disabled)");
    for (int i : {0, 1, 3}) {
        EXPECT_EQ(Offer(Entry(i)), "buy (disabled)") << i;
        Press(Entry(i).buyButton);
        EXPECT_FALSE(ConfirmPanel().activeSelf()) << "a disabled button asks nothing";
    }
}

// One purchase attempt at a given credit. The rows sit on both sides of the price: 10000 just
// buys, 9999 is one cent short.
struct BuyCase {
    const char* name;
    std::int32_t credit;
    bool bought;
    const char* otherEntries; // after the purchase (or the refusal)
};

// Plays the whole purchase in slot 1 and then checks credit, cooker, the entry itself and its
// three neighbours.
class ShopBuys : public ::testing::TestWithParam<BuyCase>, public ShopHarness {};

TEST_P(ShopBuys, ABuyPressedAndConfirmedPutsALevelZeroPanIntoItsSlot) {
    const BuyCase& c = GetParam();
    StartGame("adventure");
    SetCredit(c.credit);
    OpenShop();
    Press(Entry(1).buyButton);
    // With too little credit the button is disabled, so the press must not even bring up the
    // question.
    EXPECT_EQ(ConfirmPanel().activeSelf(), c.bought);
    if (ConfirmPanel().activeSelf()) Press(Object("ConfirmBuy"));
    // Unaffordable: the press and the purchase itself refuse as well as the button.
    Entry(1).PressBuyButton();
    // In the rows that bought, these two calls meet a slot already taken. With 25000 the remaining
    // 15000 would pay for another pan, so the unchanged credit below shows that the filled slot
    // itself refuses.
    Entry(1).BuyPan(0);

    // 25000 leaves 15000, 10000 leaves 0, and the refused 9999 stays whole.
    const std::int32_t left = c.bought ? c.credit - kPanPrice : c.credit;
    EXPECT_EQ(Adventure::credit, left);
    // Lowering the credit to 9999 leaves the total at the start credit, while raising it to 25000
    // raises the total too; the purchase changes neither.
    EXPECT_EQ(Adventure::totalCredit, std::max(c.credit, Adventure::kStartCredit))
        << "spending never lowers what was earned";
    EXPECT_EQ(Shop().credit->text, Game::FormatMoney(static_cast<float>(left)));
    EXPECT_FALSE(ConfirmPanel().activeSelf());
    EXPECT_TRUE(Shop().opened);
    Pan* pan = PanIn(1);
    ASSERT_EQ(pan != nullptr, c.bought);
    if (pan) {
        EXPECT_EQ(pan->speedIndex, 0);
        // The entry must hold the very pan that stands on the cooker, or a later upgrade would go
        // to another object.
        EXPECT_EQ(Entry(1).gamePan.get(), pan);
        // The first upgrade costs as much as a new pan: 15000 left can pay for it, 0 cannot.
        EXPECT_EQ(Offer(Entry(1)), left >= 10000 ? "upgrade" : "upgrade (disabled)");
        EXPECT_EQ(Entry(1).upgradeButtonLabel->text, Label("shop_upgrade", "$100.00"));
        EXPECT_EQ(Entry(1).panIcon->sprite, "Sprites/Kitchen/pan_speed0");
    }
    // The neighbours are still empty, and their buttons must follow the credit left after the
    // purchase without reopening the shop.
    for (int i : {0, 2, 3})
        EXPECT_EQ(Offer(Entry(i)), c.otherEntries) << i;
    EXPECT_EQ(GasCooker::instance->GetPansNumber(), c.bought ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Credits, ShopBuys,
                         ::testing::Values(BuyCase{"Enough", 25000, true, "buy"},
                                           BuyCase{"Exact", 10000, true, "buy (disabled)"},
                                           BuyCase{"TooLittle", 9999, false, "buy (disabled)"}),
                         [](const auto& row) { return std::string(row.param.name); });

// One step up the price table: level is the pan's speed index before the upgrade, amount the price
// in cents and price the same sum as text.
struct UpgradeCase {
    const char* name;
    int level;
    const char* price; // as the button shows it
    std::int32_t amount;
};

// Checks each upgrade at one cent below its price and then at exactly its price.
class ShopUpgrades : public ::testing::TestWithParam<UpgradeCase>, public ShopHarness {};

TEST_P(ShopUpgrades, AnUpgradeCostsTheNextLevelsPriceAndShowsItsPicture) {
    const UpgradeCase& c = GetParam();
    StartGame("adventure");
    Pan& pan = PanOfLevel(3, c.level);
    // For the step from speed 1 this is 14999 against a price of 15000.
    SetCredit(c.amount - 1);
    OpenShop();
    EXPECT_EQ(Offer(Entry(3)), "upgrade (disabled)") << "one short";
    EXPECT_EQ(Entry(3).upgradeButtonLabel->text, Label("shop_upgrade", c.price));
    // The shop is closed and opened again so that the entries are set up with the new credit.
    // Closing also resumes the game, without which the shop button would ignore the next press.
    Shop().ResumeGame();

    SetCredit(c.amount);
    OpenShop();
    ASSERT_EQ(Offer(Entry(3)), "upgrade");
    EXPECT_EQ(Entry(3).panIcon->sprite, "Sprites/Kitchen/pan_speed" + std::to_string(c.level));
    Press(Entry(3).upgradeButton);
    ASSERT_TRUE(ConfirmPanel().activeSelf());
    Press(Object("ConfirmBuy"));

    EXPECT_EQ(pan.speedIndex, c.level + 1);
    // The credit was exactly the price, so any other price taken would leave a remainder or be
    // refused.
    EXPECT_EQ(Adventure::credit, 0);
    EXPECT_EQ(Shop().credit->text, "$0.00");
    const std::string next = "Sprites/Kitchen/pan_speed" + std::to_string(c.level + 1);
    EXPECT_EQ(pan.panSprite->sprite, next);
    EXPECT_EQ(Entry(3).panIcon->sprite, next);
    // Speed 3 is the top, so the upgrade from speed 2 leaves no button. After the lower steps a
    // button stays, but a credit of 0 disables it.
    EXPECT_EQ(Offer(Entry(3)), c.level + 1 == 3 ? "" : "upgrade (disabled)");
    EXPECT_EQ(GasCooker::instance->GetPansNumber(), 1) << "an upgrade adds no pan";
}

INSTANTIATE_TEST_SUITE_P(Levels, ShopUpgrades,
                         ::testing::Values(UpgradeCase{"FromSpeed0", 0, "$100.00", 10000},
                                           UpgradeCase{"FromSpeed1", 1, "$150.00", 15000},
                                           UpgradeCase{"FromSpeed2", 2, "$200.00", 20000}),
                         [](const auto& row) { return std::string(row.param.name); });

// A confirmation that arrives without the press's checks (a stale selection, a changed
// credit) still buys nothing it should not: no price past the top of the table is read
// and the credit never goes below zero.
struct ForcedCase {
    // TopLevel has plenty of credit but no level left to buy; CreditTooLow has a level left but
    // only 5000 of the 15000 it costs.
    const char* name;
    int level;
    std::int32_t credit;
};

// Drives the purchase from three entrances, so that each has to hold without the check before it.
class ShopForcedConfirm : public ::testing::TestWithParam<ForcedCase>, public ShopHarness {};

TEST_P(ShopForcedConfirm, ChangesNothing) {
    const ForcedCase& c = GetParam();
    StartGame("adventure");
    Pan& pan = PanOfLevel(0, c.level);
    SetCredit(c.credit);
    OpenShop();
    // Remembered before the attempts, since it differs by row: nothing at the top level, a
    // disabled upgrade when credit is short.
    const std::string offer = Offer(Entry(0));
    Entry(0).PressUpgradeButton();
    EXPECT_FALSE(ConfirmPanel().activeSelf());
    // Opens the question directly, past the refusal just checked, so that the confirm button
    // reaches the purchase with a selection that must not go through.
    Shop().ShowConfirmPanel(&Entry(0));
    Press(Object("ConfirmBuy"));
    Entry(0).UpgradeOrBuyPan();

    EXPECT_EQ(pan.speedIndex, c.level);
    EXPECT_EQ(Adventure::credit, c.credit);
    EXPECT_EQ(Offer(Entry(0)), offer);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShopForcedConfirm,
                         ::testing::Values(ForcedCase{"TopLevel", 3, 90000},
                                           ForcedCase{"CreditTooLow", 1, 5000}),
                         [](const auto& row) { return std::string(row.param.name); });

// At the top level the entry shows the pan's picture with neither button, even though 90000 would
// cover any price in the table.
TEST_F(ShopTest, TheTopLevelOffersNoButtonAtAll) {
    PanOfLevel(2, 3);
    SetCredit(90000);
    OpenShop();
    EXPECT_EQ(Offer(Entry(2)), "");
    EXPECT_FALSE(Shown(Entry(2).disabledPanIcon));
    EXPECT_EQ(Entry(2).panIcon->sprite, "Sprites/Kitchen/pan_speed3");
}

TEST_F(ShopTest, ASelectionIsForgottenOnceConfirmedOrCancelled) {
    SetCredit(30000);
    OpenShop();
    Press(Entry(0).buyButton);
    Press(Object("CancelBuy"));
    EXPECT_FALSE(ConfirmPanel().activeSelf());
    EXPECT_TRUE(Shop().opened) << "cancelling leaves the shop open";
    // An emptied selection is what makes the late confirmation below harmless: the credit would
    // cover the pan.
    EXPECT_FALSE(Shop().selectedPan);
    Shop().ConfirmBuyOperation(); // a late confirmation of what was declined
    EXPECT_EQ(Adventure::credit, 30000);
    EXPECT_EQ(PanIn(0), nullptr);

    Press(Entry(0).buyButton);
    Press(Object("ConfirmBuy"));
    EXPECT_FALSE(Shop().selectedPan);
    // After the first purchase 20000 is left and the pan's upgrade costs 10000. A selection still
    // remembered would therefore upgrade the new pan, which the credit and the speed index below
    // would show.
    Shop().ConfirmBuyOperation(); // a double press
    EXPECT_EQ(Adventure::credit, 20000) << "bought once";
    ASSERT_NE(PanIn(0), nullptr);
    EXPECT_EQ(PanIn(0)->speedIndex, 0);
}

// Runs a step inside the next frame, where a destroyed object lingers to the frame's end.
class InFrame : public Behaviour {
public:
    std::function<void()> step;
    void Update() override {
        // The step is taken out before it runs, so it runs in one frame only and may set a new one
        // for the next.
        if (auto run = std::exchange(step, nullptr)) run();
    }
};

TEST_F(ShopTest, AnEntryWhosePanWentCountsAsEmpty) {
    SetCredit(30000);
    // This reference does not keep the pan alive: it turns empty once the pan is destroyed, which
    // is checked after the frame.
    Ref<Pan> pan = PanOfLevel(2, 1);
    OpenShop();
    ASSERT_EQ(Offer(Entry(2)), "upgrade");
    std::string offer;
    // The step captures the test's locals by reference; that holds because Tick runs it before
    // this body ends.
    world().CreateObject("InFrame").AddComponent<InFrame>().step = [&] {
        GasCooker::instance->ClearPans(); // the pans go at the end of this frame
        Entry(2).Refresh();
        offer = Offer(Entry(2));
        // Pressed while the pan still lingers: the entry must already treat the slot as empty and
        // open no question about an upgrade.
        Entry(2).PressUpgradeButton();
    };
    Tick();
    EXPECT_EQ(offer, "buy") << "a pan on its way out is none";
    EXPECT_FALSE(ConfirmPanel().activeSelf());
    EXPECT_FALSE(pan);
    Entry(2).Refresh();
    EXPECT_EQ(Offer(Entry(2)), "buy");
    // The same call upgrades or buys depending on whether the slot holds a pan. Here it buys, at
    // speed 0 rather than the old pan's level, and 30000 becomes 20000.
    Entry(2).UpgradeOrBuyPan(); // a confirmation for it buys a new pan
    ASSERT_NE(PanIn(2), nullptr);
    EXPECT_EQ(PanIn(2)->speedIndex, 0);
    EXPECT_EQ(Adventure::credit, 20000);
}

// A state in which the shop button must not react; before brings it about once the game has
// started.
struct IgnoredCase {
    const char* name;
    std::function<void(ShopHarness&)> before;
};

class ShopButtonIgnored : public ::testing::TestWithParam<IgnoredCase>, public ShopHarness {};

TEST_P(ShopButtonIgnored, AReleaseOnTheShopButtonDoesNothing) {
    StartGame("adventure");
    GetParam().before(*this);
    const bool wasOpen = Shop().opened;
    // In the ShopOpen row the preparation has already logged a setup, so the log is emptied to
    // count only what the release causes.
    log.Clear();
    // The shop covers its own button once open, so that release comes straight to it.
    if (wasOpen)
        ShopButton().GetComponent<InGameShopButton>()->ShopButtonReleased();
    else
        Press(ShopButton());
    EXPECT_EQ(Shop().opened, wasOpen);
    EXPECT_EQ(log.Count("shop setup"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    When, ShopButtonIgnored,
    ::testing::Values(IgnoredCase{"TutorialRuns", [](ShopHarness&) { Tutorial::isOn = true; }},
                      IgnoredCase{"GamePaused", [](ShopHarness&) { Game::gameplayPaused = true; }},
                      IgnoredCase{"ShopOpen", [](ShopHarness& h) { h.OpenShop(); }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ShopTest, TheGameStandsStillWhileOpenAndClosingResumesIt) {
    // Lets the kitchen run first, so that the order timer is measured in a game under way.
    TickSeconds(1);
    OpenShop();
    // The timer counts down while the game runs. Standing still must leave it exactly equal, and
    // after closing it must fall below this value.
    const float timer = Rail().nextPlateTimer;
    TickSeconds(2);
    EXPECT_EQ(Rail().nextPlateTimer, timer) << "no order comes while shopping";
    Press(Object("CloseShop"));
    EXPECT_FALSE(Shop().opened);
    EXPECT_FALSE(Object("AdventureShop").activeSelf());
    EXPECT_FALSE(Game::gameplayPaused);
    TickSeconds(1);
    EXPECT_LT(Rail().nextPlateTimer, timer);

    // Opened however it was paused before (the tutorial opens it so), closing resumes.
    Game::gameplayPaused = true;
    // Calls the opening itself, because a release on the button is ignored while the game is
    // paused.
    ShopButton().GetComponent<InGameShopButton>()->ShopButtonPressed();
    EXPECT_TRUE(Shop().opened);
    Press(Object("CloseShop"));
    EXPECT_FALSE(Game::gameplayPaused);
}

TEST_F(ShopTest, TheBackKeyStepsBackFromTheConfirmationToTheShopToTheGame) {
    SetCredit(30000);
    OpenShop();
    Press(Entry(0).buyButton);
    ASSERT_TRUE(ConfirmPanel().activeSelf());
    headless->PressBack();
    // Each key press gets a frame of its own, so the steps back can be told apart.
    Tick();
    EXPECT_FALSE(ConfirmPanel().activeSelf());
    EXPECT_TRUE(Shop().opened);
    EXPECT_FALSE(Shop().selectedPan);
    headless->PressBack();
    Tick();
    EXPECT_FALSE(Shop().opened);
    EXPECT_FALSE(Game::gameplayPaused);
    // The press that closed the shop must not also reach the pause screen, although the game is
    // running again by then.
    EXPECT_FALSE(Object("PausePanel").activeSelf()) << "one press, one step back";
    EXPECT_EQ(Adventure::credit, 30000);
    headless->PressBack();
    Tick();
    EXPECT_TRUE(Object("PausePanel").activeSelf()) << "back in the game, the key pauses it";
}

// The entry says what its pan fries at and what the purchase gives; the confirmation names
// the pan, what it gets and the price.
TEST_F(ShopTest, EntriesAndTheConfirmationSayWhatIsBought) {
    SetCredit(50000);
    OpenShop();
    // Taken once while the panel is still hidden; the same text object is rewritten for each
    // question, so the reference serves the whole test.
    const UIText& prompt = *ConfirmPanel().FindChild("Prompt")->GetComponent<UIText>();
    // The shown speed is the speed index plus one, and burners are numbered from 1: entry 1 is
    // "burner 2", and its new pan at index 0 fries at ×1.
    EXPECT_EQ(Entry(1).speedLabel->text, "New pan: speed \u00D71");
    Press(Entry(1).buyButton);
    EXPECT_EQ(prompt.text, "Buy a pan for burner 2 for $100.00?");
    TickSeconds(0.2); // the panel's own refreshes must not put a general question back
    EXPECT_EQ(prompt.text, "Buy a pan for burner 2 for $100.00?");
    Press(Object("ConfirmBuy"));
    EXPECT_EQ(Entry(1).speedLabel->text, "Speed \u00D71 \u2192 \u00D72");
    Press(Entry(1).upgradeButton);
    EXPECT_EQ(prompt.text, "Make pan 2 faster (speed \u00D72) for $100.00?");
    Press(Object("ConfirmBuy"));
    // Of the 50000, the pan and the first upgrade took 20000, so 30000 is left and the button for
    // the 15000 step takes the press.
    Press(Entry(1).upgradeButton);
    EXPECT_EQ(prompt.text, "Make pan 2 faster (speed \u00D73) for $150.00?");
}

// The key is a press on Close: while Close takes no press, the key leaves the shop open and
// the game paused under it, with no pause panel over it.
TEST_F(ShopTest, TheBackKeyClosesTheShopOnlyAsItsCloseButtonWould) {
    OpenShop();
    UIButton& close = *Object("CloseShop").GetComponent<UIButton>();
    // Disables only the close button; the shop itself stays open, which separates the key's own
    // route from the button's.
    close.interactable = false;
    headless->PressBack();
    Tick();
    EXPECT_TRUE(Shop().opened);
    EXPECT_TRUE(Game::gameplayPaused);
    EXPECT_FALSE(Object("PausePanel").activeSelf());
    // With the button enabled again the same key must work, so the refusal before came from the
    // button's state alone.
    close.interactable = true;
    headless->PressBack();
    Tick();
    EXPECT_FALSE(Shop().opened);
    EXPECT_FALSE(Object("PausePanel").activeSelf());
}

// A game mode and whether its credit panel offers the shop; the mode also names the test case.
struct ModeCase {
    const char* mode;
    bool shopButton;
};

class ShopButtonByMode : public ::testing::TestWithParam<ModeCase>, public ShopHarness {};

TEST_P(ShopButtonByMode, OnlyAdventureGamesShowTheShopButton) {
    StartGame(GetParam().mode);
    EXPECT_EQ(ShopButton().activeInHierarchy(), GetParam().shopButton);
    EXPECT_FALSE(Shop().opened);
}

INSTANTIATE_TEST_SUITE_P(Modes, ShopButtonByMode,
                         ::testing::Values(ModeCase{"classic", false}, ModeCase{"relaxed", false},
                                           ModeCase{"adventure", true}),
                         [](const auto& row) { return std::string(row.param.mode); });

TEST_F(ShopTest, EveryPictureOfTheShopIsThere) {
    std::vector<UIImage*> images;
    Object("AdventureShop").GetComponentsInChildren(images, true);
    // Collects every image under the shop, so a picture added to the scene later is checked too.
    // An image without a sprite name is allowed.
    for (const UIImage* i : images)
        EXPECT_TRUE(i->sprite.empty() || Resources::PicturePath(i->sprite) != "")
            << i->gameObject().name << ": " << i->sprite;
    for (int e = 0; e < 4; ++e) {
        // One picture per speed level, 0 to 3. The size is asserted first, so a missing level
        // stops the test instead of passing with fewer pictures.
        ASSERT_EQ(Entry(e).pans.size(), 4u);
        // An entry's index must match its place in the list, since the tests take entry and burner
        // slot as the same number.
        EXPECT_EQ(Entry(e).panIndex, e);
        for (const std::string& pic : Entry(e).pans)
            EXPECT_NE(Resources::PicturePath(pic), "") << pic;
    }
}

} // namespace
} // namespace fs
