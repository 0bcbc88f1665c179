// The hub of play: switches between the menu and the kitchen, starts a game in a mode,
// ends it when the rail overflows, shows the final statistics and returns to the menu.
// It owns the pause flag that stops all per-frame game work, the selected food, the
// four game events and the food catalogue.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "game/FoodID.h"
#include "game/FoodInfo.h"

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>

namespace fs {

class EndGameUI;
class Food;

class Game : public Behaviour {
public:
    // Scene settings.
    Ref<GameObject> gameMainObject;
    Ref<GameObject> menuUIObject;
    Ref<GameObject> inGameUIObject;
    Ref<EndGameUI> endGameUIPanel;
    Ref<GameObject> enterNamePanel;

    // The reduced-motion switch as ReducedMotion::On read it from the store, and the tick it
    // was read in: kept by the game, so it goes with the game's world and store.
    struct MotionSwitchRead {
        std::uint64_t frame = std::numeric_limits<std::uint64_t>::max(); // none yet
        bool on = false;
    };
    MotionSwitchRead reducedMotionRead;

    static Ref<Game> instance;
    // While set, every per-frame game activity and every kitchen touch is ignored. It is
    // the play gate's flag (play/PlayGate.h): set while any holder holds play.
    static bool& gameplayPaused;
    static Event<bool> quitToMenuEvent;
    static Event<Food*> foodSelectEvent;
    static Event<> onGameEnded;
    static Event<> onGameStarted;
    static Ref<Food> selectedFood;
    static std::unique_ptr<std::map<FoodID, FoodInfo>> foodsData;

    // The food catalogue.
    static void InitFoodData();
    static void AddNewFoodData(FoodID id, const std::string& nameKey, std::int32_t price,
                               float soundLength);
    static const FoodInfo* GetFoodInfo(FoodID id);
    static std::int32_t GetFoodPrice(FoodID id);
    static std::string GetFoodName(FoodID id);
    // An amount in hundredths, in the current locale's currency format with two decimals.
    static std::string FormatMoney(float amount);

    static void StartNewGame(bool adventureMode = false);
    static void GameEnded();
    static void ComputeFinalStats();
    static void GoToMenu();
    static void RestartCurrentGame();
    static void ClearGame();
    static void OpenEnterNamePanel();
    static void FoodSelected(Food* food);
    // As stored: the food may have gone since; callers test it.
    static const Ref<Food>& GetSelectedFood() { return selectedFood; }

    void Start() override;
    void Game_onGameEnded();
};

} // namespace fs
