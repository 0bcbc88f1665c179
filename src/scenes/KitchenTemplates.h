// The kitchen's templates: one food per kind with its seven looks, the pans (regular and
// one per speed level) and the order plate. Templates are kept under an inactive object,
// so they never run themselves; the cooker, the rail and the shelves copy them.
#pragma once

#include "game/FoodID.h"

#include <string>

namespace fs {

class Food;
class GameObject;
class Pan;

namespace kitchen {

struct FoodKind {
    FoodID id;
    const char* picture; // file stem under Sprites/Kitchen/Foods
    const char* title;   // object names
    const char* nameKey;
    bool needsFrying;
    float cookTime;
};

Food& MakeFoodTemplate(GameObject& holder, const FoodKind& kind);
Pan& MakePanTemplate(GameObject& holder, const std::string& name, const std::string& picture);
GameObject& MakePlateTemplate(GameObject& holder);

} // namespace kitchen
} // namespace fs
