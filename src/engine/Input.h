// One pointer model for mouse and touch. A pressed mouse is the first touch, so the
// game's touch rules work with a mouse. The backend hands over raw events once per
// tick; Input keeps the touches, the back key and the focused text field, and
// delivers presses: UI widgets first (they catch the pointer), then the scene's
// colliders (OnPointerDown / OnPointerDrag / OnPointerUp on the pressed object). A press
// of a pointer that is already down counts as a move of it.
//
//   if (Input::touchCount() > 0) { Touch t = Input::GetTouch(0); ... t.deltaPosition ... }
//   Vector3 p = Screen::ScreenToWorld(t.position);
//
// The back key is one press for one screen: the screen that acts on it calls
// UseBackKey, and every later reader in the same frame sees no press. focusLost says the
// window lost the focus or was minimised since the last tick (the player looked away).
// pressedNothing says a press began this frame on neither a widget nor a collider (a tap
// on the bare background).
#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"

#include <cstddef>
#include <string>
#include <vector>

namespace fs {

class World;
class Behaviour;
class UIInputField;
class UIButton;
class UIScrollView;

enum class PointerSource { Mouse, Touch };

struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Down;
    int id = 0; // finger id; the mouse is -1
    Vector2 screen;
    PointerSource source = PointerSource::Mouse;

    bool operator==(const PointerEvent&) const = default;
};

struct InputFrame {
    std::vector<PointerEvent> pointer;
    Vector2 mousePosition;
    float wheel = 0; // lines; positive scrolls up
    bool backKey = false;
    bool focusLost = false;
    std::vector<std::string> textInput;
    int backspaces = 0;
    std::string composition;
    bool submit = false;

    bool operator==(const InputFrame&) const = default;
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition; // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // For game code: the state of the running engine's input this frame.
    static int touchCount();
    static Touch GetTouch(int index);
    static Vector2 mousePosition();
    static bool GetMouseButton();
    static bool backKeyDown();
    static void UseBackKey();
    static bool focusLost();
    static bool pressedNothing();
    // Gives a text field the keyboard, as a press on it would (a screen that opens for
    // typing): the field that had it lets it go.
    static void FocusField(UIInputField& field);
    // The button a free mouse rests over (none while a press is held), and the button a
    // press went to until its release: what a button's hover and pressed looks follow.
    static UIButton* hoveredButton();
    static UIButton* pressedButton();

    // Applies one tick of events and delivers the pointer hooks.
    void Process(const InputFrame& frame, World& world, Vector2 screenSize);
    const std::vector<Touch>& touches() const { return touches_; }
    bool backKey() const { return backKey_ && !backKeyUsed_; }
    void UseBack() { backKeyUsed_ = true; }
    bool lostFocus() const { return focusLost_; }
    bool pressWentNowhere() const { return pressedNothing_; }
    bool wantsTextInput() const;
    // The scene object (not a widget) the current press went to, if any.
    GameObject* pressedObject() const { return pressed_.get(); }

    // More fingers than any screen tracks; a press past them is ignored, so the work per
    // event stays small whatever a backend or a replay sends.
    static constexpr std::size_t kMaxPointers = 16;

private:
    struct Pointer {
        int id;
        PointerSource source;
        Vector2 position;
        Vector2 previous;
        bool began;
        bool ended;
    };
    void PointerDown(const PointerEvent& e, World& world, Vector2 screenSize);
    void PointerMove(const PointerEvent& e, Vector2 screenSize);
    void PointerUp(const PointerEvent& e, World& world, Vector2 screenSize);
    // Touches as the game sees them, kept current while events are applied.
    void RebuildTouches();
    static void SendHook(GameObject& obj, void (Behaviour::*hook)(), const char* what);

    std::vector<Pointer> pointers_; // in press order; the first is the first touch
    std::vector<Touch> touches_;
    Vector2 mouse_;
    bool mouseDown_ = false;
    bool backKey_ = false;
    bool backKeyUsed_ = false;
    bool focusLost_ = false;
    int primaryId_ = 0;
    bool primaryDown_ = false;
    bool pressedThisFrame_ = false;
    bool pressedNothing_ = false;
    Ref<GameObject> pressed_;
    Ref<UIButton> pressedButton_;
    Ref<UIButton> hovered_;
    Vector2 hoverAt_{-1, -1};
    bool hoverStale_ = true;
    Ref<UIScrollView> draggedScroll_;
    Ref<UIInputField> focused_;
};

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    // Through the main camera; the origin when there is none.
    static Vector3 ScreenToWorld(Vector2 px);
    static Vector2 WorldToScreen(Vector3 world);
};

} // namespace fs
