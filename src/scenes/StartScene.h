#pragma once

namespace fs {
class World;
// The small first scene: the advert timer, which starts the advert SDK (when adverts are
// on), stays for the whole run and loads the game scene.
void BuildStartScene(World& world);
} // namespace fs
