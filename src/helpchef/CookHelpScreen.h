// The helper chef's plate-removal screen. Activating its object opens it: the overlay shows,
// the game pauses and IsVisible tells the kitchen to treat the screen as modal (presses on
// foods and pans are ignored, the pause button does nothing, a pressed plate is chosen for
// removal instead of receiving food). The chosen plate and the remove button blink in turn
// until the remove button throws the plate away or the close button leaves it on the rail.
//
//   auto& screen = screenObj.AddComponent<CookHelpScreen>();
//   screen.gameOverlayObj = overlay;  screen.help = cookHelp;  screen.removeButtonImage = image;
//   removeButton.onClick.Add(Delegate<>::Bind<&CookHelpScreen::RemoveSelectedPlate>(&screen));
#pragma once

#include "engine/Behaviour.h"
#include "engine/UI.h"

namespace fs {

class CookHelp;
class Plate;

class CookHelpScreen : public Behaviour {
public:
    static constexpr float kHalfTurn = 1.5707964f;

    Ref<GameObject> gameOverlayObj;
    // The play gate's flag (play/PlayGate.h): the screen has the kitchen.
    static bool& IsVisible;
    static Ref<Plate> plateToRemove;
    Ref<CookHelp> help;
    Ref<UIImage> removeButtonImage;
    static float timeCounter; // blink phase in seconds

    // Makes that plate the one to remove; the one chosen before is shown whole again.
    static void SelectPlate(Plate* newPlate);
    // The remove button: throws the chosen plate away (its slot is freed, nothing is paid or
    // counted), closes the screen and sends the chef off. Without a choice it does nothing.
    void RemoveSelectedPlate();
    // The close button: leaves every plate where it is and resumes the game.
    void HideCookHelpScreen();

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    static void RestoreChosenPlate();
    void SetButtonAlpha(float alpha);
};

} // namespace fs
