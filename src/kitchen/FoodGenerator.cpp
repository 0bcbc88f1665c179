#include "kitchen/FoodGenerator.h"

#include "engine/Animator.h"
#include "engine/World.h"
#include "kitchen/Food.h"

namespace fs {

void FoodGenerator::CreateNewFood(bool useShowUpAnimation) {
    const Food* tmpl = foodTemplate.get();
    if (!tmpl) return;
    GameObject& obj = gameObject().world().Instantiate(tmpl->gameObject(), transform().position(),
                                                       transform().rotation(), &gameObject());
    Food* food = obj.GetComponent<Food>();
    if (!food) return;
    food->SetFoodGenerator(this);
    // The food has not started yet, so its animator is looked up here.
    if (useShowUpAnimation)
        if (Animator* a = obj.GetComponent<Animator>()) a->SetTrigger("showup");
    OnFoodCreated.Raise(food);
}

} // namespace fs
