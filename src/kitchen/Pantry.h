// The pantry: parent of foods that left their shelves, owner of the selected-food label.
#pragma once

#include "engine/Behaviour.h"

#include <string>

namespace fs {

class Pantry : public Behaviour {
public:
    static Ref<Pantry> instance;

    // If a pantry is registered: moves the label to a world position and shows text.
    static void SetSelectedFoodText(Vector3 pos, const std::string& text);
};

} // namespace fs
