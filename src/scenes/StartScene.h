#pragma once

namespace fs {
class World;
// The small first scene: it loads the game scene.
void BuildStartScene(World& world);
} // namespace fs
