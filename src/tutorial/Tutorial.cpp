#include "tutorial/Tutorial.h"

#include "adventure/Adventure.h"
#include "adventure/AdventureShop.h"
#include "adventure/InGameShopButton.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/UI.h"
#include "game/Game.h"
#include "kitchen/Drawer.h"
#include "kitchen/Food.h"
#include "kitchen/FoodGenerator.h"
#include "kitchen/GasCooker.h"
#include "kitchen/Trash.h"
#include "localization/TranslatedText.h"
#include "orders/Plate.h"
#include "orders/PlateManager.h"
#include "play/PlayGate.h"

#include <algorithm>

namespace fs {

Ref<Tutorial> Tutorial::instance;
bool& Tutorial::isOn = PlayGate::tutorialHasKitchen;

namespace {
constexpr const char* kRegularKey = "RegT";
constexpr const char* kAdventureKey = "AdvT";
// The cooker's pan the cheese goes into: a regular game has a pan in every slot.
constexpr std::int32_t kTutorialPan = 2;
} // namespace

// Subscribed once and kept: the object lives as long as the scene, and a dead target is
// dropped by the events themselves. The shelf and the rail are scene settings, set after
// the component was added, so this cannot happen any earlier than the first frame.
void Tutorial::Start() {
    instance = this;
    Game::onGameStarted.Add(Delegate<>::Bind<&Tutorial::Game_onGameStarted>(this));
    Game::onGameEnded.Add(Delegate<>::Bind<&Tutorial::Game_onGameEnded>(this));
    if (FoodGenerator* g = generator.get())
        g->OnFoodCreated.Add(Delegate<Food*>::Bind<&Tutorial::Generator_OnFoodCreated>(this));
    if (PlateManager* pm = plateManager.get())
        pm->OnPlateCreated.Add(
            Delegate<Plate*>::Bind<&Tutorial::PlateManager_OnPlateCreated>(this));
}

void Tutorial::Continue() {
    if (!waiting_) ++step_;
}

void Tutorial::Skip() {
    PlayGate::GiveKitchenBack(PlayHolder::Tutorial);
    Engine::Current().store().SetInt(Adventure::isEnabled ? kAdventureKey : kRegularKey, 1);
    // The tutorial opened the shop, not the player: skipped, it takes the shop with it and
    // the player is back in a running kitchen.
    if (const InGameShopButton* b = ShopButton.get(); b && ShopOpen())
        if (AdventureShop* shop = b->adventureShop.get()) shop->ResumeGame();
    ClearState();
}

void Tutorial::ClearState() {
    PlayGate::GiveKitchenBack(PlayHolder::Tutorial);
    for (const Ref<GameObject>* o :
         {&PanelShowPlate, &PanelShowPantry, &PanelShowPantry2, &PanelShowOven, &PanelShowOven2,
          &PanelShowEnding, &Hand, &PanelIntro, &PanelPan, &PanelShop, &PanelInShop})
        Show(*o, false);
    firstPlate_ = nullptr;
    firstCheese_ = lastCheese_;
    // A game lost while the cheese cooked would otherwise leave every continue press of
    // the next tutorial ignored, and the player stuck on its first panel.
    waiting_ = false;
    LetPlayRun();
    PlayGate::Invite(PlayInvite::Nothing);
    StopRoutine(routine_);
    routine_ = {};
}

void Tutorial::Game_onGameStarted() {
    ClearState();
    step_ = 0;
    KeyValueStore& store = Engine::Current().store();
    if (Adventure::isEnabled) {
        if (store.GetInt(kAdventureKey, 0) == 0) {
            PlayGate::TakeKitchen(PlayHolder::Tutorial);
            routine_ = StartRoutine(AdventureRoutine());
        }
    } else if (store.GetInt(kRegularKey, 0) == 0) {
        PlayGate::TakeKitchen(PlayHolder::Tutorial);
        routine_ = StartRoutine(RegularRoutine());
    }
}

void Tutorial::Game_onGameEnded() {
    PlayGate::GiveKitchenBack(PlayHolder::Tutorial);
    ClearState();
}

void Tutorial::Generator_OnFoodCreated(Food* food) {
    if (!firstCheese_ && food && food->id == FoodID::CHEESE) firstCheese_ = food;
    lastCheese_ = food;
}

void Tutorial::PlateManager_OnPlateCreated(Plate* plate) {
    if (!firstPlate_) firstPlate_ = plate;
}

Routine Tutorial::WaitForStep(std::int32_t n) {
    if (step_ < n) co_await WaitUntil([this, n] { return step_ >= n; });
}

Routine Tutorial::RegularRoutine() {
    // Stage 0: the first order arrives while the player reads about plates.
    step_ = 0;
    OpenDrawer(veggies);
    Say(PanelShowPlate, regularWords, 0);
    Show(PanelShowPlate, true);
    co_await WaitForStep(1);

    HoldPlayStill();
    Show(PanelShowPlate, false);
    Say(PanelShowPantry, regularWords, 1);
    Show(PanelShowPantry, true);
    co_await WaitForStep(2);

    LetPlayRun();
    Show(PanelShowPantry, false);
    Say(PanelShowPantry2, regularWords, 2);
    Show(PanelShowPantry2, true);
    HoldPlayStill();
    co_await WaitForStep(3);

    // Drawers refuse presses while paused, so each acting stage lifts the pause first.
    LetPlayRun();
    if (const Drawer* d = others.get()) PointHandAt(d->gameObject());
    Show(Hand, true);
    OpenDrawer(others);
    Say(PanelShowPantry2, regularWords, 3);
    HoldPlayStill();
    co_await WaitForStep(4);

    LetPlayRun();
    if (GameObject* h = Hand.get()) h->SetParent(nullptr, true);
    // The cheese appears a frame after its drawer first opens: two presses in one frame
    // get here before it exists, and then there is nothing to point at or to pick.
    if (Food* cheese = firstCheese_.get()) {
        PointHandAt(cheese->gameObject());
        Game::FoodSelected(cheese);
        Say(PanelShowPantry2, regularWords, 4);
    }
    HoldPlayStill();
    co_await WaitForStep(5);

    LetPlayRun();
    Show(Hand, false);
    Show(PanelShowPantry2, false);
    Say(PanelShowOven, regularWords, 5);
    Show(PanelShowOven, true);
    HoldPlayStill();
    co_await WaitForStep(6);

    LetPlayRun();
    if (const Pan* pan = TutorialPan()) PointHandAt(pan->gameObject());
    Show(Hand, true);
    Say(PanelShowOven, regularWords, 6);
    HoldPlayStill();
    co_await WaitForStep(7);

    // Stage 7: the cheese cooks with the kitchen running; presses meanwhile count for nothing.
    LetPlayRun();
    if (Pan* pan = TutorialPan()) pan->CheckIfFoodCanBeThrown();
    Show(Hand, false);
    Show(PanelShowOven, false);
    Say(PanelShowOven2, regularWords, 7);
    Show(PanelShowOven2, true);
    waiting_ = true;
    co_await WaitUntil([this] {
        const Food* cheese = firstCheese_.get();
        return cheese && cheese->GetState() == FoodState::COOKED_READY;
    });

    // The card names the ready flash: the hand shows the pan that flashes.
    waiting_ = false;
    Game::FoodSelected(firstCheese_.get());
    if (const Pan* pan = TutorialPan()) PointHandAt(pan->gameObject());
    Show(Hand, true);
    Say(PanelShowOven2, regularWords, 8);
    HoldPlayStill();
    co_await WaitForStep(8);

    LetPlayRun();
    Show(Hand, false);
    Show(PanelShowOven2, false);
    if (Plate* plate = firstPlate_.get()) plate->CheckIfFoodCanBeThrown();
    waiting_ = true;
    co_await WaitForSeconds(1);

    // The last card names the bin: the hand shows it.
    waiting_ = false;
    HoldPlayStill();
    if (const Trash* bin = Trash::instance.get()) PointHandAt(bin->gameObject());
    Show(Hand, true);
    Say(PanelShowEnding, regularWords, 10);
    Show(PanelShowEnding, true);
    co_await WaitForStep(9);

    LetPlayRun();
    Show(Hand, false);
    Show(PanelShowEnding, false);
    PlayGate::GiveKitchenBack(PlayHolder::Tutorial);
    Engine::Current().store().SetInt(kRegularKey, 1);
}

Routine Tutorial::AdventureRoutine() {
    // The whole adventure tutorial is read with the kitchen standing still.
    step_ = 0;
    Say(PanelIntro, adventureWords, 0);
    Show(PanelIntro, true);
    HoldPlayStill();
    co_await WaitForStep(1);

    LetPlayRun();
    Show(PanelIntro, false);
    Say(PanelPan, adventureWords, 1);
    Show(PanelPan, true);
    HoldPlayStill();
    co_await WaitForStep(2);

    LetPlayRun();
    Show(PanelPan, false);
    Say(PanelShop, adventureWords, 2);
    Show(PanelShop, true);
    HoldPlayStill();
    co_await WaitForStep(3);

    LetPlayRun();
    if (const InGameShopButton* b = ShopButton.get()) PointHandAt(b->gameObject());
    Show(Hand, true);
    Say(PanelShop, adventureWords, 3);
    HoldPlayStill();
    // The hand asks for a press on Shop: that press opens it, as Continue does.
    PlayGate::Invite(PlayInvite::ShopButton);
    co_await WaitUntil([this] { return step_ >= 4 || ShopOpen(); });
    PlayGate::Invite(PlayInvite::Nothing);
    step_ = std::max(step_, 4);

    LetPlayRun();
    Show(Hand, false);
    if (InGameShopButton* b = ShopButton.get(); b && !ShopOpen()) b->ShopButtonPressed();
    Show(PanelShop, false);
    Say(PanelInShop, adventureWords, 4);
    Show(PanelInShop, true);
    HoldPlayStill();
    // Closing the shop, by whatever way, is the last Continue: the kitchen must not run
    // under a card that still speaks of the shop.
    co_await WaitUntil([this] { return step_ >= 5 || !ShopOpen(); });
    step_ = std::max(step_, 5);

    // An open shop keeps the game paused until the player closes it.
    Show(PanelInShop, false);
    LetPlayRun();
    Engine::Current().store().SetInt(kAdventureKey, 1);
    PlayGate::GiveKitchenBack(PlayHolder::Tutorial);
}

void Tutorial::PointHandAt(const GameObject& target) {
    GameObject* hand = Hand.get();
    if (!hand) return;
    Vector3 at = target.transform.position();
    // A button lives on a canvas: the hand touches its lower edge from below, where the
    // button does not cover the fingertip.
    if (const auto* widget = target.GetComponent<RectWidget>())
        if (const Canvas* canvas = widget->canvas()) {
            const Vector2 screen{static_cast<float>(Screen::width()),
                                 static_cast<float>(Screen::height())};
            const Vector2 edge = widget->CanvasCenter() - Vector2{0, widget->CanvasHalfSize().y};
            at = Screen::ScreenToWorld(canvas->CanvasToScreen(edge, screen));
        }
    hand->transform.SetPosition({at.x, at.y, hand->transform.position().z});
}

void Tutorial::Say(const Ref<GameObject>& panel, const std::vector<std::string>& words,
                   std::size_t stage) {
    GameObject* card = panel.get();
    if (!card || stage >= words.size() || words[stage].empty()) return;
    GameObject* label = card->FindChild("Text");
    TranslatedText* text = label ? label->GetComponent<TranslatedText>() : nullptr;
    if (!text) return;
    text->key = words[stage];
    text->UpdateText();
}

bool Tutorial::ShopOpen() const {
    const InGameShopButton* b = ShopButton.get();
    const AdventureShop* shop = b ? b->adventureShop.get() : nullptr;
    return shop && shop->opened;
}

Pan* Tutorial::TutorialPan() const {
    const GasCooker* gc = cooker.get();
    return gc ? gc->GetPan(kTutorialPan) : nullptr;
}

void Tutorial::HoldPlayStill() {
    PlayGate::HoldPlay(PlayHolder::Tutorial);
}

void Tutorial::LetPlayRun() {
    PlayGate::ReleasePlay(PlayHolder::Tutorial);
}

void Tutorial::Show(const Ref<GameObject>& o, bool on) {
    if (GameObject* obj = o.get()) obj->SetActive(on);
}

// As a press on the drawer: it opens only while the game runs.
void Tutorial::OpenDrawer(const Ref<Drawer>& drawer) {
    if (Drawer* d = drawer.get()) d->OnPointerDown();
}

} // namespace fs
