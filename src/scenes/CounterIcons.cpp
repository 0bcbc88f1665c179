/*
 * Dresses number texts that already exist with a card or panel picture and a translated caption.
 * For the rail, the number mesh held by the plate manager is moved into a new group, so the
 * manager's reference stays good; that part is laid out in world units, the credit panel in canvas
 * units.
 */
#include "scenes/CounterIcons.h"

#include "localization/LanguageManager.h"
#include "orders/PlateManager.h"
#include "scenes/KitchenParts.h"
#include "scenes/UiFactory.h"

#include <string>

namespace fs {

namespace {
using namespace kitchen;

constexpr float kRowY = 6.05f;
constexpr Vector2 kCardSize{3.5f, 1.08f};
constexpr float kIconSize = 0.82f;
constexpr Color kCaptionColor{0.42f, 0.26f, 0.12f, 1};

TextMesh& Caption(GameObject& parent, const std::string& name, const std::string& key, Vector2 at) {
    TextMesh& t = Label(parent, name, at, 0.25f, TextAnchor::MiddleLeft, kCaptionColor);
    // A key with no text to show gives an empty caption. The lookup happens once, here, so the
    // language service must be up first.
    t.text = LanguageManager::Shown(key).value_or("");
    if (LanguageManager::Instance()) t.font = LanguageManager::GetFont();
    t.sortingOrder = 2;
    return t;
}

// One counter: card, icon at its left end, the number and its caption beside the icon.
void Counter(GameObject& labels, const std::string& name, const std::string& icon,
             const std::string& captionKey, float centreX, TextMesh* number) {
    GameObject& group = Child(labels, name, {centreX, kRowY});
    Picture(group, "Card", "Sprites/UI/hud_pill", kCardSize, "UI", 0);
    Picture(group, "Icon", "Sprites/UI/" + icon, {kIconSize, kIconSize}, "UI", 1,
            {-kCardSize.x / 2 + 0.55f, 0});
    // The icon is centred at -1.2 and ends at -0.79; the number and the caption both start at
    // -0.7, just clear of it.
    const float textX = -kCardSize.x / 2 + 1.05f;
    if (number) {
        number->gameObject().SetParent(&group, false);
        number->transform().localPosition = {textX, 0.14f, 0};
        number->alignment = TextAnchor::MiddleLeft;
        number->characterSize = 0.52f;
        number->sortingOrder = 2;
    }
    Caption(group, name + "Caption", captionKey, {textX, -0.27f});
}
} // namespace

void BuildCounterIcons(GameObject& labels, PlateManager& rail) {
    Counter(labels, "ServedCounter", "hud_served", "hud_served", -2.3f,
            rail.plateCounterText.get());
    Counter(labels, "NextOrderCounter", "hud_next_order", "hud_next_order", 1.5f,
            rail.textPlateTimerLabel.get());
}

void BuildCreditIcon(GameObject& creditPanel) {
    ui::Panel(creditPanel, "CreditIcon", {-128, 0}, {72, 72}, {1, 1, 1, 1},
              "Sprites/UI/hud_credit");
    // Runs before the caption is made, so the text found is the sum itself. Moved to 36 and 250
    // wide, it begins at -89, right of the icon's edge at -92.
    if (auto* label = creditPanel.GetComponentInChildren<UIText>(true)) {
        label->gameObject().transform.localPosition = {36, 0, 0};
        label->size = {250, 80};
    }
    UIText& caption = ui::TextLabel(creditPanel, "CreditCaption", "hud_credit", {0, -66}, {340, 40},
                                    28, {0.42f, 0.26f, 0.12f, 1});
    caption.raycastTarget = false;
}

} // namespace fs
