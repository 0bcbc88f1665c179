/*
 * Moves play between menu and kitchen through static calls that reach the scene through instance,
 * which Start sets. StartNewGame sets the mode, counters and pans before it announces the start;
 * GameEnded reports the figures and raises onGameEnded but leaves the kitchen up; GoToMenu clears
 * it and swaps the screens. Scene references are tested before use, so without a Game these calls
 * still do their static work.
 */
#include "game/Game.h"

#include "adventure/Adventure.h"
#include "audio/GameSounds.h"
#include "engine/Culture.h"
#include "engine/Log.h"
#include "game/EndGameUI.h"
#include "game/GameStats.h"
#include "helpchef/CookHelp.h"
#include "kitchen/Food.h"
#include "kitchen/GasCooker.h"
#include "kitchen/Pantry.h"
#include "localization/LanguageManager.h"
#include "orders/PlateManager.h"
#include "play/PlayGate.h"

#include <stdexcept>

namespace fs {

Ref<Game> Game::instance;
// A reference to the gate's flag, not a copy, so a hold or release shows here at once. Writing
// through it would change the flag without naming a holder.
bool& Game::gameplayPaused = PlayGate::paused;
Event<bool> Game::quitToMenuEvent;
Event<Food*> Game::foodSelectEvent;
Event<> Game::onGameEnded;
Event<> Game::onGameStarted;
Ref<Food> Game::selectedFood;
std::unique_ptr<std::map<FoodID, FoodInfo>> Game::foodsData;

void Game::InitFoodData() {
    if (!foodsData) foodsData = std::make_unique<std::map<FoodID, FoodInfo>>();
    // AddNewFoodData throws on a repeated id, and Start comes here again for each new Game.
    // Pointers got from GetFoodInfo before this dangle afterwards.
    foodsData->clear();
    AddNewFoodData(FoodID::TOMATO, "food_tomato", 300, 0.775f);
    AddNewFoodData(FoodID::POTATO, "food_potato", 500, 0.85f);
    AddNewFoodData(FoodID::MUSHROOM, "food_mushroom", 500, 0.81f);
    AddNewFoodData(FoodID::CABBAGE, "food_cabbage", 300, 0.68f);
    AddNewFoodData(FoodID::CHICKEN_LEG, "food_chickenleg", 900, 0.72f);
    AddNewFoodData(FoodID::CHICKEN_WING, "food_chickenwing", 900, 0.8f);
    AddNewFoodData(FoodID::BEEF, "food_beef", 1200, 0.64f);
    AddNewFoodData(FoodID::PORK, "food_pork", 1000, 0.46f);
    AddNewFoodData(FoodID::SAUSAGES, "food_sausages", 900, 0.85f);
    AddNewFoodData(FoodID::MEATBALLS, "food_meatballs", 1000, 0.8f);
    AddNewFoodData(FoodID::EGG, "food_egg", 500, 0.42f);
    AddNewFoodData(FoodID::CHEESE, "food_cheese", 700, 0.56f);
    AddNewFoodData(FoodID::FISH, "food_fish", 900, 0.46f);
    AddNewFoodData(FoodID::SHRIMP, "food_shrimp", 900, 0.56f);
    AddNewFoodData(FoodID::BREAD, "food_bread", 300, 0.46f);
}

void Game::AddNewFoodData(FoodID id, const std::string& nameKey, std::int32_t price,
                          float soundLength) {
    if (!foodsData) foodsData = std::make_unique<std::map<FoodID, FoodInfo>>();
    // try_emplace leaves an existing entry as it was, so a duplicate throws without changing the
    // catalogue.
    if (!foodsData->try_emplace(id, id, nameKey, price, soundLength).second)
        throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                    std::to_string(static_cast<int>(id)));
}

// The pointer belongs to the catalogue. Adding other foods does not move it, as map entries stay
// in place.
const FoodInfo* Game::GetFoodInfo(FoodID id) {
    if (!foodsData) return nullptr;
    auto it = foodsData->find(id);
    return it == foodsData->end() ? nullptr : &it->second;
}

std::int32_t Game::GetFoodPrice(FoodID id) {
    const FoodInfo* info = GetFoodInfo(id);
    // An id without an entry, such as NONE, costs 0.
    return info ? info->price : 0;
}

