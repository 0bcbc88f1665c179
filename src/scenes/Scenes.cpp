/*
 * Ties each scene number to the function that builds it.
 */
#include "scenes/Scenes.h"

#include "scenes/DemoScene.h"
#include "scenes/GameScene.h"
#include "scenes/StartScene.h"

#include "engine/World.h"

namespace fs {

void RegisterScenes(World& world, const SceneOptions& options) {
    world.RegisterScene(kStartScene, BuildStartScene);
    // Captured by copy: the default options are a temporary that is gone before a later build.
    world.RegisterScene(kGameScene, [options](World& w) { BuildGameScene(w, options); });
    world.RegisterScene(kDemoScene, BuildDemoScene);
}

} // namespace fs
