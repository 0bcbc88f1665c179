#include "kitchen/Pan.h"

#include "audio/GameSounds.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "game/Game.h"
#include "kitchen/DonenessCues.h"
#include "kitchen/Food.h"
#include "kitchen/PanFlame.h"
#include "kitchen/Pantry.h"
#include "play/PlayGate.h"

#include <algorithm>
#include <cmath>

namespace fs {

float Pan::SpeedOf(std::int32_t index) {
    const auto top = static_cast<std::int32_t>(PanSpeed.size()) - 1;
    return PanSpeed[static_cast<std::size_t>(std::clamp(index, 0, top))];
}

void Pan::Start() {
    animator = gameObject().GetComponent<Animator>();
    ShowFryProgress(false);
}

void Pan::LinkFood(Food* pantryFood) {
    food = pantryFood;
    // Its doneness cues sleep while it waits on the shelf, and the flame while the pan is
    // empty; from the throw on they follow it. Both change in a tick whose looks change
    // anyway (the food's flight starts), so waking them costs the frame nothing more.
    if (pantryFood)
        if (auto* cues = pantryFood->gameObject().GetComponent<DonenessCues>()) cues->Wake();
    if (auto* flame = gameObject().GetComponent<PanFlame>()) flame->Wake();
}

void Pan::RemoveFood() {
    food = nullptr;
    ShowFryProgress(false);
    if (auto* flame = gameObject().GetComponent<PanFlame>()) flame->Sleep();
}

void Pan::ClearFood() {
    if (Food* f = food.get()) gameObject().world().Destroy(f->gameObject());
    ShowFryProgress(false);
}

void Pan::ThrowFood(Food* pantryFood) {
    if (!pantryFood) return;
    if (pantryFood->NeedsFrying())
        pantryFood->ThrowToPan(this);
    else {
        Log::Write("Food does not need frying");
        Pantry::ReportRefusal(pantryFood, RefusalReason::NO_FRYING_NEEDED);
    }
}

void Pan::FoodDropped(Food* landed) {
    GameSounds::PlayFrySound();
    ShowFryProgress(true);
    SetProgress(0);
    if (GameObject* seat = foodPosition.get(); seat && landed) {
        landed->gameObject().SetParent(seat, true);
        landed->transform().localPosition = {0, 0, 0};
    }
    if (Animator* a = animator.get()) a->SetTrigger("foodDrops");
}

void Pan::ShowFryProgress(bool on) {
    if (GameObject* o = progressObj.get()) o->SetActive(on);
}

void Pan::SetProgress(float normVal) {
    currProgressValue = std::clamp(normVal, 0.0f, 1.0f);
    if (GameObject* mask = progressBarMask.get())
        mask->transform.localScale = {1.0f - currProgressValue, 1, 1};
}

void Pan::OnDraw() {
    // Also while paused: the bar blinks through the second half of the burning phase.
    GameObject* fill = progressBarColor.get();
    if (!fill) return;
    const float v = currProgressValue;
    bool show = true;
    if (0.75f < v && v < 1.0f) show = std::fmod(v, 0.04f) > 0.02f;
    fill->SetActive(show);
}

void Pan::Wobble() {
    if (Animator* a = animator.get()) a->SetTrigger("wobble");
}

void Pan::UpgradePan(const std::string& newImage) {
    if (speedIndex >= static_cast<std::int32_t>(PanSpeed.size()) - 1) return;
    speedIndex += 1;
    if (SpriteRenderer* s = panSprite.get()) s->sprite = newImage;
}

std::int32_t Pan::NextPrice() const {
    const auto top = static_cast<std::int32_t>(PanPrice.size()) - 1;
    return PanPrice[static_cast<std::size_t>(std::clamp(speedIndex + 1, 0, top))];
}

bool Pan::CheckIfFoodCanBeThrown() {
    if (PlayGate::Paused()) return false;
    Wobble(); // on every check that gets this far, accepted or not
    Food* selected = Game::GetSelectedFood().get();
    // These two refusals write no log line, but a player still learns why from the hint.
    // A food dropped back onto its own pan is no refusal.
    if (!IsEmpty()) {
        if (selected && selected != food.get())
            Pantry::ReportRefusal(selected, RefusalReason::PAN_TAKEN);
        return false;
    }
    if (!selected) return false;
    if (!selected->NeedsFrying()) {
        Pantry::ReportRefusal(selected, RefusalReason::NO_FRYING_NEEDED);
        return false;
    }
    Game::FoodSelected(nullptr);
    ThrowFood(selected);
    return true;
}

bool Pan::TouchBlocked() {
    return !PlayGate::PlayerMayTouchKitchen();
}

void Pan::OnPointerDown() {
    if (!TouchBlocked()) CheckIfFoodCanBeThrown();
}

void Pan::OnPointerUp() {
    if (!TouchBlocked()) CheckIfFoodCanBeThrown();
}

} // namespace fs
