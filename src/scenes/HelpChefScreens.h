// The scene author's helper chef: the character who walks in beside the bin (hidden until
// the helper shows it, pressable only while shown), and its plate-removal screen over the
// in-game interface. The screen dims everything but the rail, so the plates there can still
// be pressed, and holds a short instruction, the remove button and the close button (the
// back key closes it too).
#pragma once

namespace fs {

class GameObject;
class World;

void BuildHelpChef(World& world, GameObject& playingField, GameObject& inGameUI);

} // namespace fs
