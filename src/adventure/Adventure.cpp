#include "adventure/Adventure.h"

#include "game/Game.h"

namespace fs {

Ref<Adventure> Adventure::instance;
bool Adventure::isEnabled = true;
std::int32_t Adventure::credit = 0;
std::int32_t Adventure::totalCredit = 0;

void Adventure::OnEnable() {
    if (instance) return; // only the first activation registers
    instance = this;
    AddToCredit(0);
}

void Adventure::Enable(bool on) {
    isEnabled = on;
    if (Adventure* a = instance.get())
        if (GameObject* panel = a->creditPanel.get()) panel->SetActive(on);
    if (isEnabled) {
        AddToCredit(-credit);
        totalCredit = 0;
    }
    AddToCredit(kStartCredit);
}

void Adventure::AddToCredit(std::int32_t amount) {
    credit = credit + amount;
    if (amount >= 1) totalCredit = totalCredit + amount;
    // Without an instance there is no label to refresh; the credit itself still counts.
    if (Adventure* a = instance.get())
        if (UIText* label = a->creditLabel.get())
            label->text = Game::FormatMoney(static_cast<float>(credit));
}

} // namespace fs
