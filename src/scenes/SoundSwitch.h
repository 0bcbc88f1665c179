// The main menu's sound switch: the mixer's normal and muted snapshots and the round button
// in the menu's corner that flips between them, with a caption beside it saying which is on.
#pragma once

namespace fs {

class GameObject;
class MainMenu;

// Build it while the menu is still inactive: the menu applies the stored switch when it
// first becomes active, and needs the snapshots by then.
void BuildSoundSwitch(GameObject& menu, MainMenu& mainMenu);

} // namespace fs
