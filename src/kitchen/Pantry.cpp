#include "kitchen/Pantry.h"

#include "engine/TextWidth.h"
#include "kitchen/Food.h"

namespace fs {

Ref<Pantry> Pantry::instance;

void Pantry::SetSelectedFoodText(Vector3 pos, const std::string& text) {
    Pantry* p = instance.get();
    if (!p) return;
    if (GameObject* label = p->selectedFoodCanvas.get()) label->transform.SetPosition(pos);
    TextMesh* t = p->selectedFoodText.get();
    if (t) t->text = text;
    if (SpriteRenderer* card = p->selectedFoodCard.get()) {
        const float size = t ? t->characterSize : 0.4f;
        card->size = {EstimatedTextWidth(text, size) + 2 * p->cardPadding.x,
                      size + 2 * p->cardPadding.y};
        if (card->gameObject().activeSelf() == text.empty())
            card->gameObject().SetActive(!text.empty());
    }
}

void Pantry::DetachFoodFromShelf(Food* food) {
    Pantry* p = instance.get();
    if (!p || !food) return;
    food->gameObject().SetParent(&p->gameObject(), true);
}

void Pantry::ReportRefusal(Food* food, RefusalReason reason) {
    if (Pantry* p = instance.get()) p->onRefusal.Raise(food, reason);
}

} // namespace fs
