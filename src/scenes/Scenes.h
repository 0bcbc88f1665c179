// The scene author's entry: which builder makes which scene.
#pragma once

#include "scenes/SceneOptions.h"

namespace fs {

class World;

constexpr int kStartScene = 0;
constexpr int kGameScene = 1;
// The window backend's demo (--demo).
constexpr int kDemoScene = 2;

void RegisterScenes(World& world, const SceneOptions& options = {});

} // namespace fs
