/*
 * Turns the state of one cooker slot and the player's credit into a shop entry, and carries out
 * its purchase. Refresh derives buttons, icons and labels from the slot's pan and the next price.
 * A press spends nothing: it hands the entry to the shop, whose confirmation calls
 * UpgradeOrBuyPan. That checks the credit again, pays through Adventure and runs the shop's Setup,
 * which binds the entries to the cooker's pans afresh.
 */
#include "adventure/ShopPan.h"

#include "adventure/Adventure.h"
#include "adventure/AdventureShop.h"
#include "game/Game.h"
#include "kitchen/GasCooker.h"
#include "kitchen/Pan.h"
#include "localization/LanguageManager.h"
#include "localization/TextFill.h"

#include <cstdio>

namespace fs {

namespace {
// The last valid index into PanSpeed, signed so that it compares directly with speedIndex.
constexpr auto kTopLevel = static_cast<std::int32_t>(Pan::PanSpeed.size()) - 1;

void Show(const RectWidget* w, bool on) {
    if (w) w->gameObject().SetActive(on);
}
void Show(const UIButton* b, bool on) {
    if (b) b->gameObject().SetActive(on);
}

// "2" for a speed of 2.0, "1.5" for 1.5.
std::string SpeedText(std::int32_t level) {
    if (level < 0 || level > kTopLevel) return "?";
    char text[16];
    std::snprintf(text, sizeof text, "%g",
                  static_cast<double>(Pan::PanSpeed[static_cast<std::size_t>(level)]));
    return text;
}

// A key with no text gives an empty string, which ShowConfirmPanel takes as a sign to leave its
// prompt alone.
std::string Filled(const char* key, const std::vector<std::string>& values) {
    const std::optional<std::string> text = LanguageManager::Shown(key);
    return text ? FillIn(*text, values) : "";
}
} // namespace

void ShopPan::OnEnable() {
    Refresh();
}

Pan* ShopPan::CurrentPan() const {
    Pan* p = gamePan.get();
    return p && !p->gameObject().destroying() ? p : nullptr;
}

std::optional<std::int32_t> ShopPan::NextPrice() const {
    const Pan* p = CurrentPan();
    if (!p) return Pan::PanPrice[0];
    // A level outside the table (a bad setting) is offered nothing, like the top level.
    if (p->speedIndex < 0 || p->speedIndex >= kTopLevel) return std::nullopt;
    // Prices are indexed by the level being bought: a pan at level 0 pays entry 1. The check above
    // bounds the index by PanSpeed, so PanPrice needs at least as many entries.
    return Pan::PanPrice[static_cast<std::size_t>(p->speedIndex) + 1];
}

std::string ShopPan::Picture(std::int32_t level) const {
    if (level < 0 || static_cast<std::size_t>(level) >= pans.size()) return "";
    return pans[static_cast<std::size_t>(level)];
}

void ShopPan::Setup(AdventureShop* shop, Pan* pan) {
    shopPanel = shop;
    gamePan = pan;
    Refresh();
}

void ShopPan::Refresh() {
    const Pan* p = CurrentPan();
    const std::optional<std::int32_t> price = NextPrice();
    Show(buyButton.get(), !p);
    // At the top level there is a pan but no price, so neither button shows.
    Show(upgradeButton.get(), p && price);
    Show(disabledPanIcon.get(), !p);
    Show(panIcon.get(), p != nullptr);
    if (p)
        if (UIImage* icon = panIcon.get())
            if (std::string pic = Picture(p->speedIndex); !pic.empty()) icon->sprite = pic;
    // Credit equal to the price is enough: 10000 pays for a pan costing 10000.
    const bool affordable = price && Adventure::credit >= *price;
    if (UIButton* b = p ? upgradeButton.get() : buyButton.get()) b->interactable = affordable;
    UpdateButtonLabels();
    UpdateSpeedLabel();
}

void ShopPan::UpdateSpeedLabel() {
    UIText* label = speedLabel.get();
    if (!label) return;
    const Pan* p = CurrentPan();
    if (!p)
        label->text = Filled("shop_speed_new", {SpeedText(0)});
    else if (p->speedIndex >= kTopLevel)
        label->text = Filled("shop_speed_top", {SpeedText(p->speedIndex)});
    else
        label->text =
            Filled("shop_speed_next", {SpeedText(p->speedIndex), SpeedText(p->speedIndex + 1)});
}

std::string ShopPan::ConfirmText() const {
    const std::optional<std::int32_t> price = NextPrice();
    if (!price) return "";
    // Slots are counted from 1 for the player, so panIndex 0 reads as "1".
    const std::string slot = std::to_string(panIndex + 1);
    const std::string money = Game::FormatMoney(static_cast<float>(*price));
    const Pan* p = CurrentPan();
    if (!p) return Filled("shop_confirm_buy", {slot, money});
    return Filled("shop_confirm_upgrade", {slot, SpeedText(p->speedIndex + 1), money});
}

void ShopPan::UpdateButtonLabels() {
    const std::optional<std::int32_t> price = NextPrice();
    // With nothing left to sell the old label text stays, on a button Refresh has hidden.
    if (!price) return;
    const bool empty = CurrentPan() == nullptr;
    UIText* label = empty ? buyButtonLabel.get() : upgradeButtonLabel.get();
    if (!label) return;
    label->text = LanguageManager::ShownOrThrow(empty ? "shop_buy" : "shop_upgrade") + "\n" +
                  Game::FormatMoney(static_cast<float>(*price));
}

void ShopPan::PressBuyButton() {
    // Tests the slot and credit itself, without relying on the button's interactable flag.
    if (CurrentPan() || Adventure::credit < Pan::PanPrice[0]) return;
    if (AdventureShop* shop = shopPanel.get()) shop->ShowConfirmPanel(this);
}

void ShopPan::PressUpgradeButton() {
    const std::optional<std::int32_t> price = NextPrice();
    if (!CurrentPan() || !price || Adventure::credit < *price) return;
    if (AdventureShop* shop = shopPanel.get()) shop->ShowConfirmPanel(this);
}

void ShopPan::UpgradeOrBuyPan() {
    Pan* p = CurrentPan();
    if (!p) {
        BuyPan(0);
        return;
    }
    // The checks of the press again: a pan at the top has no next price to read, and the
    // credit must still pay for the upgrade when it is confirmed.
    const std::optional<std::int32_t> price = NextPrice();
    if (!price || Adventure::credit < *price) return;
    Adventure::AddToCredit(-*price);
    // The picture is looked up for the level above the current one; a level without a picture
    // passes an empty string.
    p->UpgradePan(Picture(p->speedIndex + 1));
    // The whole shop is set up again, because the lower credit can disable the buttons of other
    // entries too.
    if (AdventureShop* shop = shopPanel.get()) shop->Setup();
}

// The index is both the starting speed level and the price entry; UpgradeOrBuyPan passes 0.
void ShopPan::BuyPan(std::int32_t indexToBuy) {
    if (indexToBuy < 0 || static_cast<std::size_t>(indexToBuy) >= Pan::PanPrice.size()) return;
    const std::int32_t price = Pan::PanPrice[static_cast<std::size_t>(indexToBuy)];
    if (Adventure::credit < price) return;
    GasCooker* cooker = GasCooker::instance.get();
    // Money goes only for a pan that lands in a free slot of the cooker.
    if (!cooker) return;
    if (const Pan* there = cooker->GetPan(panIndex); there && !there->gameObject().destroying())
        return;
    // The pan is created before the money is taken, so a failed creation costs the player nothing.
    if (!cooker->CreateAdventurePan(panIndex, indexToBuy)) return;
    Adventure::AddToCredit(-price);
    if (AdventureShop* shop = shopPanel.get()) shop->Setup();
}

} // namespace fs
