// The helper chef's plate-removal screen. While it is visible the kitchen treats it as
// modal: presses on foods and pans are ignored and a pressed plate is chosen for removal.
// (The screen itself arrives with the helper chef; until then it is never visible.)
#pragma once

#include "engine/Behaviour.h"

namespace fs {

class Plate;

class CookHelpScreen : public Behaviour {
public:
    static bool IsVisible;

    // Makes that plate the one to remove.
    static void SelectPlate(Plate* newPlate);
};

} // namespace fs
