// The scene author's sounds: the GameSounds object with a source for every effect, the
// background music, the fifteen spoken food names and the two connecting words.
#pragma once

namespace fs {

class GameObject;
class World;

// A root object, so that a spoken order outlives the playing field and the menus.
GameObject& BuildGameSounds(World& world);

} // namespace fs
