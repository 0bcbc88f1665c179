/*
 * Reads the running game through its singletons and scene objects and fills an AutoplayView from
 * them, writing nothing back to the game. Look asks Screen what is up, lets ScreenRoot find the
 * object that carries that screen, gathers its usable buttons and fields, and hands a kitchen on
 * to the LookAt helpers. Those helpers fill the part they are given and leave its defaults
 * standing wherever something is absent, so a scene half built or half torn down gives a sparse
 * view. Between looks the eyes keep just the reference to the advert card.
 */
#include "autoplay/AutoplayEyes.h"

#include "ads/AdvertCard.h"
#include "adventure/Adventure.h"
#include "adventure/AdventureShop.h"
#include "adventure/InGameShopButton.h"
#include "adventure/ShopPan.h"
#include "engine/Collider.h"
#include "engine/World.h"
#include "game/EndGameUI.h"
#include "game/Game.h"
#include "game/MainMenu.h"
#include "game/Relaxed.h"
#include "helpchef/CookHelp.h"
#include "helpchef/CookHelpScreen.h"
#include "kitchen/DrawerGroup.h"
#include "kitchen/Food.h"
#include "kitchen/FoodGenerator.h"
#include "kitchen/GasCooker.h"
#include "kitchen/Pantry.h"
#include "kitchen/Trash.h"
#include "orders/Plate.h"
#include "orders/PlateManager.h"
#include "social/SocialSystem.h"
#include "tutorial/Tutorial.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace fs {

