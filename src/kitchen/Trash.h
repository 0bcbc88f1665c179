// The trash bin: foods in pans (burnt ones, or any the player wants rid of) are thrown in,
// and its lid opens. The first food that ever burns on this installation shows a pointing
// hand at the bin for two seconds ("BurntT" remembers it).
#pragma once

#include "engine/Animator.h"
#include "engine/Behaviour.h"
#include "engine/Routine.h"

namespace fs {

class Food;

class Trash : public Behaviour {
public:
    static Ref<Trash> instance;

    Ref<GameObject> foodPos; // where thrown foods fly to
    Ref<Animator> animator;
    Ref<GameObject> hand; // the burnt-food hint; hidden when the scene starts

    bool CheckIfFoodCanBeThrownToTrash();
    void Food_OnStateChange(Food* obj);
    void Game_onGameEnded();
    Routine MarkerRoutine();

    void Start() override;
    // Leaving the game stops the hint's routines with the field: the hand goes down with them.
    void OnDisable() override;
    void OnDestroy() override;
    // Only the tutorial blocks the bin: it does not look at the pause flag.
    void OnPointerDown() override;
    void OnPointerUp() override;
};

} // namespace fs
