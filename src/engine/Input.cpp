/*
 * Turns one tick of raw pointer, wheel, key and text events into touches, widget presses,
 * scrolling, text edits and hooks on scene objects. Process ages the touches of the last tick,
 * applies the pointer events in order, then handles the wheel, the focused field's text, the drag
 * hook and last the hover look-up. Presses, releases on a button, the wheel and hover share one
 * hit test over the canvases. What a press went to is kept in Refs between ticks and asked for
 * again at each use. The static functions at the end reach the same state through the current
 * engine.
 */
#include "engine/Input.h"

#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/UI.h"
#include "engine/World.h"

#include <algorithm>
#include <array>

namespace fs {

namespace {
struct UiHit {
    RectWidget* widget = nullptr;
    Behaviour* target = nullptr; // the button, field or scroll view that takes it
};

// The topmost widget under the point; the interactive thing is it or an ancestor.
UiHit HitUi(World& world, Vector2 px, Vector2 screenSize) {
    std::vector<Canvas*> canvases;
    // std::unique below drops only neighbours, so this counts on the canvases of one object being
    // listed side by side.
    world.GetActiveComponents(canvases);
    // One canvas an object: its first.
    canvases.erase(std::unique(canvases.begin(), canvases.end(),
                               [](const Canvas* a, const Canvas* b) {
                                   return &a->gameObject() == &b->gameObject();
                               }),
                   canvases.end());
    // Highest sortOrder first; canvases with equal order stay as the world listed them, so the
    // earlier one is tried first.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortOrder > b->sortOrder; });
    for (Canvas* canvas : canvases) {
        std::vector<RectWidget*> widgets;
        canvas->gameObject().GetComponentsInChildren<RectWidget>(widgets);
        const Vector2 p = canvas->ScreenToCanvas(px, screenSize);
        // The search lists a parent before its children and siblings in order, so walking it
        // backwards meets children and later siblings first: the last one listed counts as
        // topmost.
        for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
            RectWidget* w = *it;
            // Widgets of a nested canvas turn up in this search too; they are skipped here,
            // because p is in this canvas's coordinates.
            if (!w->raycastTarget || w->canvas() != canvas || !w->ContainsCanvasPoint(p)) continue;
            UiHit hit{w, nullptr};
            // The nearest taker wins, so a press on a label inside a button goes to the button. On
            // one object a button comes before a field, and a field before a scroll view.
            for (GameObject* o = &w->gameObject(); o && !hit.target; o = o->parent()) {
                if (auto* b = o->GetComponent<UIButton>(); b && b->isActiveAndEnabled())
                    hit.target = b;
                else if (auto* f = o->GetComponent<UIInputField>(); f && f->isActiveAndEnabled())
                    hit.target = f;
                else if (auto* s = o->GetComponent<UIScrollView>(); s && s->isActiveAndEnabled())
                    hit.target = s;
                // Tested after the canvas object itself was asked, so a taker on that object still
                // counts but nothing above it does.
                if (o == &canvas->gameObject()) break;
            }
            // Returned even with no target: a plain panel still covers the canvases behind it.
            return hit;
        }
    }
    return {};
}

UIScrollView* ScrollUnder(World& world, Vector2 px, Vector2 screenSize) {
    UiHit hit = HitUi(world, px, screenSize);
    // Climbs again from the widget, as the hit's target may be a button inside a list, and the
    // wheel should still scroll that list.
    for (GameObject* o = hit.widget ? &hit.widget->gameObject() : nullptr; o; o = o->parent())
        if (auto* s = o->GetComponent<UIScrollView>(); s && s->isActiveAndEnabled()) return s;
    return nullptr;
}
} // namespace

