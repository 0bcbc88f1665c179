/*
 * Static calls that act on the pantry registered in instance, and do nothing while there is none.
 */
#include "kitchen/Pantry.h"

#include "kitchen/Food.h"

namespace fs {

Ref<Pantry> Pantry::instance;

void Pantry::SetSelectedFoodText(Vector3 pos, const std::string& text) {
    Pantry* p = instance.get();
    if (!p) return;
    // Label and text are looked up separately, so with one unset the other still updates.
    if (GameObject* label = p->selectedFoodCanvas.get()) label->transform.SetPosition(pos);
    if (TextMesh* t = p->selectedFoodText.get()) t->text = text;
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
