// The pan shop screen of an adventure game: one entry per cooker slot, each offering a pan
// for an empty slot or the next speed level for the pan in it. Every purchase goes through
// the confirmation panel. While the screen is shown the game stands still. The back key
// steps back: from the confirmation to the shop, from the shop to the game.
//
//   shopObj.SetActive(true);  shop.Setup();        // what the shop button does
//   shop.ShowConfirmPanel(&entry);  shop.ConfirmBuyOperation();
//   shop.ResumeGame();                              // closes it, the game runs again
#pragma once

#include "engine/Behaviour.h"
#include "engine/UI.h"

#include <vector>

namespace fs {

class ShopPan;

class AdventureShop : public Behaviour {
public:
    static constexpr std::size_t kEntries = 4;

    bool opened = false;
    std::vector<Ref<ShopPan>> shopPan; // entry i serves cooker slot i
    Ref<UIText> credit;
    Ref<GameObject> buyConfirmPanel;
    Ref<ShopPan> selectedPan;  // awaiting confirmation
    Ref<UIButton> closeButton; // the back key presses it; without one it closes the shop
    Ref<UIText> confirmPrompt; // names the pan, what it gets and the price, when set

    void Setup();
    void UpdateCredit();
    void ShowConfirmPanel(ShopPan* entry);
    void CancelBuyOperation();
    void ConfirmBuyOperation();
    void ResumeGame();

    void OnEnable() override;
    void OnDisable() override;
    // The back key takes down the confirmation if it is up, else the shop.
    void Update() override;

private:
    void HideConfirmPanel();
};

} // namespace fs