void Input::SendHook(GameObject& obj, void (Behaviour::*hook)(), const char* what) {
    // Gathered before any is called, as a hook may add or remove components. An object has
    // a few behaviours, so every drag step gathers them without a trip to the heap.
    constexpr std::size_t kInline = 8;
    std::array<Behaviour*, kInline> first{};
    std::vector<Behaviour*> rest;
    std::size_t count = 0;
    for (auto& c : obj.components())
        if (auto* b = obj.As<Behaviour>(*c); b && b->isActiveAndEnabled()) {
            if (count < kInline)
                first[count] = b;
            else
                rest.push_back(b);
            ++count;
        }
    // With 10 behaviours, 0 to 7 come from the array and 8 and 9 from rest[0] and rest[1], so the
    // hooks run in component order.
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = i < kInline ? first[i] : rest[i - kInline];
        World::Guard(what, [&] { (b->*hook)(); });
    }
}

void Input::Process(const InputFrame& frame, World& world, Vector2 screenSize) {
    // Touches that ended last frame are gone; the rest are stationary until they move.
    std::erase_if(pointers_, [](const Pointer& p) { return p.ended; });
    // Resetting previous here, once a tick, makes a touch's delta cover the whole tick however
    // many moves it brings.
    for (auto& p : pointers_) {
        p.previous = p.position;
        p.began = false;
    }
    backKey_ = frame.backKey;
    backKeyUsed_ = false;
    focusLost_ = frame.focusLost;
    mouse_ = frame.mousePosition;
    pressedThisFrame_ = false;
    pressedNothing_ = false;

    for (const PointerEvent& e : frame.pointer) {
        switch (e.kind) {
        case PointerEvent::Kind::Down:
            PointerDown(e, world, screenSize);
            break;
        case PointerEvent::Kind::Move:
            PointerMove(e, screenSize);
            break;
        case PointerEvent::Kind::Up:
            PointerUp(e, world, screenSize);
            break;
        }
    }
    // Each wheel line is 40 units with the sign turned: 2 lines up gives ScrollBy(-80).
    if (frame.wheel != 0)
        if (UIScrollView* s = ScrollUnder(world, mouse_, screenSize))
            s->ScrollBy(-frame.wheel * 40);

    // Runs after the pointer events, so a field focused by a press in this tick already gets this
    // tick's text. Backspaces go before the new text: one backspace with "a" replaces what stood
    // before the cursor rather than erasing the "a".
    if (UIInputField* f = focused_.get(); f && f->isActiveAndEnabled()) {
        for (int i = 0; i < frame.backspaces; ++i)
            f->Backspace();
        for (const auto& t : frame.textInput)
            f->InsertText(t);
        f->SetComposition(frame.composition);
        if (frame.submit) {
            // Focus is dropped before the handlers run, so a handler may give a field the focus
            // again and keep it.
            f->SetFocused(false);
            World::Guard("text field submit", [&] { f->onSubmit.Raise(); });
        }
    }

    // On a tick without pointer events this is the only rebuild; it turns the last tick's Began
    // into Stationary and drops ended touches.
    RebuildTouches();

    // Drags go to the pressed object every later frame the pointer stays down.
    if (primaryDown_ && !pressedThisFrame_)
        if (GameObject* obj = pressed_.get())
            SendHook(*obj, &Behaviour::OnPointerDrag, "OnPointerDrag");

    // Hover follows a free mouse only, so a held press or a drag never pays for the look-up.
    if (primaryDown_) {
        hovered_ = nullptr;
        // Forces a look-up once the press is over, even if the mouse has not moved since the last
        // one.
        hoverStale_ = true;
    } else if (hoverStale_ || mouse_.x != hoverAt_.x || mouse_.y != hoverAt_.y) {
        hovered_ = dynamic_cast<UIButton*>(HitUi(world, mouse_, screenSize).target);
        hoverAt_ = mouse_;
        hoverStale_ = false;
    }
}

