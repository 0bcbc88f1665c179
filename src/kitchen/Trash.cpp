#include "kitchen/Trash.h"

#include "audio/GameSounds.h"
#include "engine/Engine.h"
#include "game/Game.h"
#include "kitchen/Food.h"
#include "play/PlayGate.h"

namespace fs {

Ref<Trash> Trash::instance;

void Trash::Start() {
    instance = this;
    animator = gameObject().GetComponent<Animator>();
    Food::OnStateChange.Add(Delegate<Food*>::Bind<&Trash::Food_OnStateChange>(this));
    Game::onGameEnded.Add(Delegate<>::Bind<&Trash::Game_onGameEnded>(this));
}

// "BurntT" stays 0, so the next burn shows the hint again in full.
void Trash::OnDisable() {
    if (GameObject* h = hand.get()) h->SetActive(false);
}

void Trash::OnDestroy() {
    Food::OnStateChange.Remove(Delegate<Food*>::Bind<&Trash::Food_OnStateChange>(this));
    Game::onGameEnded.Remove(Delegate<>::Bind<&Trash::Game_onGameEnded>(this));
}

bool Trash::CheckIfFoodCanBeThrownToTrash() {
    Food* food = Game::GetSelectedFood().get();
    if (!food) return false;
    const FoodState s = food->GetState();
    // In any other state the food stays selected, and neither sound nor lid reacts.
    if (s != FoodState::COOKING && s != FoodState::COOKED_READY && s != FoodState::BURNT)
        return false;
    GameSounds::PlayTrashSound();
    food->ThrowToTrashBin(foodPos.get());
    // Press and release both run this check: clearing the selection keeps the release from
    // throwing the same food again.
    Game::FoodSelected(nullptr);
    if (Animator* a = animator.get()) a->SetTrigger("open");
    return true;
}

void Trash::Food_OnStateChange(Food* obj) {
    if (!obj || obj->GetState() != FoodState::BURNT) return;
    if (Engine::Current().store().GetInt("BurntT", 0) == 0) StartRoutine(MarkerRoutine());
}

Routine Trash::MarkerRoutine() {
    if (GameObject* h = hand.get()) h->SetActive(true);
    co_await WaitForSeconds(2); // engine seconds: a pause does not hold the hint
    // Looked up again, since the hand may have gone during the wait.
    if (GameObject* h = hand.get()) h->SetActive(false);
    Engine::Current().store().SetInt("BurntT", 1);
}

// So that the lid does not open after the game is over.
void Trash::Game_onGameEnded() {
    if (Animator* a = animator.get()) a->ResetTrigger("open");
}

void Trash::OnPointerDown() {
    if (!PlayGate::Scripted()) CheckIfFoodCanBeThrownToTrash();
}

void Trash::OnPointerUp() {
    if (!PlayGate::Scripted()) CheckIfFoodCanBeThrownToTrash();
}

} // namespace fs
