#include "orders/RailWarning.h"

#include "audio/GameSounds.h"
#include "engine/Engine.h"
#include "game/ReducedMotion.h"
#include "orders/PlateManager.h"
#include "play/PlayGate.h"

#include <cmath>
#include <numbers>

namespace fs {

bool RailWarning::Due() const {
    const PlateManager* pm = rail.get();
    if (!pm) return false;
    const float t = pm->nextPlateTimer;
    return t > 0 && t < kWarningSeconds && !pm->IsSlotEmpty(PlateManager::kEntrySlot);
}

void RailWarning::Update() {
    // Paused, the countdown stands still and so does the warning, as it was.
    if (PlayGate::Paused()) return;
    const PlateManager* pm = rail.get();
    const float t = pm ? pm->nextPlateTimer : 0;
    const bool was = warning_;
    warning_ = Due();
    clock_ = warning_ && was ? clock_ + Time::deltaTime() : 0;
    // One tick as the countdown passes each whole second below the warning's start: the
    // start itself belongs to the spoken hurry-up, which would drown a tick.
    const float second = std::floor(lastTimer_);
    if (warning_ && second >= 1 && second < kWarningSeconds && t < second)
        GameSounds::PlayRailWarningSound();
    lastTimer_ = t;
}

void RailWarning::OnDraw() {
    float swell = 0;
    if (warning_ && !ReducedMotion::On()) {
        const float phase = std::fmod(clock_, kPulseSeconds) / kPulseSeconds;
        swell = kPulseScale * 0.5f * (1 - std::cos(2 * std::numbers::pi_v<float> * phase));
    }
    Look(warning_, swell);
}

// Back to calm, so a game that ended in danger does not hand its look to the next one.
void RailWarning::OnDisable() {
    warning_ = false;
    clock_ = 0;
    lastTimer_ = 0;
    Look(false, 0);
}

void RailWarning::Look(bool danger, float swell) {
    if (GameObject* sign = entrySign.get()) {
        if (sign->activeSelf() != danger) sign->SetActive(danger);
        sign->transform.localScale = {1 + swell, 1 + swell, 1};
    }
    if (GameObject* c = counter.get()) c->transform.localScale = {1 + swell, 1 + swell, 1};
    // Only a change is written: a picture named anew would be looked up anew.
    auto show = [](SpriteRenderer* r, const std::string& sprite) {
        if (r && r->sprite != sprite) r->sprite = sprite;
    };
    show(counterCard.get(), danger ? dangerCard : calmCard);
    show(counterIcon.get(), danger ? dangerIcon : calmIcon);
    if (TextMesh* n = counterNumber.get()) n->color = danger ? dangerText : calmNumber;
    if (TextMesh* c = counterCaption.get()) c->color = danger ? dangerText : calmCaption;
}

} // namespace fs