std::string Game::GetFoodName(FoodID id) {
    const FoodInfo* info = GetFoodInfo(id);
    return info ? LanguageManager::ShownOrThrow(info->nameKey) : "";
}

std::string Game::FormatMoney(float amount) {
    // 1250 hundredths become 12.5 before formatting.
    const float value = amount / 100.0f;
    return Culture::FormatCurrency(value);
}

void Game::Start() {
    instance = this;
    InitFoodData();
    onGameEnded.Add(Delegate<>::Bind<&Game::Game_onGameEnded>(this));
}

// Goes through FoodSelected rather than clearing the field, so selection listeners hear the null
// and the text is blanked.
void Game::Game_onGameEnded() {
    FoodSelected(nullptr);
}

void Game::StartNewGame(bool adventureMode) {
    if (Game* g = instance.get()) {
        if (auto* o = g->gameMainObject.get()) o->SetActive(true);
        if (auto* o = g->menuUIObject.get()) o->SetActive(false);
        if (auto* o = g->inGameUIObject.get()) o->SetActive(true);
    }
    // Must come before the pans are set up, as the branch below reads the mode back from
    // Adventure::isEnabled.
    Adventure::Enable(adventureMode);
    CookHelp::StartGame();
    GameStats::StartNewGame();
    if (Adventure::isEnabled)
        GasCooker::SetupAdventurePans();
    else
        GasCooker::SetupRegularPans();
    // Holds left from the last game, such as a pause, are dropped before listeners hear of the
    // start.
    PlayGate::ReleaseAllPlay();
    onGameStarted.Raise();
}

void Game::GameEnded() {
    // The panel gets its figures before it is shown below.
    ComputeFinalStats();
    // Play stands still while the end is announced; once every listener has heard it, the
    // kitchen runs on behind the end panel (no order comes: the rail's timer has stopped).
    PlayGate::HoldPlay(PlayHolder::GameEnd);
    if (Game* g = instance.get())
        if (auto* panel = g->endGameUIPanel.get()) panel->Enable(true);
    GameSounds::PlayGameOverSound();
    onGameEnded.Raise();
    PlayGate::ReleasePlay(PlayHolder::GameEnd);
}

void Game::ComputeFinalStats() {
    const std::int32_t orders = GameStats::GetPlatesCount();
    const std::int32_t satisfaction = GameStats::GetSatisfactionLevel();
    const std::int32_t score = GameStats::GetFinalScore();
    Log::Write("Final satisfaction: " + std::to_string(satisfaction));
    Log::Write("Final score: " + std::to_string(score));
    if (Game* g = instance.get())
        if (auto* panel = g->endGameUIPanel.get()) panel->SetStats(orders, satisfaction, score);
}

void Game::GoToMenu() {
    // Raised before ClearGame, so listeners still find the plates and pans as play left them.
    quitToMenuEvent.Raise(true);
    ClearGame();
    Game* g = instance.get();
    if (!g) return;
    if (auto* panel = g->endGameUIPanel.get()) panel->Enable(false);
    if (auto* o = g->inGameUIObject.get()) o->SetActive(false);
    if (auto* o = g->menuUIObject.get()) o->SetActive(true);
    if (auto* o = g->gameMainObject.get()) o->SetActive(false);
}

void Game::RestartCurrentGame() {
    GoToMenu();
    // The mode is read after GoToMenu has run, so a quit listener that changes
    // Adventure::isEnabled also changes the mode of the new game.
    StartNewGame(Adventure::isEnabled);
}

void Game::ClearGame() {
    CookHelp::StopGame();
    if (PlateManager* pm = PlateManager::instance.get()) pm->ClearAllPlates();
    if (GasCooker* gc = GasCooker::instance.get()) gc->ClearPans();
}

void Game::OpenEnterNamePanel() {
    if (Game* g = instance.get())
        if (auto* o = g->enterNamePanel.get()) o->SetActive(true);
}

void Game::FoodSelected(Food* food) {
    // Stored before the event, so a listener that asks GetSelectedFood gets the new food.
    selectedFood = food;
    foodSelectEvent.Raise(food);
    // Tests the stored selection, not the argument, since a listener may have changed it during
    // the event.
    if (!selectedFood) Pantry::SetSelectedFoodText({0, 0, 0}, "");
}

} // namespace fs
