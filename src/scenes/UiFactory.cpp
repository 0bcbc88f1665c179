#include "scenes/UiFactory.h"

#include "localization/LanguageManager.h"
#include "localization/TranslatedText.h"
#include "scenes/ButtonFeel.h"

namespace fs::ui {

GameObject& Canvas(World& world, const std::string& name, int sortOrder) {
    GameObject& o = world.CreateObject(name);
    o.AddComponent<fs::Canvas>().sortOrder = sortOrder;
    return o;
}

GameObject& Panel(GameObject& parent, const std::string& name, Vector2 pos, Vector2 size,
                  Color color, const std::string& sprite) {
    GameObject& o = parent.world().CreateObject(name, &parent);
    o.transform.localPosition = {pos.x, pos.y, 0};
    auto& img = o.AddComponent<UIImage>();
    img.size = size;
    img.color = color;
    img.sprite = sprite;
    return o;
}

GameObject& Card(GameObject& parent, const std::string& name, Vector2 pos, Vector2 size,
                 float frame) {
    constexpr Color kPlain{1, 1, 1, 1};
    // A long, low card has pictures of its own shape, so its corners stay round.
    const std::string shape = size.x > 2.5f * size.y ? "_wide" : "";
    GameObject& rim = Panel(parent, name, pos, size, kPlain, "Sprites/UI/card_rim" + shape);
    // The frame's shadow falls below it, so the face sits a little above the middle.
    const Vector2 face{size.x - 2 * frame, size.y - 2 * frame};
    GameObject& paper =
        Panel(rim, "Face", {0, frame * 0.15f}, face, kPlain, "Sprites/UI/card_face" + shape);
    const float inset = frame * 0.8f;
    GameObject& stitch = Panel(paper, "Stitch", {0, 0}, {face.x - 2 * inset, face.y - 2 * inset},
                               kPlain, "Sprites/UI/card_stitch" + shape);
    // The frame alone takes a press on the card; its layers are only looks.
    paper.GetComponent<UIImage>()->raycastTarget = false;
    stitch.GetComponent<UIImage>()->raycastTarget = false;
    return rim;
}

GameObject& ModalPanel(GameObject& parent, const std::string& name, Vector2 size) {
    // Far larger than the reference size, so no window shape shows the screen beneath at
    // the edges.
    constexpr Vector2 kEverywhere{8000, 8000};
    GameObject& backdrop = Panel(parent, name, {0, 0}, kEverywhere, {0.05f, 0.03f, 0.02f, 0.72f});
    Card(backdrop, "Card", {0, 0}, size);
    return backdrop;
}

UIText& Label(GameObject& parent, const std::string& name, const std::string& text, Vector2 pos,
              Vector2 size, float fontSize, Color color) {
    GameObject& o = parent.world().CreateObject(name, &parent);
    o.transform.localPosition = {pos.x, pos.y, 0};
    auto& t = o.AddComponent<UIText>();
    t.text = text;
    t.size = size;
    t.fontSize = fontSize;
    t.color = color;
    if (LanguageManager::Instance()) t.font = LanguageManager::GetFont();
    return t;
}

UIText& TextLabel(GameObject& parent, const std::string& name, const std::string& key, Vector2 pos,
                  Vector2 size, float fontSize, Color color) {
    UIText& t = Label(parent, name, "", pos, size, fontSize, color);
    // Placed with its text, so the screen reads right before its first frame too.
    t.text = LanguageManager::Shown(key).value_or("");
    t.gameObject().AddComponent<TranslatedText>().key = key;
    return t;
}

void KeepToEdge(GameObject& widget, Vector2 anchor) {
    constexpr Vector2 kReferenceHalf{960, 540};
    const Vector3 at = widget.transform.localPosition;
    auto& a = widget.AddComponent<UIAnchor>();
    a.anchor = anchor;
    a.offset = {at.x - anchor.x * kReferenceHalf.x, at.y - anchor.y * kReferenceHalf.y};
}

UIButton& Button(GameObject& parent, const std::string& name, const std::string& key, Vector2 pos,
                 Vector2 size, const Delegate<>& onClick) {
    GameObject& o = Panel(parent, name, pos, size, {1, 1, 1, 1}, "Sprites/UI/button");
    UIText& label =
        TextLabel(o, "Label", key, {0, 0}, size, size.y * 0.45f, {0.2f, 0.1f, 0.05f, 1});
    auto& b = o.AddComponent<UIButton>();
    b.onClick.Add(onClick);
    Feel(o, "Sprites/UI/button");
    o.GetComponent<ButtonFeel>()->label = label.gameObject();
    return b;
}

ButtonFeel& Feel(GameObject& button, const std::string& face) {
    auto& feel = button.AddComponent<ButtonFeel>();
    UIImage* image = button.GetComponent<UIImage>();
    feel.image = image;
    if (!face.empty()) {
        feel.hoverSprite = face + "_hover";
        feel.pressedSprite = face + "_pressed";
        // Made ahead with the face, or the first hover would rasterise inside a frame.
        if (image) image->alsoShows = {feel.hoverSprite, feel.pressedSprite};
    }
    return feel;
}

} // namespace fs::ui
