// The pantry: parent of every food that has left its shelf for a pan or a plate, and owner
// of the small label shown beside the selected food.
//
//   Pantry::SetSelectedFoodText(food.transform().position(), "Tomato");
//   Pantry::DetachFoodFromShelf(&food);   // the food no longer belongs to its shelf spot
#pragma once

#include "engine/Behaviour.h"
#include "engine/Renderers.h"

#include <string>

namespace fs {

class Food;

class Pantry : public Behaviour {
public:
    static Ref<Pantry> instance;

    Ref<TextMesh> selectedFoodText;
    Ref<GameObject> selectedFoodCanvas; // moved to the selected food

    // If a pantry is registered: moves the label to a world position and shows text.
    static void SetSelectedFoodText(Vector3 pos, const std::string& text);
    // Makes the food a child of the pantry, keeping its place on screen.
    static void DetachFoodFromShelf(Food* food);

    void Start() override { instance = this; }
};

} // namespace fs