void Input::RebuildTouches() {
    touches_.clear();
    for (const auto& p : pointers_) {
        // From (10, 5) to (13, 5) the delta is (3, 0), which makes the phase Moved unless the
        // touch began or ended this tick.
        Touch t{p.id, p.position, p.position - p.previous, TouchPhase::Stationary};
        if (p.began)
            t.phase = TouchPhase::Began;
        else if (p.ended)
            t.phase = TouchPhase::Ended;
        else if (t.deltaPosition.x != 0 || t.deltaPosition.y != 0)
            t.phase = TouchPhase::Moved;
        touches_.push_back(t);
    }
}

void Input::PointerDown(const PointerEvent& e, World& world, Vector2 screenSize) {
    const auto same = std::find_if(pointers_.begin(), pointers_.end(),
                                   [&](const Pointer& p) { return p.id == e.id; });
    // A second press of a pointer that is down is where it went: a move.
    if (same != pointers_.end() && !same->ended) {
        PointerMove(e, screenSize);
        return;
    }
    // Only a new id is turned away. An ended pointer keeps its slot until the next Process, so it
    // counts towards the limit but can itself be pressed again.
    if (same == pointers_.end() && pointers_.size() >= kMaxPointers) return;
    if (e.source == PointerSource::Mouse) {
        mouseDown_ = true;
        mouse_ = e.screen;
    }
    // Pressed again after it ended this frame: the same touch begins anew, so the list
    // holds each pointer once however many presses a frame brings.
    if (same != pointers_.end())
        *same = {e.id, e.source, e.screen, e.screen, true, false};
    else
        pointers_.push_back({e.id, e.source, e.screen, e.screen, true, false});
    RebuildTouches();         // the press hooks below read the touch they were pressed with
    if (primaryDown_) return; // only the first pointer presses things
    primaryDown_ = true;
    primaryId_ = e.id;
    pressedThisFrame_ = true;

    const UiHit hit = HitUi(world, e.screen, screenSize);
    // Pressing the field that already has the focus does not switch it off and on again.
    if (UIInputField* f = focused_.get(); f && f != hit.target) f->SetFocused(false);
    focused_ = nullptr;
    if (hit.widget) {
        // A press on a panel never reaches the scene beneath it.
        if (auto* b = dynamic_cast<UIButton*>(hit.target)) pressedButton_ = b;
        if (auto* f = dynamic_cast<UIInputField*>(hit.target)) {
            f->SetFocused(true);
            focused_ = f;
        }
        // A drag starts only when the scroll view itself is the nearest taker; a press on a button
        // inside it stays a button press.
        if (auto* s = dynamic_cast<UIScrollView*>(hit.target)) draggedScroll_ = s;
        return;
    }
    Camera* cam = Camera::Main(world);
    if (!cam) return;
    const Vector3 p = cam->ScreenToWorld(e.screen, screenSize);
    if (BoxCollider2D* box = Physics2D::OverlapPoint(world, p.xy())) {
        // Set before the hook, so pressedObject() is already right inside OnPointerDown. Drag and
        // release go to this object even after the pointer leaves it.
        pressed_ = &box->gameObject();
        SendHook(box->gameObject(), &Behaviour::OnPointerDown, "OnPointerDown");
    } else {
        pressedNothing_ = true;
    }
}

void Input::PointerMove(const PointerEvent& e, Vector2 screenSize) {
    if (e.source == PointerSource::Mouse) mouse_ = e.screen;
    for (auto& p : pointers_) {
        if (p.id != e.id || p.ended) continue;
        if (primaryDown_ && e.id == primaryId_)
            if (UIScrollView* s = draggedScroll_.get()) {
                Canvas* c = s->gameObject().GetComponentInChildren<RectWidget>()
                                ? s->gameObject().GetComponentInChildren<RectWidget>()->canvas()
                                : nullptr;
                const float k = c ? c->ScaleFor(screenSize) : 1.0f;
                // Screen pixels become canvas units: y going from 100 to 130 at scale 1.5 gives
                // ScrollBy(-20). A scale of zero would divide by zero, hence the test.
                if (k > 0) s->ScrollBy(-(e.screen.y - p.position.y) / k);
            }
        // Must follow the scroll step, which measures from the old position.
        p.position = e.screen;
    }
    RebuildTouches();
}

