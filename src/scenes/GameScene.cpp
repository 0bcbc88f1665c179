#include "scenes/GameScene.h"

#include "engine/Camera.h"
#include "engine/World.h"

namespace fs {

void BuildGameScene(World& world) {
    GameObject& cam = world.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.AddComponent<Camera>().orthographicSize = 6.8f;
}

} // namespace fs
