// One food item in the kitchen: it waits on a shelf, flies into a pan, cooks, becomes ready,
// burns if left too long, and flies onto an order plate or into the bin. The player's press,
// drag and release on a food and the three throw operations live here too.
//
//   food.ThrowToPan(pan);                 // from the shelf into an empty pan
//   if (food.ThrowToPlate(plate)) ...;    // refused with a log line when the rules forbid it
//   Food::OnStateChange.Add(...);         // one event for every food of the kitchen
#pragma once

#include "engine/Animator.h"
#include "engine/Behaviour.h"
#include "engine/Collider.h"
#include "engine/Event.h"
#include "engine/Renderers.h"
#include "game/FoodID.h"
#include "game/FoodState.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fs {

class Pan;
class Plate;
class FoodGenerator;

class Food : public Behaviour {
public:
    // Template settings.
    FoodID id = FoodID::NONE;
    std::string nameKey; // the name label uses the catalogue instead
    bool needsFrying = true;
    float cookTime = 5.0f;  // seconds at pan speed 1; burning takes as long again
    std::int32_t price = 0; // prices come from the catalogue
    Ref<GameObject> graphicsObj;
    Ref<Animator> animator;

    // Raised after every state change of any food, also when a state is entered again.
    static Event<Food*> OnStateChange;

    Ref<SpriteRenderer> pantrySprite;
    Ref<SpriteRenderer> throwSprite;
    Ref<SpriteRenderer> rawSprite;
    Ref<SpriteRenderer> cookedSprite;
    Ref<SpriteRenderer> burntSprite;
    Ref<SpriteRenderer> plateOverlaySprite;
    Ref<SpriteRenderer> sauceSprite;
    std::vector<Ref<SpriteRenderer>> sprites;

    // Run-time state.
    FoodState state = FoodState::PANTRY;
    Ref<Pan> pan;
    Ref<Plate> plate;
    Ref<FoodGenerator> foodGenerator;
    Vector3 throwStartPos;
    Vector3 throwEndPos;
    float throwDuration = 1.0f;
    float throwCurrTimer = 0;
    float maxThrowScale = 2.0f;
    float cookCurrTimer = 0;
    Color cookingColor1{1, 1, 1, 1};
    float burnCurrTimer = 0;
    float satisfaction = 0.5f;
    Ref<BoxCollider2D> boxCollider;
    Vector3 startPosition; // home: where a refused drag puts the food back
    bool dragging = false;

    void SetState(FoodState newState);
    FoodState GetState() const { return state; }
    bool NeedsFrying() const { return needsFrying; }
    void ComputeFoodSatisfaction();
    float GetFoodSatisfaction() const { return satisfaction; }
    void SetFoodGenerator(FoodGenerator* gen);
    void UpdateCooking(float dt);
    void UpdateFlying();
    void ChangeToFlyingSortingLayer();
    void ExitFromFlyingSortingLayer();
    void QuitToMenu(bool exit);
    void FoodSelected(Food* selectedFood);

    void ThrowToPan(Pan* selectedPan);
    bool ThrowToPlate(Plate* selectedPlate);
    void ThrowToTrashBin(GameObject* trashTr);
    void DisableDirectSelection();

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;

private:
    // Flight start, end and timer; the caller then enters the flying state.
    void ComputeFlight(Vector3 target);
    void SetColliderEnabled(bool on);
    void SetSpritesLayer(const std::string& layer);
    static void Show(const Ref<SpriteRenderer>& sprite, bool on);
    void GoBackHome();
    void ReportEmptyBurner(Vector3 point);
    // Press and drag are ignored while the tutorial plays, the game is paused or the
    // helper chef's screen is open.
    static bool TouchBlocked();
};

} // namespace fs
