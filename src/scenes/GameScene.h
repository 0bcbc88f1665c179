#pragma once

namespace fs {
class World;
// Everything of the game: menus, the playing field, the in-game screens.
void BuildGameScene(World& world);
} // namespace fs
