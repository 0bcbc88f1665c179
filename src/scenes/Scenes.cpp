#include "scenes/Scenes.h"

#include "scenes/GameScene.h"
#include "scenes/StartScene.h"

#include "engine/World.h"

namespace fs {

void RegisterScenes(World& world) {
    world.RegisterScene(kStartScene, BuildStartScene);
    world.RegisterScene(kGameScene, BuildGameScene);
}

} // namespace fs
