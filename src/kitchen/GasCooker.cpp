/*
 * Keeps the burners and the pan list in step: pan[i] refers to the pan placed under panSlot[i],
 * and ClearPans and MakePan change both together. A regular setup clears the cooker and then fills
 * its slots, while an adventure setup only clears it and leaves pans to be added singly through
 * CreateAdventurePan. The static calls work through instance, which Start sets; until then they do
 * nothing or return null.
 */
#include "kitchen/GasCooker.h"

#include "engine/World.h"

#include <algorithm>
#include <cmath>

namespace fs {

Ref<GasCooker> GasCooker::instance;

void GasCooker::Start() {
    instance = this;
    for (auto& p : pan)
        p = nullptr;
    // So that the cooker holds regular pans before any game has been started.
    CallLater(0.1, [this] { SetupRegularGamePans(); });
}

std::int32_t GasCooker::GetPansNumber() const {
    return static_cast<std::int32_t>(
        std::count_if(pan.begin(), pan.end(), [](const Ref<Pan>& p) { return bool(p); }));
}

Pan* GasCooker::GetPan(std::int32_t index) const {
    if (index < 0 || index >= static_cast<std::int32_t>(pan.size())) return nullptr;
    return pan[static_cast<std::size_t>(index)].get();
}

Pan* GasCooker::GetGamePan(std::int32_t index) {
    GasCooker* c = instance.get();
    return c ? c->GetPan(index) : nullptr;
}

void GasCooker::ClearPans() {
    for (std::size_t i = 0; i < SlotCount(); ++i) {
        if (GameObject* slot = panSlot[i].get(); slot && slot->childCount() > 0)
            gameObject().world().Destroy(slot->child(0)); // with the food in it
        // A destroyed object lasts until the end of the frame, so the entry is cleared here to
        // free the slot at once.
        pan[i] = nullptr;
    }
}

// The slot must already be empty, since a pan standing there is neither removed nor refused.
Pan* GasCooker::MakePan(const Ref<Pan>& tmpl, std::size_t slot, std::int32_t speedIndex) {
    const Pan* t = tmpl.get();
    GameObject* parent = slot < SlotCount() ? panSlot[slot].get() : nullptr;
    if (!t || !parent) return nullptr;
    GameObject& obj = gameObject().world().Instantiate(t->gameObject(), {0, 0, 0}, 0, parent);
    obj.transform.localPosition = {0, 0, 0};
    Pan* p = obj.GetComponent<Pan>();
    pan[slot] = p;
    if (p) p->speedIndex = speedIndex;
    return p;
}

void GasCooker::SetupRegularGamePans() {
    if (GasCooker* c = instance.get()) c->ClearPans();
    for (std::size_t i = 0; i < SlotCount(); ++i)
        MakePan(regularPan, i, 0);
}

void GasCooker::SetupAdventureGamePans() {
    if (GasCooker* c = instance.get()) c->ClearPans();
}

Pan* GasCooker::CreateAdventurePan(std::int32_t slotIndex, std::int32_t speedIndex) {
    // Only the lower bound of slotIndex is tested here; MakePan refuses one past the last slot.
    if (slotIndex < 0 || speedIndex < 0 ||
        static_cast<std::size_t>(speedIndex) >= adventurePans.size())
        return nullptr;
    return MakePan(adventurePans[static_cast<std::size_t>(speedIndex)],
                   static_cast<std::size_t>(slotIndex), speedIndex);
}

void GasCooker::SetupRegularPans() {
    if (GasCooker* c = instance.get()) c->SetupRegularGamePans();
}

void GasCooker::SetupAdventurePans() {
    if (GasCooker* c = instance.get()) c->SetupAdventureGamePans();
}

bool GasCooker::EmptySlotAt(Vector2 point) const {
    // About the burner's picture and the pan that would stand on it.
    constexpr float kHalfWidth = 1.0f, kHalfHeight = 0.8f;
    for (std::size_t i = 0; i < SlotCount(); ++i) {
        const GameObject* slot = panSlot[i].get();
        if (!slot || pan[i]) continue;
        const Vector3 at = slot->transform.position();
        // Both limits are exclusive: a burner at x = 2 answers between 1 and 3, but not at 3
        // itself.
        if (std::abs(point.x - at.x) < kHalfWidth && std::abs(point.y - at.y) < kHalfHeight)
            return true;
    }
    return false;
}

} // namespace fs
