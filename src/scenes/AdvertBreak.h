// Where a player meets an advert: leaving a finished game for the menu from the end panel.
// Nothing runs then (no order is coming, no food is cooking), so a full-screen card hides
// nothing the player needs. Replay goes straight into the next game and shows none.
//
//   BindAdvertBreak(endPanel);   // after the panel's "Quit" button is built
#pragma once

namespace fs {
class GameObject;
void BindAdvertBreak(GameObject& endPanel);
} // namespace fs
