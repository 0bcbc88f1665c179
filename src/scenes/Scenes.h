// The scene author's entry: which builder makes which scene.
#pragma once

#include "scenes/SceneOptions.h"

namespace fs {

class World;

constexpr int kStartScene = 0;
constexpr int kGameScene = 1;

void RegisterScenes(World& world, const SceneOptions& options = {});

} // namespace fs
