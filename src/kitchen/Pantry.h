// The pantry: parent of every food that has left its shelf for a pan or a plate, and owner
// of the small label shown beside the selected food, on a card of its own.
//
//   Pantry::SetSelectedFoodText(food.transform().position(), "Tomato");
//   Pantry::DetachFoodFromShelf(&food);   // the food no longer belongs to its shelf spot
//   pantry.onRefusal.Add(...);            // every refused throw, with its food and reason
#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Renderers.h"
#include "kitchen/RefusalReason.h"

#include <string>

namespace fs {

class Food;

class Pantry : public Behaviour {
public:
    static Ref<Pantry> instance;

    Ref<TextMesh> selectedFoodText;
    Ref<GameObject> selectedFoodCanvas; // moved to the selected food
    // The light card under the name, fitted to it: dark words on it read on every
    // background the kitchen has (the dark pantry and cooker, the light wall).
    Ref<SpriteRenderer> selectedFoodCard;
    Vector2 cardPadding{0.45f, 0.26f}; // around the words, in world units
    // Raised for every throw the kitchen refuses, with the food that was refused.
    Event<Food*, RefusalReason> onRefusal;

    // If a pantry is registered: moves the label to a world position and shows text.
    static void SetSelectedFoodText(Vector3 pos, const std::string& text);
    // Makes the food a child of the pantry, keeping its place on screen.
    static void DetachFoodFromShelf(Food* food);
    // If a pantry is registered: tells its listeners that this food's throw was refused.
    static void ReportRefusal(Food* food, RefusalReason reason);

    void Start() override { instance = this; }
};

} // namespace fs