namespace {
// Null is allowed and counts as not shown. The destroying test comes beside the active one because
// an object on its way out can still be active in the hierarchy.
bool Shown(const GameObject* o) {
    return o && !o->destroying() && o->activeInHierarchy();
}

// The advert card: a root object, built once a run and kept across scenes. A look at the
// roots finds it; asked every tick, a tag of another length is told apart at once.
GameObject* FindAdvertCard(const World& world) {
    constexpr std::string_view kTag = AdvertCard::kTag;
    for (std::size_t i = 0; i < world.rootCount(); ++i)
        if (GameObject& o = world.root(i); o.tag == kTag && !o.destroying()) return &o;
    return nullptr;
}

// A root gives itself back, and null gives null.
GameObject* TopOf(GameObject* o) {
    while (o && o->parent())
        o = o->parent();
    return o;
}

// One of the main menu's panels (the mode choice, the scores, the settings), or none.
GameObject* MenuPanel(const Game& game, Ref<GameObject> MainMenu::*panel) {
    // The panel is named by a pointer to member, so one lookup serves each menu panel. A missing
    // menu object, component or panel ends in null, which Shown takes as hidden.
    const GameObject* menu = game.menuUIObject.get();
    const MainMenu* mm = menu ? menu->GetComponent<MainMenu>() : nullptr;
    return mm ? (mm->*panel).get() : nullptr;
}

// Reads the number at the very start of the text and ignores what follows: "12 plates" gives 12.
// Empty text, a leading blank or letter, or a number too big for int gives 0.
int ParseCount(const std::string& text) {
    int n = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    return ec == std::errc() ? n : 0;
}

// The served counter is read before the rail's container is asked for, so the count is filled even
// when there are no plates to list.
void LookAtPlates(KitchenView& view) {
    const PlateManager* pm = PlateManager::instance.get();
    if (!pm) return;
    if (const TextMesh* counter = pm->plateCounterText.get())
        view.platesServed = ParseCount(counter->text);
    const GameObject* container = pm->platesContainer.get();
    if (!container) return;
    // A look is taken every few ticks: its lists are sized once, not grown step by step.
    view.plates.reserve(container->childCount());
    for (std::size_t i = 0; i < container->childCount(); ++i) {
        GameObject& o = container->child(i);
        const Plate* plate = Shown(&o) ? o.GetComponent<Plate>() : nullptr;
        // Hidden plates and finished ones are left out, so each plate in the view is still an open
        // order.
        if (!plate || plate->IsCompleted()) continue;
        PlateView v;
        v.object = o;
        v.slot = plate->slotIndex;
        const GameObject* holder = plate->foodHolder.get();
        // The food holder is where food lands, so its position is preferred; a plate without one
        // is aimed at by its own centre.
        v.position = holder ? holder->transform.position() : o.transform.position();
        v.moving = plate->moving;
        v.removable = !plate->AlmostCompleted();
        // This is a copy, so striking foods off below leaves the plate's own list alone.
        v.missing = plate->requiredFoods;
        // A food seen flying at the plate is as good as there.
        for (const Ref<Food>& f : plate->incoming) {
            // An entry in incoming counts only while its food is still in the air towards this
            // same plate. One that has gone, changed state or turned to another plate leaves its
            // kind missing.
            const Food* food = f.get();
            if (!food || food->gameObject().destroying() ||
                food->state != FoodState::THROW_TO_PLATE || food->plate.get() != plate)
                continue;
            // One flying food strikes off one entry: with two of a kind required and one in the
            // air, one stays missing.
            if (auto it = std::find(v.missing.begin(), v.missing.end(), food->id);
                it != v.missing.end())
                v.missing.erase(it);
        }
        view.plates.push_back(std::move(v));
    }
    // A stable insertion sort: a rail holds a few plates, and std::stable_sort would ask
    // the heap for a buffer at every look. Equal plates keep their order as before.
    const auto before = [](const PlateView& a, const PlateView& b) {
        // Lower slots come first, and within a slot the plate further right. Slot 1 at x 0, slot 0
        // at x 2 and slot 0 at x 5 end up as slot 0 at x 5, slot 0 at x 2, slot 1.
        if (a.slot != b.slot) return a.slot < b.slot;
        return a.position.x > b.position.x;
    };
    for (std::size_t i = 1; i < view.plates.size(); ++i)
        for (std::size_t j = i; j > 0 && before(view.plates[j], view.plates[j - 1]); --j)
            std::swap(view.plates[j], view.plates[j - 1]);
}

// A pan keeps its index from the cooker in the view, so an absent one leaves a gap with exists
// unset and does not shift the others. The loop runs to the view's size, so the cooker must have
// at least as many places.
void LookAtPans(KitchenView& view) {
    const GasCooker* cooker = GasCooker::instance.get();
    if (!cooker) return;
    for (std::size_t i = 0; i < view.pans.size(); ++i) {
        const Pan* pan = cooker->pan[i].get();
        if (!pan || pan->gameObject().destroying()) continue;
        PanView& v = view.pans[i];
        v.exists = true;
        v.object = pan->gameObject();
        v.position = pan->transform().position();
        v.speedIndex = pan->speedIndex;
        const Food* food = pan->food.get();
        // An empty pan stops here with exists set and its food fields at their defaults.
        if (!food || food->gameObject().destroying()) continue;
        v.food = food->gameObject();
        v.kind = food->id;
        v.state = food->state;
        v.foodPosition = food->transform().position();
        v.cookTime = food->cookTime;
        // Progress is taken only while its bar can be seen; with the bar hidden the view says 0,
        // whatever value the pan still holds.
        const GameObject* bar = pan->progressObj.get();
        v.progress = Shown(bar) ? pan->currProgressValue : 0.0f;
    }
}

// Two things are gathered in one pass: the layout (which drawer keeps which food), from open and
// closed drawers alike, and the foods lying ready, from an open drawer only.
void LookAtPantry(KitchenView& view) {
    const Pantry* pantry = Pantry::instance.get();
    const DrawerGroup* group =
        pantry ? pantry->gameObject().GetComponentInChildren<DrawerGroup>(true) : nullptr;
    if (!group) return;
    view.drawers.reserve(group->drawers.size());
    for (std::size_t i = 0; i < group->drawers.size(); ++i) {
        const Drawer* drawer = group->drawers[i].get();
        if (!drawer) continue;
        // Holders are matched to drawers by index. A drawer beyond the end of the holder list has
        // none, and so reads as closed and without kinds.
        const GameObject* holder =
            i < group->foodHolder.size() ? group->foodHolder[i].get() : nullptr;
        DrawerView d;
        d.object = drawer->gameObject();
        d.position = drawer->transform().position();
        // Being the last one selected is not enough, as the selection may outlast the opening; the
        // holder must be showing too.
        d.open = group->lastSelection.get() == drawer && Shown(holder);
        // The shelf spots are the holder's own children (KitchenLayout); a look at them
        // alone, not at the foods under them, is what a player's glance costs each tick.
        const std::size_t spots = holder ? holder->childCount() : 0;
        d.kinds.reserve(spots);
        if (d.open) view.shelf.reserve(view.shelf.size() + spots);
        for (std::size_t k = 0; k < spots; ++k) {
            const FoodGenerator* spot = holder->child(k).GetComponent<FoodGenerator>();
            if (!spot) continue;
            // The kitchen's layout: which drawer keeps which food, as a player learns it.
            if (const Food* t = spot->foodTemplate.get()) {
                d.kinds.push_back(t->id);
                // The table is indexed by food id, so if two spots keep the same food, the one
                // visited later decides the drawer.
                view.foods[static_cast<std::size_t>(t->id)] = {static_cast<int>(i), t->needsFrying,
                                                               t->cookTime};
            }
            if (!d.open) continue;
            const GameObject& at = spot->gameObject();
            // The foods on offer are direct children of their spot. One being dragged, or already
            // in another state than PANTRY, can no longer be picked up from the shelf and is
            // passed over.
            for (std::size_t c = 0; c < at.childCount(); ++c) {
                GameObject& o = at.child(c);
                const Food* food = Shown(&o) ? o.GetComponent<Food>() : nullptr;
                if (!food || food->state != FoodState::PANTRY || food->dragging) continue;
                view.shelf.push_back(
                    {Ref<GameObject>(o), food->id, food->needsFrying, o.transform.position()});
            }
        }
        view.drawers.push_back(std::move(d));
    }
}
} // namespace

