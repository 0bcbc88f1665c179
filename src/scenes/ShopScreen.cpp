/*
 * Builds the pan shop as a hidden modal panel on the canvas, then the button on the credit panel
 * that leads to it. The shop component is made before its contents, because the entries and the
 * confirmation panel are wired into it as they are created. What the shop does on a press lives in
 * the components; the code here lays out objects, fills in references and binds clicks. The opener
 * comes last, since it takes a reference to the shop.
 */
#include "scenes/ShopScreen.h"

#include "adventure/AdventureShop.h"
#include "adventure/InGameShopButton.h"
#include "adventure/ShopPan.h"
#include "kitchen/Pan.h"
#include "localization/TranslatedText.h"
#include "scenes/UiFactory.h"

#include <string>

namespace fs {

namespace {
constexpr Color kEntryColor{1.0f, 1.0f, 1.0f, 0.55f};
constexpr Vector2 kEntrySize{310, 470};
constexpr float kEntryGap = 340; // the outer entries clear the card's stitched border
constexpr Vector2 kPictureSize{250, 163};
constexpr Vector2 kPurchaseButtonSize{290, 150};

// The search result is dereferenced unchecked, so the button must have a UIText on or below it, as
// the ones from ui::Button do.
UIText& LabelOf(UIButton& button) {
    return *button.gameObject().GetComponentInChildren<UIText>(true);
}

ShopPan& BuildEntry(GameObject& shop, AdventureShop& adventureShop, int slot) {
    // The 1.5 centres a row of four: slots 0 to 3 land at -510, -170, 170 and 510, which leaves 30
    // between entries 310 wide. Another number of entries needs another centre.
    const float x = (static_cast<float>(slot) - 1.5f) * kEntryGap;
    GameObject& o = ui::Panel(shop, "ShopPan_" + std::to_string(slot), {x, 5}, kEntrySize,
                              kEntryColor, "Sprites/UI/panel");
    auto& entry = o.AddComponent<ShopPan>();
    entry.panIndex = slot;
    // One picture per speed level, in the order of Pan::PanSpeed, so an index into one fits the
    // other. The icon below starts with the first, so the table must not be empty.
    for (std::size_t level = 0; level < Pan::PanSpeed.size(); ++level)
        entry.pans.push_back("Sprites/Kitchen/pan_speed" + std::to_string(level));
    entry.panIcon =
        ui::Panel(o, "PanIcon", {0, 100}, kPictureSize, {1, 1, 1, 1}, entry.pans.front())
            .GetComponent<UIImage>();
    entry.disabledPanIcon = ui::Panel(o, "EmptySlotIcon", {0, 100}, kPictureSize, {1, 1, 1, 1},
                                      "Sprites/UI/pan_slot_empty")
                                .GetComponent<UIImage>();
    // Buy and upgrade fill the same rectangle, so they are alternatives for one spot and not a
    // pair to show together.
    UIButton& buy = ui::Button(o, "Buy", "shop_buy", {0, -120}, kPurchaseButtonSize,
                               Delegate<>::Bind<&ShopPan::PressBuyButton>(&entry));
    UIButton& upgrade = ui::Button(o, "Upgrade", "shop_upgrade", {0, -120}, kPurchaseButtonSize,
                                   Delegate<>::Bind<&ShopPan::PressUpgradeButton>(&entry));
    UIText& speed = ui::Label(o, "Speed", "", {0, -8}, {296, 56}, 32);
    entry.speedLabel = speed;
    entry.buyButton = buy;
    entry.upgradeButton = upgrade;
    entry.buyButtonLabel = LabelOf(buy);
    entry.upgradeButtonLabel = LabelOf(upgrade);
    for (UIText* label : {entry.buyButtonLabel.get(), entry.upgradeButtonLabel.get()}) {
        // Replaces the 67.5 that ui::Button derived from the height, 150 * 0.45.
        label->fontSize = 44; // two lines: the word and the price
        // The entry writes the word and the price itself; the button's own translation
        // would put the bare word back over them each time the shop opens.
        if (auto* t = label->gameObject().GetComponent<TranslatedText>())
            t->SetBehaviourEnabled(false);
    }
    // BuildShop calls this in rising slot order, so an entry's place in the list equals its
    // panIndex.
    adventureShop.shopPan.emplace_back(entry);
    return entry;
}

void BuildConfirmPanel(GameObject& shopObj, AdventureShop& shop) {
    GameObject& panel = ui::ModalPanel(shopObj, "BuyConfirmPanel", {820, 420});
    // As a child of the shop it can only be seen while the shop is open; it starts hidden on its
    // own account too.
    panel.SetActive(false);
    shop.buyConfirmPanel = panel;
    // The shop writes the question for the pan in hand; the label's own translation would
    // put the general one back each time the panel opens.
    UIText& prompt = ui::TextLabel(panel, "Prompt", "shop_confirm_prompt", {0, 80}, {760, 160}, 48);
    if (auto* t = prompt.gameObject().GetComponent<TranslatedText>()) t->SetBehaviourEnabled(false);
    shop.confirmPrompt = prompt;
    ui::Button(panel, "ConfirmBuy", "shop_confirm", {-190, -100}, {320, 110},
               Delegate<>::Bind<&AdventureShop::ConfirmBuyOperation>(&shop));
    ui::Button(panel, "CancelBuy", "shop_cancel", {190, -100}, {320, 110},
               Delegate<>::Bind<&AdventureShop::CancelBuyOperation>(&shop));
}

AdventureShop& BuildShop(GameObject& canvas) {
    GameObject& shopObj = ui::ModalPanel(canvas, "AdventureShop", {1560, 900});
    shopObj.SetActive(false); // shown by the shop button only: its activation pauses the game
    auto& shop = shopObj.AddComponent<AdventureShop>();
    ui::TextLabel(shopObj, "Title", "shop_title", {0, 362}, {1200, 100}, 72);
    ui::TextLabel(shopObj, "CreditCaption", "shop_credit", {-210, 275}, {400, 70}, 48).alignment =
        TextAnchor::MiddleRight;
    UIText& credit = ui::Label(shopObj, "Credit", "", {210, 275}, {400, 70}, 52);
    // Caption and amount meet at the middle: the caption's box ends at -210 + 200 = -10 and the
    // amount's starts at 210 - 200 = 10, so the gap stays 20 however many digits there are.
    credit.alignment = TextAnchor::MiddleLeft;
    shop.credit = credit;
    for (int slot = 0; slot < static_cast<int>(AdventureShop::kEntries); ++slot)
        BuildEntry(shopObj, shop, slot);
    shop.closeButton = ui::Button(shopObj, "CloseShop", "shop_close", {0, -330}, {380, 110},
                                  Delegate<>::Bind<&AdventureShop::ResumeGame>(&shop));
    BuildConfirmPanel(shopObj, shop); // last: it covers the whole shop
    return shop;
}
} // namespace

void BuildShopScreen(GameObject& canvas, GameObject& creditPanel) {
    AdventureShop& shop = BuildShop(canvas);
    constexpr Vector2 kSize{200, 90};
    GameObject& o =
        ui::Panel(creditPanel, "ShopButton", {290, 0}, kSize, {1, 1, 1, 1}, "Sprites/UI/button");
    UIText& label =
        ui::TextLabel(o, "Label", "shop_open", {0, 0}, kSize, 36, {0.2f, 0.1f, 0.05f, 1});
    auto& opener = o.AddComponent<InGameShopButton>();
    opener.adventureShop = shop;
    // The delegate holds the opener's address, so the opener has to be on the object before the
    // click is bound.
    o.AddComponent<UIButton>().onClick.Add(
        Delegate<>::Bind<&InGameShopButton::ShopButtonReleased>(&opener));
    // Finds the UIImage that ui::Panel added and derives the hover and pressed pictures from the
    // face's name, so the name must match the panel's sprite.
    ui::Feel(o, "Sprites/UI/button").label = label.gameObject();
}

} // namespace fs
