/*
 * Builds the barrier sign over the rail's empty entry, leaves it hidden, and fills in a
 * RailWarning on the rail object with the sign, the plate manager and the next-order counter's
 * parts. The counter's card, icon and caption are found by object name among the labels, while its
 * number comes from the plate manager. A part that isn't found is skipped and its field stays
 * unset.
 */
#include "scenes/RailWarningLayout.h"

#include "engine/TextWidth.h"
#include "localization/LanguageManager.h"
#include "orders/PlateManager.h"
#include "orders/RailWarning.h"
#include "scenes/KitchenParts.h"

#include <string>

namespace fs {

namespace {
using namespace kitchen;

// Over the left part of the rail, where no plate stands until the next one comes in:
// the slot 4 plate's left edge is near x = -0.7, the rail's own near -5.5.
constexpr Vector2 kSignAt{-3.05f, 4.45f};
constexpr Vector2 kSignSize{4.9f, 1.36f};
// The words sit right of the barrier's warning triangle.
constexpr float kWordsX = 0.42f;
// Centred on kWordsX, the words span 0.42 - 1.6 = -1.18 to 0.42 + 1.6 = 2.02 within the sign,
// short of its half width of 2.45.
constexpr float kWordsWidth = 3.2f;
constexpr Color kWords{1.0f, 0.96f, 0.87f, 1};

TextMesh& Words(GameObject& sign, const std::string& name, const std::string& key, float y,
                float size) {
    TextMesh& t = Label(sign, name, {kWordsX, y}, size, TextAnchor::MiddleCenter, kWords);
    // A key with no text gives an empty line, so the sign still builds.
    t.text = LanguageManager::Shown(key).value_or("");
    // Measures the text just set, so it has to come after it.
    t.characterSize = FitTextSize(t.text, size, kWordsWidth);
    if (LanguageManager::Instance()) t.font = LanguageManager::GetFont();
    t.sortingLayerName = "Plates";
    // One above the barrier's 10 on the same layer, so the words draw over the picture.
    t.sortingOrder = 11;
    return t;
}

// Looks at direct children only. The first one with the name decides: if it has no T the result is
// null, even when a later namesake has one.
template <class T> T* Find(GameObject& parent, const std::string& name) {
    for (std::size_t i = 0; i < parent.childCount(); ++i)
        if (parent.child(i).name == name) return parent.child(i).GetComponent<T>();
    return nullptr;
}
} // namespace

void BuildRailWarning(GameObject& railObj, GameObject& labels, PlateManager& rail) {
    GameObject& sign = Child(railObj, "RailFullSign", kSignAt);
    Picture(sign, "Barrier", "Sprites/UI/rail_full", kSignSize, "Plates", 10);
    Words(sign, "RailFullTitle", "rail_full_title", 0.2f, 0.4f);
    Words(sign, "RailFullNext", "rail_full_next", -0.24f, 0.24f);
    sign.SetActive(false);

    auto& warning = railObj.AddComponent<RailWarning>();
    warning.rail = rail;
    warning.entrySign = sign;
    warning.calmCard = "Sprites/UI/hud_pill";
    warning.dangerCard = "Sprites/UI/hud_pill_danger";
    warning.calmIcon = "Sprites/UI/hud_next_order";
    warning.dangerIcon = "Sprites/UI/hud_warning";
    for (std::size_t i = 0; i < labels.childCount(); ++i) {
        GameObject& group = labels.child(i);
        if (group.name != "NextOrderCounter") continue;
        warning.counter = group;
        if (auto* card = Find<SpriteRenderer>(group, "Card")) warning.counterCard = *card;
        if (auto* icon = Find<SpriteRenderer>(group, "Icon")) warning.counterIcon = *icon;
        if (auto* caption = Find<TextMesh>(group, "NextOrderCounterCaption")) {
            warning.counterCaption = *caption;
            // The calm colour is copied from the label as it was built, so a new colour given
            // there carries over without a change here.
            warning.calmCaption = caption->color;
        }
    }
    if (TextMesh* number = rail.textPlateTimerLabel.get()) {
        warning.counterNumber = *number;
        warning.calmNumber = number->color;
    }
}

} // namespace fs
