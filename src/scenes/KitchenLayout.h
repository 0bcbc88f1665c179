// The scene author's kitchen: cooker and pans, the order rail, the pantry with its three
// drawers and shelves, the bin, the labels and the templates of the fifteen foods, all
// under the playing field.
#pragma once

namespace fs {

class GameObject;
class World;

// Fills the (inactive) playing field. The field is shown for the starts of the next
// frame only, so the cooker and the rail are set up before the first game (see
// FieldWarmUp).
void BuildKitchen(World& world, GameObject& playingField);

} // namespace fs
