#pragma once

#include "scenes/SceneOptions.h"

namespace fs {
class World;
// Everything of the game: services, menus, the playing field, the in-game screens.
void BuildKitchenGameScene(World& world, const SceneOptions& options);
} // namespace fs
