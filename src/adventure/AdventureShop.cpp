#include "adventure/AdventureShop.h"

#include "adventure/Adventure.h"
#include "adventure/ShopPan.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "game/Game.h"
#include "kitchen/GasCooker.h"
#include "play/PlayGate.h"

namespace fs {

void AdventureShop::OnEnable() {
    PlayGate::HoldPlay(PlayHolder::Shop);
    opened = true;
}

void AdventureShop::OnDisable() {
    // A pause held before the shop opened ends with it: only the shop button opens it, and
    // that works only while nothing holds play; a running tutorial keeps its own hold.
    PlayGate::ReleasePlay(PlayHolder::Shop);
    opened = false;
}

void AdventureShop::Update() {
    if (!Input::backKeyDown()) return;
    Input::UseBackKey(); // the game beneath must not take it as well
    const GameObject* panel = buyConfirmPanel.get();
    if (panel && panel->activeSelf()) {
        CancelBuyOperation();
        return;
    }
    // As a press on Close, so the key closes the shop exactly when the button would.
    if (UIButton* close = closeButton.get())
        close->Press();
    else
        ResumeGame();
}

void AdventureShop::Setup() {
    Log::Write("shop setup");
    UpdateCredit();
    for (std::size_t i = 0; i < kEntries && i < shopPan.size(); ++i)
        if (ShopPan* entry = shopPan[i].get())
            entry->Setup(this, GasCooker::GetGamePan(static_cast<std::int32_t>(i)));
}

void AdventureShop::UpdateCredit() {
    if (UIText* label = credit.get())
        label->text = Game::FormatMoney(static_cast<float>(Adventure::credit));
}

void AdventureShop::ShowConfirmPanel(ShopPan* entry) {
    selectedPan = entry;
    if (GameObject* panel = buyConfirmPanel.get()) panel->SetActive(true);
    if (UIText* prompt = confirmPrompt.get(); prompt && entry)
        if (std::string question = entry->ConfirmText(); !question.empty())
            prompt->text = std::move(question);
}

void AdventureShop::HideConfirmPanel() {
    if (GameObject* panel = buyConfirmPanel.get()) panel->SetActive(false);
}

void AdventureShop::CancelBuyOperation() {
    HideConfirmPanel();
    // A later confirmation must not buy what was just declined.
    selectedPan = nullptr;
}

void AdventureShop::ConfirmBuyOperation() {
    HideConfirmPanel();
    // Taken before the purchase, so a second confirmation (a double press) buys nothing.
    ShopPan* entry = selectedPan.get();
    selectedPan = nullptr;
    if (entry) entry->UpgradeOrBuyPan();
}

void AdventureShop::ResumeGame() {
    gameObject().SetActive(false);
}

} // namespace fs
