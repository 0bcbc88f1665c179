// Lets a player put a selected food down again: a press on the bare kitchen (no food, pan,
// plate, drawer or bin under it, no button) clears the selection, and so does the back key
// while a food is selected and no panel is open (InGameUI asks ClearSelection first; the
// next press of the key pauses). Put it on the in-game interface, which is shown only
// during a game.
//
//   inGameUI.AddComponent<TapToDeselect>();
//   if (TapToDeselect::ClearSelection()) ...;   // there was a food selected
#pragma once

#include "engine/Behaviour.h"

namespace fs {

class TapToDeselect : public Behaviour {
public:
    // Clears the selection if a food is selected and the tutorial, which leads the hand
    // itself, is not running; true when it did.
    static bool ClearSelection();

    void Update() override;
};

} // namespace fs
