#include "kitchen/Pantry.h"

namespace fs {

Ref<Pantry> Pantry::instance;

void Pantry::SetSelectedFoodText(Vector3, const std::string&) {
}

} // namespace fs
