// The main menu's setting: a kitchen wall and counter behind the buttons, and the wooden
// sign the game's name is written on. Pictures only; nothing here takes a press.
//
//   BuildMenuBackdrop(menu); // first, so the rest of the menu draws over it
#pragma once

#include "engine/GameObject.h"

namespace fs {

void BuildMenuBackdrop(GameObject& menu);

} // namespace fs
