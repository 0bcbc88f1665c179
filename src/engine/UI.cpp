/*
 * Converts between canvas units and screen pixels, keeps anchored objects in place, and runs the
 * text field and the scroll view. The conversions go through ScaleFor, which reads its settings
 * from the outermost canvas, so nested canvases share one scale. UIAnchor keeps the visible half
 * size and measures again when one of its inputs differs. The field and the scroll view hold their
 * own state and push it to the objects they refer to in Update.
 */
#include "engine/UI.h"

#include "engine/Engine.h"
#include "engine/TextWidth.h"
#include "engine/World.h"

#include <algorithm>
#include <cmath>

namespace fs {

const Canvas& Canvas::Outermost() const {
    // A canvas inside another only draws on top of it: it takes the outer one's scale, so a
    // panel with its own sort order stays the size of the screen it opened from.
    const Canvas* outer = this;
    // The walk does not stop at the first canvas: the last one found is the highest.
    if (const GameObject* o = gameObject().parent())
        for (; o; o = o->parent())
            if (const auto* c = o->GetComponent<Canvas>()) outer = c;
    return *outer;
}

float Canvas::ScaleFor(Vector2 s) const {
    return ScaleFor(s, Outermost().userScale);
}

float Canvas::ScaleFor(Vector2 s, float withUserScale) const {
    const Canvas* outer = &Outermost();
    const Vector2 ref = outer->referenceSize, safeAsked = outer->safeSize;
    if (ref.x <= 0 || ref.y <= 0) return 1;
    const Vector2 safe{safeAsked.x > 0 ? std::min(safeAsked.x, ref.x) : ref.x,
                       safeAsked.y > 0 ? std::min(safeAsked.y, ref.y) : ref.y};
    // With a 1920x1080 reference, a 960x540 safe part and a 1920x1080 window, designed is 1 and
    // largest is 2: a user scale of 1.5 is taken as it is, while 3 is held to 2.
    const float designed = std::min(s.x / safe.x, s.y / ref.y);
    const float largest = std::min(s.x / safe.x, s.y / safe.y);
    const float user = withUserScale > 0 ? withUserScale : 1.0f;
    return std::min(designed * user, std::max(designed, largest));
}

Vector2 Canvas::VisibleHalfSize(Vector2 s) const {
    const float k = ScaleFor(s);
    return k > 0 ? Vector2{s.x / (2 * k), s.y / (2 * k)} : Vector2{};
}

void UIAnchor::Apply() {
    const Engine* engine = Engine::TryCurrent();
    if (!engine) return;
    // Most frames nothing it is laid out by changed: the canvas lookups and the scale are
    // kept, and only the positions are read again.
    if (const std::uint64_t structure = gameObject().world().structureVersion();
        structure != seenStructure_) {
        seenStructure_ = structure;
        canvas_ = nullptr;
        for (GameObject* o = &gameObject(); o && !canvas_; o = o->parent())
            canvas_ = o->GetComponent<Canvas>();
        outer_ = canvas_ ? &canvas_->Outermost() : nullptr;
        // No real window has this size, so the comparison below is sure to measure again for the
        // canvas just found.
        seenScreen_ = {-1, -1};
    }
    const Canvas* c = canvas_;
    if (!c) return;
    const Vector2 screen = engine->screenSize();
    if (screen != seenScreen_ || outer_->referenceSize != seenReference_ ||
        outer_->safeSize != seenSafe_ || outer_->userScale != seenUserScale_) {
        half_ = c->VisibleHalfSize(screen);
        seenScreen_ = screen;
        seenReference_ = outer_->referenceSize;
        seenSafe_ = outer_->safeSize;
        seenUserScale_ = outer_->userScale;
    }
    const Vector2 half = half_;
    // With half {960, 540}, anchor {1, 1} and offset {-100, -70} the target is {860, 470}.
    const Vector2 target{anchor.x * half.x + offset.x, anchor.y * half.y + offset.y};
    // Canvas positions are taken from the canvas object; the parent may sit anywhere on it.
    const Vector3 origin = c->transform().position();
    const GameObject* p = gameObject().parent();
    const Vector3 base = p ? p->transform.position() : origin;
    Vector3& local = transform().localPosition;
    local.x = target.x - (base.x - origin.x);
    local.y = target.y - (base.y - origin.y);
}

Vector2 Canvas::CanvasToScreen(Vector2 p, Vector2 s) const {
    const float k = ScaleFor(s);
    // Screen y grows downwards and canvas y upwards, hence the minus. At scale 0.5 on a 1000x500
    // window, {100, 50} lands on pixel {550, 225}.
    return {s.x / 2 + p.x * k, s.y / 2 - p.y * k};
}

Vector2 Canvas::ScreenToCanvas(Vector2 px, Vector2 s) const {
    const float k = ScaleFor(s);
    if (k == 0) return {};
    return {(px.x - s.x / 2) / k, -(px.y - s.y / 2) / k};
}

Canvas* RectWidget::canvas() const {
    for (GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) return c;
    return nullptr;
}

Vector2 RectWidget::CanvasCenter() const {
    // Positions are relative to the canvas object, whatever its own transform.
    const Canvas* c = canvas();
    const Vector3 p = transform().position();
    if (!c) return p.xy();
    const Vector3 origin = c->transform().position();
    return {p.x - origin.x, p.y - origin.y};
}

Vector2 RectWidget::CanvasHalfSize() const {
    const Vector2 s = transform().lossyScale();
    return {size.x * s.x / 2, size.y * s.y / 2};
}

bool RectWidget::ContainsCanvasPoint(Vector2 p) const {
    const Vector2 c = CanvasCenter(), h = CanvasHalfSize();
    return std::fabs(p.x - c.x) <= h.x && std::fabs(p.y - c.y) <= h.y;
}

std::size_t UIInputField::CountCharacters(const std::string& s) {
    std::size_t n = 0;
    // A UTF-8 continuation byte has the form 10xxxxxx; any other byte begins a character, so a
    // two-byte letter counts once.
    for (const char ch : s)
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++n;
    return n;
}

std::string UIInputField::TruncateCharacters(const std::string& s, std::size_t maxChars) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            // The cut falls where the first surplus character begins, so a multi-byte character is
            // kept whole or dropped whole.
            if (chars == maxChars) return s.substr(0, i);
            ++chars;
        }
    }
    return s;
}

