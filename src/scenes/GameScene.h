#pragma once

#include "scenes/SceneOptions.h"

namespace fs {
class World;
// Everything of the game: services, menus, the playing field, the in-game screens.
void BuildGameScene(World& world, const SceneOptions& options);
} // namespace fs
