#include "scenes/RefusalHints.h"

#include "kitchen/Pantry.h"
#include "kitchen/RefusalHint.h"
#include "scenes/KitchenParts.h"

namespace fs {

namespace {
constexpr Vector2 kBubbleSize{5.0f, 1.05f};
constexpr float kTextSize = 0.32f;
// The bubble's body sits above its tail: the text is centred on the body.
constexpr float kBodyCentre = 0.08f;
} // namespace

void BuildRefusalHints(GameObject& playingField) {
    using namespace kitchen;
    GameObject& root = Child(playingField, "RefusalHint");
    auto& hint = root.AddComponent<RefusalHint>();
    hint.pantry = playingField.GetComponentInChildren<Pantry>(true);
    GameObject& bubble = Child(root, "HintBubble");
    bubble.SetActive(false);
    hint.bubble = bubble;
    hint.bubbleSize = kBubbleSize;
    hint.textSize = kTextSize;
    // Right of the warning mark, a little short of the bubble's right end.
    hint.textWidth = kBubbleSize.x - 1.1f;
    SpriteRenderer& back =
        Picture(bubble, "Bubble", "Sprites/UI/hint_bubble", kBubbleSize, "UI", 20);
    hint.background = back;
    // Beside the bubble's warning mark, which takes its left end.
    TextMesh& text = Label(bubble, "HintText", {0.3f, kBodyCentre}, kTextSize,
                           TextAnchor::MiddleCenter, {0.55f, 0.12f, 0.08f, 1});
    text.sortingOrder = 21;
    hint.text = text;
}

} // namespace fs
