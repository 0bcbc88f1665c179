// The two scripted tutorials: the regular one for the first classic or relaxed game ("RegT")
// and the adventure one for the first adventure game ("AdvT"). Each is a straight-line
// routine of stages; a stage waits for the player's presses of a panel's continue button
// (counted in step), for the cheese to cook, or for a second. While isOn, the player's own
// touches on foods, pans, the bin, the pause button and the shop button do nothing and every
// non-adventure order is cheese and tomato; the reading stages pause the kitchen.
//
//   tutorial.others = cheeseDrawer; tutorial.generator = cheeseShelf; ...   // the scene
//   continueButton.onClick.Add(Delegate<>::Bind<&Tutorial::Continue>(&tutorial));
//
// It listens from its first frame on, so its object must be active from the scene's start;
// the cheese shelf must make its first food only after that (its drawer starts closed).
#pragma once

#include "engine/Behaviour.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fs {

class Drawer;
class Food;
class FoodGenerator;
class GasCooker;
class InGameShopButton;
class Pan;
class Plate;
class PlateManager;

class Tutorial : public Behaviour {
public:
    static Ref<Tutorial> instance;
    // The play gate's flag (play/PlayGate.h): the tutorial has the kitchen.
    static bool& isOn;

    // Scene settings: the regular tutorial's panels and the pointing hand.
    Ref<GameObject> PanelShowPlate;
    Ref<GameObject> PanelShowPantry;
    Ref<GameObject> PanelShowPantry2;
    Ref<GameObject> PanelShowOven;
    Ref<GameObject> PanelShowOven2;
    Ref<GameObject> Hand;
    Ref<GameObject> PanelShowEnding;
    // What the regular tutorial works with.
    Ref<Drawer> others;           // the drawer of the cheese
    Ref<Drawer> veggies;          // the vegetable drawer
    Ref<FoodGenerator> generator; // the cheese's shelf spot
    Ref<PlateManager> plateManager;
    Ref<GasCooker> cooker; // its third pan takes the cheese
    // The adventure tutorial's panels and the shop button it points at.
    Ref<GameObject> PanelIntro;
    Ref<GameObject> PanelPan;
    Ref<GameObject> PanelShop;
    Ref<GameObject> PanelInShop;
    Ref<InGameShopButton> ShopButton;
    // The text key each stage's card shows, by stage: one card stays up over several
    // stages while the hand moves, and its words follow what the hand shows. An empty or
    // missing entry leaves the card's words as they are.
    std::vector<std::string> regularWords;
    std::vector<std::string> adventureWords;

    // The continue button of every panel: one more step, unless a stage is waiting.
    void Continue();
    // The skip button: the mode's tutorial counts as done.
    void Skip();
    // Continue presses counted since the tutorial began.
    std::int32_t Step() const { return step_; }

    void Start() override;
    void Game_onGameStarted();
    void Game_onGameEnded();
    void Generator_OnFoodCreated(Food* food);
    void PlateManager_OnPlateCreated(Plate* plate);

private:
    void ClearState();
    Routine RegularRoutine();
    Routine AdventureRoutine();
    // Returns at once when the step is reached already, so presses counted in one frame run
    // their stages one after the other in that frame.
    Routine WaitForStep(std::int32_t n);
    // Puts the hand's fingertip on what it points at: a kitchen object, or a button.
    void PointHandAt(const GameObject& target);
    // The shop the shop button opens is open.
    bool ShopOpen() const;
    // The third pan of the cooker, if it is there.
    Pan* TutorialPan() const;
    // The tutorial's own hold on play (play/PlayGate.h): held while a card is read, lifted
    // for the stage's scripted actions (drawers, pans and plates refuse while play stands
    // still) and while a stage waits with the kitchen running. Another screen's hold, the
    // open shop's, is not touched.
    static void HoldPlayStill();
    static void LetPlayRun();
    static void Show(const Ref<GameObject>& o, bool on);
    static void Say(const Ref<GameObject>& panel, const std::vector<std::string>& words,
                    std::size_t stage);
    static void OpenDrawer(const Ref<Drawer>& drawer);

    Ref<Plate> firstPlate_;
    Ref<Food> firstCheese_;
    Ref<Food> lastCheese_;
    bool waiting_ = false;
    std::int32_t step_ = 0;
    RoutineHandle routine_;
};

} // namespace fs
