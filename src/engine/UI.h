// Screen-space widgets. A Canvas is the root of a screen; its widgets are scene objects
// whose positions are canvas units from the screen's centre (y up). The canvas is
// scaled to fit its reference size on the screen, so layouts hold at any window size.
// Widgets on top catch the pointer: a press on a panel never reaches the scene below.
//
//   auto& img = panel.AddComponent<UIImage>();  img.size = {800, 500};  img.sprite = "UI/panel";
//   auto& btn = button.AddComponent<UIButton>();
//   btn.onClick.Add(Delegate<>::Bind<&Menu::PressStart>(&menu));
#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Font.h"
#include "engine/Renderers.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fs {

class World;

class Canvas : public Component {
public:
    Vector2 referenceSize{1920, 1080};
    int sortOrder = 0; // higher draws on top and is hit first
    // The middle part of the reference that must always be seen whole (the largest screen
    // card); zero: the whole reference. A window narrower than the reference fits this
    // width rather than the reference's, so a portrait window stays readable; widgets
    // outside it keep to the window's edges with a UIAnchor.
    Vector2 safeSize{0, 0};
    // The player's UI scale (1: as designed). It grows the canvas only as far as the safe
    // part still fits the window.
    float userScale = 1.0f;

    // Canvas units to screen pixels.
    float ScaleFor(Vector2 screenSize) const;
    // The same, as it would be with another UI scale: whether a step of the setting would
    // change anything at this window's size.
    float ScaleFor(Vector2 screenSize, float withUserScale) const;
    // The canvas whose settings size this one: the outermost above it, or itself.
    const Canvas& Outermost() const;
    // Half the window's extent in canvas units: where its edges are.
    Vector2 VisibleHalfSize(Vector2 screenSize) const;
    Vector2 CanvasToScreen(Vector2 canvasPoint, Vector2 screenSize) const;
    Vector2 ScreenToCanvas(Vector2 screenPx, Vector2 screenSize) const;
};

// Anything with a rectangle on a canvas.
class RectWidget : public Component {
public:
    Vector2 size{100, 100};
    bool raycastTarget = true;

    Canvas* canvas() const;
    // Centre and half extents in canvas units (the transform's scale applies).
    Vector2 CanvasCenter() const;
    Vector2 CanvasHalfSize() const;
    bool ContainsCanvasPoint(Vector2 p) const;
};

class UIImage : public RectWidget {
public:
    std::string sprite;                 // empty: a plain rectangle in color
    std::vector<std::string> alsoShows; // as SpriteRenderer's
    Color color;
};

class UIText : public RectWidget {
public:
    UIText() { raycastTarget = false; }
    std::string text;
    Font font;
    float fontSize = 40; // canvas units
    Color color{0, 0, 0, 1};
    TextAnchor alignment = TextAnchor::MiddleCenter;
};

class UIButton : public Behaviour {
public:
    Event<> onClick;
    bool interactable = true;

    // Clicks it as a tap would, if it can be pressed now (keys that stand for a button).
    void Press();
};

// Keeps its object at a fixed distance from an edge or corner of the window, whatever the
// window's shape and the canvas's scale: a corner button stays in the corner. The anchor is
// the point of the visible canvas (-1..1 on each axis, 0 the middle); the offset is in
// canvas units from there.
//
//   auto& a = pauseButton.AddComponent<UIAnchor>();  a.anchor = {1, 1};  a.offset = {-100, -70};
class UIAnchor : public Behaviour {
public:
    Vector2 anchor{0, 0};
    Vector2 offset{0, 0};

    void Apply();
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }

private:
    // What the visible half size was last worked out from: the canvas above (found again
    // when the world's objects change), the window and the outer canvas's settings.
    std::uint64_t seenStructure_ = 0;
    const Canvas* canvas_ = nullptr;
    const Canvas* outer_ = nullptr;
    Vector2 seenScreen_{-1, -1}, seenReference_, seenSafe_;
    float seenUserScale_ = 0;
    Vector2 half_;
};

// A one-line text field. The limit counts characters (code points), not bytes.
class UIInputField : public Behaviour {
public:
    Event<const std::string&> onValueChanged;
    Event<> onSubmit;       // Enter in the focused field; the field lets the focus go
    int characterLimit = 0; // 0: no limit
    Ref<UIText> textComponent;
    Ref<UIText> placeholder;
    // Shown while the field has the keyboard, blinking, just after the text (a centred text
    // is measured by guess: the window has no font to ask when a tick runs).
    Ref<RectWidget> caret;
    float caretBlinkSeconds = 0.5f;

    const std::string& text() const { return text_; }
    // Sets the text (cut to the limit) and raises onValueChanged when it changed.
    void SetText(const std::string& value);
    void InsertText(const std::string& utf8);
    void Backspace();
    // IME composition shown after the text while the user composes.
    void SetComposition(const std::string& utf8) { composition_ = utf8; }
    const std::string& composition() const { return composition_; }
    bool focused() const { return focused_; }
    void SetFocused(bool on);
    void Update() override;

    static std::size_t CountCharacters(const std::string& utf8);
    static std::string TruncateCharacters(const std::string& utf8, std::size_t maxChars);

private:
    std::string text_;
    void PlaceCaret();
    std::string composition_;
    bool focused_ = false;
    float caretClock_ = 0;
};

// A vertical list that scrolls its content by drag and mouse wheel, clipped to its rect.
class UIScrollView : public Behaviour {
public:
    Ref<GameObject> content;
    float contentHeight = 0;  // canvas units
    float scrollPosition = 0; // 0: top; grows downwards

    void ScrollBy(float canvasUnits);
    float MaxScroll() const;
    void Update() override;

private:
    float appliedScroll_ = 0;
};

} // namespace fs
