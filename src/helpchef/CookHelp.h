// The helper chef who shows up after a while of unpaused play and lets the player throw away
// one order plate. The scene puts it on its own object and points it at the character, the
// character's animator (bool "show", trigger "tease") and the plate-removal screen; the game
// calls StartGame at every game start and StopGame on the way back to the menu. The press on
// the character calls CookPressed, which opens the removal screen.
//
//   auto& help = obj.AddComponent<CookHelp>();
//   help.cookHelpCharObj = chef;  help.cookAnimator = animator;  help.cookHelpScreen = screen;
#pragma once

#include "engine/Animator.h"
#include "engine/Behaviour.h"

#include <cstdint>

namespace fs {

class CookHelp : public Behaviour {
public:
    std::int32_t showUpTime = 30; // seconds of unpaused play before the chef shows up
    Ref<GameObject> cookHelpCharObj;
    static Ref<CookHelp> instance;
    Ref<Animator> cookAnimator;
    Ref<GameObject> cookHelpScreen;
    bool gameStarted = false;
    float showUpTimer = 0; // seconds of unpaused play counted towards the appearance
    bool cookVisible = false;
    // Never cleared: the tease plays at most once in a run of the program.
    bool teaseShown = false;
    float teaseTime = 20;

    // Shows the character and starts the appearance timer from 0, the chef hidden.
    static void StartGame();
    // Stops the appearance timer; the chef keeps its visibility until the next start.
    static void StopGame();
    // The press on the character: pauses the game and opens the removal screen.
    void CookPressed();
    static void ShowCookHelpScreen();
    void ShowCook(bool on);
    // The chef leaves and its appearance timer restarts from 0.
    void HideCook();
    void UpdateAnimatorState();

    void Awake() override;
    void Update() override;
};

} // namespace fs