// The panel is recognised by its button: the search starts at the root above the in-game UI and
// returns the parent of an enabled button named "Resume". That button must therefore sit directly
// under the panel, and renaming it would make a paused game read as Kitchen.
GameObject* AutoplayEyes::PausePanel() const {
    const Game* game = Game::instance.get();
    GameObject* top = game ? TopOf(game->inGameUIObject.get()) : nullptr;
    if (!Shown(top)) return nullptr;
    std::vector<UIButton*> buttons;
    top->GetComponentsInChildren<UIButton>(buttons);
    for (UIButton* b : buttons)
        if (b->gameObject().name == "Resume" && b->isActiveAndEnabled())
            return b->gameObject().parent();
    return nullptr;
}

GameObject* AutoplayEyes::ShownAdvert(const Game& game) const {
    // The card found once is asked alone from then on, so a tick costs no walk over the
    // roots. It is looked for again once gone, moved or of another world.
    const World& world = game.gameObject().world();
    // A card that is merely hidden passes the test below and stays remembered; only the result is
    // null. Until a card exists, each call walks the roots.
    GameObject* card = advertCard_.get();
    if (!card || &card->world() != &world || card->parent() || card->destroying() ||
        std::string_view(card->tag) != std::string_view(AdvertCard::kTag)) {
        card = FindAdvertCard(world);
        advertCard_ = card ? Ref<GameObject>(*card) : Ref<GameObject>();
    }
    return Shown(card) ? card : nullptr;
}

// Several of these objects can be shown at once, so the order of the tests is the rule: what
// covers comes before what is covered, and the first match wins. An advert over the end panel
// gives Advert, and EndPanel follows once the card is hidden.
AutoplayScreen AutoplayEyes::Screen() const {
    const Game* game = Game::instance.get();
    if (!game) return AutoplayScreen::None;
    if (ShownAdvert(*game)) return AutoplayScreen::Advert;
    // The rating panel covers whatever screen it opened over.
    if (const SocialSystem* social = SocialSystem::Instance();
        social && Shown(social->rateCanvasAndroid.get()))
        return AutoplayScreen::RatePanel;
    // The name entry sits over the end panel.
    if (Shown(game->enterNamePanel.get())) return AutoplayScreen::NameEntry;
    const EndGameUI* end = game->endGameUIPanel.get();
    if (end && Shown(&end->gameObject())) return AutoplayScreen::EndPanel;
    // The pause panel pauses the game, so it is looked for only then.
    if (Shown(game->gameMainObject.get()))
        return Game::gameplayPaused && PausePanel() ? AutoplayScreen::Paused
                                                    : AutoplayScreen::Kitchen;
    // The menu's panels are asked before the menu itself, so that a menu still shown behind an
    // open panel does not hide it.
    if (Shown(MenuPanel(*game, &MainMenu::scoresPanelObj))) return AutoplayScreen::Scores;
    if (Shown(MenuPanel(*game, &MainMenu::settingsPanelObj))) return AutoplayScreen::Settings;
    if (Shown(MenuPanel(*game, &MainMenu::newGamePanelObj))) return AutoplayScreen::ModePanel;
    if (Shown(game->menuUIObject.get())) return AutoplayScreen::MainMenu;
    return AutoplayScreen::None;
}

