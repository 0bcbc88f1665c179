#include "kitchen/RefusalHint.h"

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/TextWidth.h"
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
    case RefusalReason::NO_PAN:
        return "hint_no_pan";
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
        t->characterSize = FitTextSize(t->text, textSize, textWidth);
    }
    // The pointer has just let go where the player aimed; without one (a scripted throw),
    // the food itself marks the place.
    Vector3 drop = food->transform().position();
    if (Screen::width() > 0 && Screen::height() > 0) {
        Vector2 px = Input::mousePosition();
        if (Input::touchCount() > 0 && Input::GetTouch(0).fingerId >= 0)
            px = Input::GetTouch(0).position;
        drop = Screen::ScreenToWorld(px);
    }
    Vector2 low, high;
    VisibleWorld(low, high);
    const float halfW = bubbleSize.x / 2 + margin, halfH = bubbleSize.y / 2 + margin;
    auto keepInside = [](float v, float lo, float hi) {
        return lo <= hi ? std::clamp(v, lo, hi) : (lo + hi) / 2;
    };
    const float x = keepInside(drop.x + offset.x, low.x + halfW, high.x - halfW);
    const float y = keepInside(drop.y + offset.y, low.y + halfH, high.y - halfH);
    b->transform.SetPosition({x, y, 0});
    b->SetActive(true);
    // A refused drop near the shelf would put the hint over the held food's name label:
    // one text there at a time.
    ShowNameLabel(Game::GetSelectedFood().get() != food);
    SetAlpha(1);
    timeLeft_ = showTime;
}

void RefusalHint::VisibleWorld(Vector2& low, Vector2& high) const {
    low = {-fieldHalfSize.x, -fieldHalfSize.y};
    high = fieldHalfSize;
    if (Screen::width() <= 0 || Screen::height() <= 0) return;
    const Vector3 a = Screen::ScreenToWorld({0, 0});
    const Vector3 b = Screen::ScreenToWorld(
        {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
    low = {std::min(a.x, b.x), std::min(a.y, b.y)};
    high = {std::max(a.x, b.x), std::max(a.y, b.y)};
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
