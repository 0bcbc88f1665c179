/*
 * Counts unpaused play time and turns it into animator signals, a single tease and then the chef's
 * appearance. The static calls reach the object through instance, set in Awake, and do nothing
 * without one. A press holds play and opens the removal screen.
 */
#include "helpchef/CookHelp.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "game/Game.h"
#include "play/PlayGate.h"

namespace fs {

Ref<CookHelp> CookHelp::instance;

void CookHelp::Awake() {
    instance = this;
    cookVisible = false;
    UpdateAnimatorState();
}

void CookHelp::Update() {
    if (!gameStarted || PlayGate::Paused()) return;
    showUpTimer = showUpTimer + gameObject().world().deltaTime();
    // With the defaults the tease fires at 20 s and the chef shows at 30 s; after HideCook the
    // chef returns 30 s later, unteased.
    if (!teaseShown && showUpTimer >= teaseTime) {
        teaseShown = true;
        if (Animator* a = cookAnimator.get()) a->SetTrigger("tease");
    }
    if (showUpTimer >= static_cast<float>(showUpTime) && !cookVisible) {
        cookVisible = true;
        UpdateAnimatorState();
    }
}

void CookHelp::UpdateAnimatorState() {
    Animator* a = cookAnimator.get();
    if (a && a->isActiveAndEnabled()) a->SetBool("show", cookVisible);
}

void CookHelp::StartGame() {
    CookHelp* help = instance.get();
    if (!help) return;
    // Must precede UpdateAnimatorState, which skips an inactive animator.
    if (GameObject* chef = help->cookHelpCharObj.get()) chef->SetActive(true);
    help->gameStarted = true;
    help->cookVisible = false;
    help->UpdateAnimatorState();
    help->showUpTimer = 0;
}

void CookHelp::StopGame() {
    if (CookHelp* help = instance.get()) help->gameStarted = false;
}

void CookHelp::HideCook() {
    if (CookHelp* help = instance.get()) help->showUpTimer = 0;
    cookVisible = false;
    UpdateAnimatorState();
}

// Leaves the timer alone: hidden at 30 s or more, the chef shows again on the next counted update.
void CookHelp::ShowCook(bool on) {
    cookVisible = on;
    UpdateAnimatorState();
}

void CookHelp::CookPressed() {
    // The tutorial owns the pause flag while it runs; the chef would take it from under it.
    if (PlayGate::Scripted()) return;
    Log::Write("Cook Help pressed");
    PlayGate::HoldPlay(PlayHolder::HelperChef);
    ShowCookHelpScreen();
}

void CookHelp::ShowCookHelpScreen() {
    if (CookHelp* help = instance.get())
        if (GameObject* screen = help->cookHelpScreen.get()) screen->SetActive(true);
}

} // namespace fs