void Input::PointerUp(const PointerEvent& e, World& world, Vector2 screenSize) {
    if (e.source == PointerSource::Mouse) {
        mouseDown_ = false;
        mouse_ = e.screen;
    }
    for (auto& p : pointers_)
        if (p.id == e.id && !p.ended) {
            p.position = e.screen;
            // Only marked, so the game can still read the touch this tick; the next Process
            // removes it.
            p.ended = true;
        }
    RebuildTouches();
    // Releasing any other pointer ends just its touch and leaves the press alone.
    if (!primaryDown_ || e.id != primaryId_) return;
    primaryDown_ = false;
    draggedScroll_ = nullptr;

    if (UIButton* b = pressedButton_.get()) {
        // Cleared before the click handlers run, so pressedButton() gives none inside them.
        pressedButton_ = nullptr;
        // The hit test is made again at the release point: sliding off the button before letting
        // go cancels the click.
        const UiHit hit = HitUi(world, e.screen, screenSize);
        if (hit.target == b && b->interactable && b->isActiveAndEnabled())
            World::Guard("button click", [&] { b->onClick.Raise(); });
        return;
    }
    if (GameObject* obj = pressed_.get()) {
        pressed_ = nullptr;
        SendHook(*obj, &Behaviour::OnPointerUp, "OnPointerUp");
    }
}

bool Input::wantsTextInput() const {
    // The field is asked as well, because a submit takes its focus away without clearing focused_.
    const UIInputField* f = focused_.get();
    return f && f->focused() && f->isActiveAndEnabled();
}

int Input::touchCount() {
    return static_cast<int>(Engine::Current().input().touches().size());
}

Touch Input::GetTouch(int index) {
    const auto& t = Engine::Current().input().touches();
    // An index out of range gives a default Touch whose phase is Began, so check touchCount()
    // before trusting the phase.
    if (index < 0 || index >= static_cast<int>(t.size())) return {};
    return t[static_cast<std::size_t>(index)];
}

Vector2 Input::mousePosition() {
    return Engine::Current().input().mouse_;
}
UIButton* Input::hoveredButton() {
    return Engine::Current().input().hovered_.get();
}
UIButton* Input::pressedButton() {
    return Engine::Current().input().pressedButton_.get();
}
bool Input::GetMouseButton() {
    return Engine::Current().input().mouseDown_;
}
bool Input::backKeyDown() {
    return Engine::Current().input().backKey();
}

void Input::FocusField(UIInputField& field) {
    Input& in = Engine::Current().input();
    // The old field lets go first, so the two never hold the focus together; a field that already
    // has it is not switched off.
    if (UIInputField* f = in.focused_.get(); f && f != &field) f->SetFocused(false);
    field.SetFocused(true);
    in.focused_ = &field;
}

void Input::UseBackKey() {
    Engine::Current().input().UseBack();
}

bool Input::focusLost() {
    return Engine::Current().input().lostFocus();
}

bool Input::pressedNothing() {
    return Engine::Current().input().pressWentNowhere();
}

int Screen::width() {
    return Engine::Current().backend().screen().width;
}
int Screen::height() {
    return Engine::Current().backend().screen().height;
}
float Screen::dpi() {
    return Engine::Current().backend().screen().dpi;
}

Vector3 Screen::ScreenToWorld(Vector2 px) {
    Engine& e = Engine::Current();
    Camera* cam = Camera::Main(e.world());
    return cam ? cam->ScreenToWorld(px, e.screenSize()) : Vector3{};
}

Vector2 Screen::WorldToScreen(Vector3 w) {
    Engine& e = Engine::Current();
    Camera* cam = Camera::Main(e.world());
    return cam ? cam->WorldToScreen(w, e.screenSize()) : Vector2{};
}

} // namespace fs