void UIButton::Press() {
    if (interactable && isActiveAndEnabled()) onClick.Raise();
}

void UIInputField::SetText(const std::string& value) {
    std::string v = characterLimit > 0
                        ? TruncateCharacters(value, static_cast<std::size_t>(characterLimit))
                        : value;
    // Typing into a full field is cut back to the same text and ends here, without an event.
    if (v == text_) return;
    text_ = std::move(v);
    onValueChanged.Raise(text_);
}

void UIInputField::InsertText(const std::string& utf8) {
    SetText(text_ + utf8);
}

void UIInputField::Backspace() {
    if (text_.empty()) return;
    // Steps back over continuation bytes to the lead byte, so one press removes a whole code
    // point.
    std::size_t i = text_.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80)
        --i;
    SetText(text_.substr(0, i));
}

void UIInputField::SetFocused(bool on) {
    focused_ = on;
    caretClock_ = 0; // shown at once
    if (!on) composition_.clear();
}

void UIInputField::Update() {
    // Written anew on each update, so text set directly on the component does not last; change it
    // through SetText.
    if (auto* t = textComponent.get()) t->text = text_ + composition_;
    if (auto* p = placeholder.get())
        p->gameObject().SetActive(text_.empty() && composition_.empty() && !focused_);
    PlaceCaret();
}

void UIInputField::PlaceCaret() {
    RectWidget* c = caret.get();
    if (!c) return;
    const bool typing = focused_ && isActiveAndEnabled();
    caretClock_ = typing ? caretClock_ + Time::deltaTime() : 0;
    // At 0.5 seconds the caret shows for the first half of each second and hides for the second
    // half.
    const bool on = typing && std::fmod(caretClock_, 2 * caretBlinkSeconds) < caretBlinkSeconds;
    if (c->gameObject().activeSelf() != on) c->gameObject().SetActive(on);
    const UIText* t = textComponent.get();
    if (!on || !t) return;
    // Half the width, because the text is taken to be centred on its object. The result is a local
    // position, so caret and text need the same parent.
    const float half = EstimatedTextWidth(text_ + composition_, t->fontSize) / 2;
    const Vector3 at = t->transform().localPosition;
    c->transform().localPosition = {at.x + half + c->size.x / 2, at.y, at.z};
}

float UIScrollView::MaxScroll() const {
    const auto* rect = gameObject().GetComponent<RectWidget>();
    const float view = rect ? rect->size.y : 0;
    // Content shorter than the view gives 0, which pins the list to its top.
    return std::max(0.0f, contentHeight - view);
}

void UIScrollView::ScrollBy(float d) {
    scrollPosition = std::clamp(scrollPosition + d, 0.0f, MaxScroll());
}

void UIScrollView::Update() {
    // Clamped again here because contentHeight may have shrunk, or scrollPosition been set
    // directly, since the last ScrollBy.
    scrollPosition = std::clamp(scrollPosition, 0.0f, MaxScroll());
    if (auto* c = content.get()) {
        // Moves by the difference alone, so the content keeps the place it was laid out at: going
        // from 30 to 50 adds 20.
        c->transform.localPosition.y += scrollPosition - appliedScroll_;
        appliedScroll_ = scrollPosition;
    }
}

} // namespace fs
