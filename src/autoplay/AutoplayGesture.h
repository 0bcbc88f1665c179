// One move of the built-in player's hand: a tap, a drag from one point to another, or typing
// into the focused text field (erasing what it holds first, then the text, key by key).
// Points are world points, objects to follow while they move (a plate on the rail), or
// points on a canvas (a button); the hands turn them into screen pixels tick by tick.
#pragma once

#include "autoplay/AutoplayView.h"

#include <string>

namespace fs {

struct PointerTarget {
    enum class Kind { World, Object, Canvas };
    Kind kind = Kind::World;
    Vector3 world;          // World: the point; Object: where the object was last seen
    Ref<GameObject> object; // Object: followed for as long as it exists
    Ref<Canvas> canvas;     // Canvas: the canvas of canvasPoint
    Vector2 canvasPoint;

    static PointerTarget At(Vector3 world);
    static PointerTarget Follow(const Ref<GameObject>& object, Vector3 seenAt);
    static PointerTarget OnCanvas(const ButtonView& button);
    static PointerTarget OnCanvas(const FieldView& field);
};

struct Gesture {
    enum class Kind { Tap, Drag, Type };
    Kind kind = Kind::Tap;
    PointerTarget from;
    PointerTarget to; // drags only
    int erase = 0;    // typing: backspaces first
    std::string text; // typing: then these characters (UTF-8)
    std::string what; // a few words for the trace

    static Gesture Tap(PointerTarget at, std::string what);
    static Gesture Drag(PointerTarget from, PointerTarget to, std::string what);
    static Gesture Type(int erase, std::string text, std::string what);
};

} // namespace fs
