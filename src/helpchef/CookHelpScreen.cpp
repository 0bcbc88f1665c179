#include "helpchef/CookHelpScreen.h"

#include "engine/World.h"
#include "game/Game.h"
#include "helpchef/CookHelp.h"
#include "orders/Plate.h"
#include "play/PlayGate.h"

#include <cmath>

namespace fs {

bool& CookHelpScreen::IsVisible = PlayGate::helperScreenHasKitchen;
Ref<Plate> CookHelpScreen::plateToRemove;
float CookHelpScreen::timeCounter = 0;

namespace {
void SetPlateAlpha(Plate& plate, float alpha) {
    if (SpriteRenderer* image = plate.plateImage.get()) image->color.a = alpha;
}
} // namespace

void CookHelpScreen::RestoreChosenPlate() {
    Plate* plate = plateToRemove.get();
    if (!plate) return;
    plate->gameObject().SetActive(true);
    SetPlateAlpha(*plate, 1);
}

void CookHelpScreen::SelectPlate(Plate* newPlate) {
    RestoreChosenPlate();
    plateToRemove = newPlate;
    timeCounter = kHalfTurn;
}

void CookHelpScreen::SetButtonAlpha(float alpha) {
    if (UIImage* image = removeButtonImage.get()) image->color.a = alpha;
}

void CookHelpScreen::OnEnable() {
    if (GameObject* overlay = gameOverlayObj.get()) overlay->SetActive(true);
    PlayGate::TakeKitchen(PlayHolder::HelperChef);
    PlayGate::HoldPlay(PlayHolder::HelperChef);
}

void CookHelpScreen::Update() {
    // Frame time, not play time: the game is paused while the screen is open.
    Plate* plate = plateToRemove.get();
    if (!plate) {
        SetButtonAlpha(1);
        return;
    }
    timeCounter = timeCounter + gameObject().world().deltaTime();
    SetPlateAlpha(*plate, std::fabs(std::sin(timeCounter - kHalfTurn)));
    SetButtonAlpha(std::fabs(std::sin(timeCounter)));
}

void CookHelpScreen::RemoveSelectedPlate() {
    Plate* plate = plateToRemove.get();
    if (!plate || plate->gameObject().destroying()) return;
    plate->ForceRemove();
    HideCookHelpScreen();
    if (CookHelp* h = help.get()) h->HideCook();
}

void CookHelpScreen::HideCookHelpScreen() {
    RestoreChosenPlate();
    plateToRemove = nullptr;
    SetButtonAlpha(1);
    if (GameObject* overlay = gameOverlayObj.get()) overlay->SetActive(false);
    PlayGate::GiveKitchenBack(PlayHolder::HelperChef);
    PlayGate::ReleasePlay(PlayHolder::HelperChef);
    gameObject().SetActive(false);
}

void CookHelpScreen::OnDisable() {
    // Hidden along with the in-game interface (the way back to the menu) rather than by its
    // own buttons: it must not open again with the next game's interface, nor leave that
    // kitchen modal or a plate half faded.
    if (!IsVisible) return;
    RestoreChosenPlate();
    plateToRemove = nullptr;
    SetButtonAlpha(1);
    if (GameObject* overlay = gameOverlayObj.get()) overlay->SetActive(false);
    PlayGate::GiveKitchenBack(PlayHolder::HelperChef);
    PlayGate::ReleasePlay(PlayHolder::HelperChef);
    gameObject().SetActive(false);
}

} // namespace fs
