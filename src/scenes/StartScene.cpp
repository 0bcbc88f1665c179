#include "scenes/StartScene.h"

#include "scenes/Scenes.h"

#include "engine/Behaviour.h"
#include "engine/World.h"

namespace fs {

namespace {
class LoadGameScene : public Behaviour {
public:
    void Start() override { gameObject().world().LoadScene(kGameScene); }
};
} // namespace

void BuildStartScene(World& world) {
    world.CreateObject("SceneLoader").AddComponent<LoadGameScene>();
}

} // namespace fs
