// The main menu's setting: a kitchen wall and counter behind the buttons, filling the
// window whatever its shape, and the wooden sign the game's name is written on. Pictures
// only; nothing here takes a press. The wall's top corners are left bare for the corner
// controls (the sound switch).
//
//   BuildMenuBackdrop(menu); // first, so the rest of the menu draws over it
#pragma once

#include "engine/GameObject.h"

namespace fs {

void BuildMenuBackdrop(GameObject& menu);

} // namespace fs