// Gives the object under which a screen's buttons and fields are searched. It can be null or
// hidden, so the caller tests it with Shown. A new screen needs a case both here and in Screen, or
// its view has no buttons.
GameObject* AutoplayEyes::ScreenRoot(AutoplayScreen screen) const {
    Game* game = Game::instance.get();
    if (!game) return nullptr;
    switch (screen) {
    case AutoplayScreen::MainMenu:
        return game->menuUIObject.get();
    case AutoplayScreen::ModePanel:
        return MenuPanel(*game, &MainMenu::newGamePanelObj);
    case AutoplayScreen::Kitchen:
        // Screen tells the kitchen by gameMainObject, but its buttons, the pause button among
        // them, are looked for under the in-game UI.
        return game->inGameUIObject.get();
    case AutoplayScreen::Paused:
        return PausePanel();
    case AutoplayScreen::EndPanel:
        return game->endGameUIPanel ? &game->endGameUIPanel->gameObject() : nullptr;
    case AutoplayScreen::NameEntry:
        return game->enterNamePanel.get();
    case AutoplayScreen::Scores:
        return MenuPanel(*game, &MainMenu::scoresPanelObj);
    case AutoplayScreen::Advert:
        return ShownAdvert(*game);
    case AutoplayScreen::RatePanel:
        return SocialSystem::Instance() ? SocialSystem::Instance()->rateCanvasAndroid.get()
                                        : nullptr;
    case AutoplayScreen::Settings:
        return MenuPanel(*game, &MainMenu::settingsPanelObj);
    case AutoplayScreen::None:
        break;
    }
    return nullptr;
}

// Gives a view only for a button that would answer a press now; null is allowed. The place is kept
// as a canvas and a point on it, which is what PointerTarget::OnCanvas needs, so a button without
// a canvas cannot be aimed at and is dropped.
std::optional<ButtonView> AutoplayEyes::Pressable(const UIButton* b) {
    if (!b || !b->isActiveAndEnabled() || !b->interactable) return std::nullopt;
    const RectWidget* rect = b->gameObject().GetComponent<RectWidget>();
    Canvas* canvas = rect ? rect->canvas() : nullptr;
    if (!canvas) return std::nullopt;
    return ButtonView{b->gameObject().name, canvas, rect->CanvasCenter()};
}

// Appends to out without clearing it, in the order the search finds the buttons.
void AutoplayEyes::CollectButtons(const GameObject& root, std::vector<ButtonView>& out) {
    std::vector<UIButton*> buttons;
    root.GetComponentsInChildren<UIButton>(buttons);
    for (const UIButton* b : buttons)
        if (auto view = Pressable(b)) out.push_back(std::move(*view));
}

// The shop is reached through its opener on the credit panel; while that panel is hidden, the
// whole view stays at its defaults.
void AutoplayEyes::LookAtShop(ShopView& view) {
    const Adventure* adventure = Adventure::instance.get();
    const GameObject* panel = adventure ? adventure->creditPanel.get() : nullptr;
    const InGameShopButton* opener =
        Shown(panel) ? panel->GetComponentInChildren<InGameShopButton>() : nullptr;
    if (!opener) return;
    // Filled before the shop's state is known, since a closed shop needs this button to be opened.
    view.shopButton = Pressable(opener->gameObject().GetComponent<UIButton>());
    const AdventureShop* shop = opener->adventureShop.get();
    view.open = shop && Shown(&shop->gameObject());
    if (!view.open) return;
    GameObject* confirm = shop->buyConfirmPanel.get();
    view.confirming = Shown(confirm);
    // While a purchase waits for its confirmation, only the buttons of that panel are listed, and
    // the buy and upgrade entries stay empty.
    CollectButtons(view.confirming ? *confirm : shop->gameObject(), view.buttons);
    if (view.confirming) return; // the panel covers the entries
    for (std::size_t i = 0; i < view.buy.size() && i < shop->shopPan.size(); ++i)
        if (const ShopPan* entry = shop->shopPan[i].get()) {
            // An entry whose button cannot be pressed now stays empty, but keeps its index.
            view.buy[i] = Pressable(entry->buyButton.get());
            view.upgrade[i] = Pressable(entry->upgradeButton.get());
        }
}

// The running flag is set before the instance is looked for, so it can be true with no panel and
// no button. AutoplayBrain then does nothing and waits.
void AutoplayEyes::LookAtTutorial(TutorialView& view) {
    // A player sees soon enough that the kitchen does not answer while a tutorial runs.
    view.running = Tutorial::isOn;
    const Tutorial* t = Tutorial::instance.get();
    if (!t) return;
    for (const Ref<GameObject>* p :
         {&t->PanelShowPlate, &t->PanelShowPantry, &t->PanelShowPantry2, &t->PanelShowOven,
          &t->PanelShowOven2, &t->PanelShowEnding, &t->PanelIntro, &t->PanelPan, &t->PanelShop,
          &t->PanelInShop}) {
        // The first shown panel in the order of the list is the one reported, and the rest are not
        // looked at.
        const GameObject* panel = p->get();
        if (!Shown(panel)) continue;
        // AutoplayBrain compares this name with "PanelShowOven2" to know when to wait, so the
        // object's name matters here.
        view.panel = panel->name;
        if (const GameObject* b = panel->FindChild("Continue"))
            view.continueButton = Pressable(b->GetComponent<UIButton>());
        return;
    }
}

