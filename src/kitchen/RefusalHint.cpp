#include "kitchen/RefusalHint.h"

#include "engine/Engine.h"
#include "game/Game.h"
#include "kitchen/Food.h"
#include "kitchen/Pantry.h"
#include "localization/LanguageManager.h"

#include <algorithm>

namespace fs {

std::string RefusalHint::KeyOf(RefusalReason reason) {
    switch (reason) {
    case RefusalReason::BURNT:
        return "hint_burnt";
    case RefusalReason::NOT_YET_READY:
        return "hint_not_ready";
    case RefusalReason::NEEDS_FRYING:
        return "hint_needs_frying";
    case RefusalReason::NOT_REQUIRED:
        return "hint_not_required";
    case RefusalReason::PAN_TAKEN:
        return "hint_pan_taken";
    case RefusalReason::NO_FRYING_NEEDED:
        return "hint_no_frying";
    }
    return "hint_not_required";
}

void RefusalHint::Start() {
    if (Pantry* p = pantry.get())
        p->onRefusal.Add(Delegate<Food*, RefusalReason>::Bind<&RefusalHint::Show>(this));
    Hide();
}

void RefusalHint::OnDestroy() {
    if (Pantry* p = pantry.get())
        p->onRefusal.Remove(Delegate<Food*, RefusalReason>::Bind<&RefusalHint::Show>(this));
}

// A hint left over from the last game must not greet the next one.
void RefusalHint::OnDisable() {
    Hide();
}

void RefusalHint::Show(Food* food, RefusalReason reason) {
    GameObject* b = bubble.get();
    if (!food || !b) return;
    if (TextMesh* t = text.get()) {
        t->text = LanguageManager::Shown(KeyOf(reason)).value_or("");
        if (LanguageManager::Instance()) t->font = LanguageManager::GetFont();
    }
    // Where the food rests once it has jumped back, kept whole inside the kitchen.
    const Vector3 home = food->startPosition;
    const float halfW = bubbleSize.x / 2, halfH = bubbleSize.y / 2;
    const float x =
        std::clamp(home.x + offset.x, -fieldHalfSize.x + halfW, fieldHalfSize.x - halfW);
    const float y =
        std::clamp(home.y + offset.y, -fieldHalfSize.y + halfH, fieldHalfSize.y - halfH);
    b->transform.SetPosition({x, y, 0});
    b->SetActive(true);
    // The name label sits just under the bubble, where smoke and steam rise: one text
    // there at a time.
    ShowNameLabel(Game::GetSelectedFood().get() != food);
    SetAlpha(1);
    timeLeft_ = showTime;
}

void RefusalHint::Update() {
    if (timeLeft_ <= 0) return;
    timeLeft_ -= Time::deltaTime();
    if (timeLeft_ <= 0) {
        Hide();
        return;
    }
    SetAlpha(std::min(1.0f, timeLeft_ / fadeTime));
}

void RefusalHint::SetAlpha(float a) {
    if (TextMesh* t = text.get()) t->color.a = a;
    if (SpriteRenderer* s = background.get()) s->color.a = a;
}

void RefusalHint::Hide() {
    timeLeft_ = 0;
    if (GameObject* b = bubble.get()) b->SetActive(false);
    ShowNameLabel(true);
}

void RefusalHint::ShowNameLabel(bool on) {
    if (on && !nameHidden_) return; // never shows a label it did not hide
    nameHidden_ = !on;
    if (Pantry* p = pantry.get())
        if (GameObject* label = p->selectedFoodCanvas.get()) label->SetActive(on);
}

} // namespace fs
