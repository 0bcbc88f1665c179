// One shelf spot: it always keeps one food of its kind on the shelf, making the first one
// when its shelf is first shown and a new one each time its food is thrown off the shelf.
//
//   gen.OnFoodCreated.Add(Delegate<Food*>::Bind<&Tutorial::Generator_OnFoodCreated>(this));
//   gen.CreateNewFood(true);             // the replacement pops up
#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace fs {

class Food;

class FoodGenerator : public Behaviour {
public:
    Ref<Food> foodTemplate;
    Event<Food*> OnFoodCreated;

    void CreateNewFood(bool useShowUpAnimation = true);

    void Start() override { CreateNewFood(false); }
};

} // namespace fs