// Carries the text, focus and limit along because AutoplayBrain::EnterName picks its step from
// them: submit if the text fits, tap if unfocused, else type.
void AutoplayEyes::CollectFields(const GameObject& root, std::vector<FieldView>& out) {
    std::vector<UIInputField*> fields;
    root.GetComponentsInChildren<UIInputField>(fields);
    for (const UIInputField* f : fields) {
        if (!f->isActiveAndEnabled()) continue;
        const RectWidget* rect = f->gameObject().GetComponent<RectWidget>();
        Canvas* canvas = rect ? rect->canvas() : nullptr;
        if (!canvas) continue;
        out.push_back({f->gameObject().name, canvas, rect->CanvasCenter(), f->text(), f->focused(),
                       f->characterLimit});
    }
}

// The chef to press and his screen are read apart, so either can be there without the other.
void AutoplayEyes::LookAtHelperChef(HelperChefView& view) {
    const CookHelp* help = CookHelp::instance.get();
    if (!help) return;
    const GameObject* chef = help->cookHelpCharObj.get();
    // The press area is on only while the chef is really there.
    const BoxCollider2D* box =
        Shown(chef) ? chef->GetComponentInChildren<BoxCollider2D>() : nullptr;
    if (help->cookVisible && box && box->enabled) {
        view.shown = true;
        view.object = box->gameObject();
        view.position = box->transform().position();
    }
    const GameObject* screen = help->cookHelpScreen.get();
    // Both the flag and the object must agree; otherwise the plate and the two buttons are left
    // unset.
    view.screenOpen = CookHelpScreen::IsVisible && Shown(screen);
    if (!view.screenOpen) return;
    if (const Plate* chosen = CookHelpScreen::plateToRemove.get())
        view.chosen = chosen->gameObject();
    std::vector<ButtonView> buttons;
    CollectButtons(*screen, buttons);
    for (ButtonView& b : buttons) {
        // Buttons are told apart by object name. One that cannot be pressed never reached the
        // list, so its field stays empty.
        if (b.name == "RemovePlate") view.remove = b;
        if (b.name == "CloseChefScreen") view.close = b;
    }
}

void AutoplayEyes::LookAtKitchen(KitchenView& view) {
    // This can be true on the Kitchen screen too: a pause without a "Resume" button, such as a
    // tutorial's, does not count as Paused.
    view.paused = Game::gameplayPaused;
    view.adventure = Adventure::isEnabled;
    // Adventure wins if both flags are set, as it does in Mode.
    view.relaxed = !view.adventure && Relaxed::IsEnabled;
    view.credit = view.adventure ? Adventure::credit : 0;
    LookAtPlates(view);
    LookAtPans(view);
    LookAtPantry(view);
    // Without a bin, hasBin stays unset and binPosition means nothing.
    if (const Trash* bin = Trash::instance.get(); bin && Shown(&bin->gameObject())) {
        view.hasBin = true;
        view.binPosition = bin->transform().position();
    }
    if (view.adventure) LookAtShop(view.shop);
    LookAtTutorial(view.tutorial);
    LookAtHelperChef(view.chef);
}

// Reads the counter alone, without building the plate list of a full look. A missing counter and
// an unreadable one both give 0.
int AutoplayEyes::PlatesServed() const {
    const PlateManager* pm = PlateManager::instance.get();
    const TextMesh* counter = pm ? pm->plateCounterText.get() : nullptr;
    return counter ? ParseCount(counter->text) : 0;
}

// The words are the same ones AutoplayBrain uses for its modes, so they can be compared as they
// are.
std::string AutoplayEyes::Mode() const {
    if (Adventure::isEnabled) return "adventure";
    return Relaxed::IsEnabled ? "relaxed" : "classic";
}

// A null or hidden root leaves both lists empty, and a brain that finds no button to press makes
// no gesture. The kitchen part is filled on the Kitchen screen only.
AutoplayView AutoplayEyes::Look() const {
    AutoplayView view;
    view.screen = Screen();
    if (const GameObject* root = ScreenRoot(view.screen); Shown(root)) {
        CollectButtons(*root, view.buttons);
        CollectFields(*root, view.fields);
    }
    if (view.screen == AutoplayScreen::Kitchen) LookAtKitchen(view.kitchen);
    return view;
}

} // namespace fs
