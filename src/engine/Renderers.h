// What gets drawn: sprites and world-space text labels, ordered by sorting layer
// (the scene declares the layer names in drawing order) and by order within a layer.
//
//   auto& sr = obj.AddComponent<SpriteRenderer>();
//   sr.sprite = "Sprites/lamp";           // an SVG under assets/, no extension
//   sr.size = {1.6f, 1.0f};               // world units at scale 1
//   sr.sortingLayerName = "Props";
#pragma once

#include "engine/Font.h"
#include "engine/GameObject.h"

#include <string>
#include <vector>

namespace fs {

class SortingLayers {
public:
    // Names from back to front; "Default" is always there, at the back unless listed.
    static void Set(std::vector<std::string> namesBackToFront);
    static int IndexOf(const std::string& name); // unknown names draw with "Default"
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Renderer : public Component {
public:
    bool enabled = true;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    // Layer first, then order: larger draws later (on top).
    long long SortKey() const {
        return static_cast<long long>(SortingLayers::IndexOf(sortingLayerName)) * 1000000LL +
               sortingOrder;
    }
};

class SpriteRenderer : public Renderer {
public:
    std::string sprite;
    // Pictures this renderer is switched to at its size (a flicker's other frame, a
    // switch's other state): the window backend rasterises them ahead with the sprite.
    std::vector<std::string> alsoShows;
    Color color;
    Vector2 size{1, 1};
    bool flipX = false;
};

// A label that lives in the world (a price tag over an object, a name under it).
class TextMesh : public Renderer {
public:
    std::string text;
    Font font;
    float characterSize = 0.4f; // world units per line
    Color color{0, 0, 0, 1};
    TextAnchor alignment = TextAnchor::MiddleCenter;
};

} // namespace fs
