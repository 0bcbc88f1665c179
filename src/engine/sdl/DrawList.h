// What one frame would draw, worked out from the world without touching SDL: world
// sprites and labels sorted by sorting layer and order (hierarchy order breaks ties),
// then each canvas's widgets by canvas sortOrder and hierarchy order, with scroll
// views clipping their content. Every position is already in drawable pixels.
//
// The hash of the list is how the window loop sees that nothing moved: an identical
// list is not drawn again.
//
//   DrawList list = DrawList::Build(world, {1280, 720});
//   if (list.Hash() != previousHash) renderer.Draw(list);
#pragma once

#include "engine/Font.h"
#include "engine/Math.h"
#include "engine/Renderers.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fs {

class World;

struct ClipRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool on = false;
    bool operator==(const ClipRect&) const = default;
};

struct DrawCommand {
    enum class Kind { Sprite, Rect, Text };
    Kind kind = Kind::Sprite;
    // Sprite: the picture's resource path; Text: the UTF-8 text.
    std::string resource;
    Color color;
    ClipRect clip;
    // Sprite and Rect: the corners in drawable pixels, in the picture's own order
    // (top left, top right, bottom right, bottom left), flipX already applied.
    Vector2 corners[4];
    // Sprite: the pixel size the picture should be rasterised at.
    int pixelWidth = 0, pixelHeight = 0;
    // Text: a box (centre, rotation, size in pixels) the text is aligned in; world
    // labels have an empty box at their anchor point.
    Font font;
    int fontPixels = 0;
    int wrapWidth = 0; // pixels; 0: no wrapping
    TextAnchor alignment = TextAnchor::MiddleCenter;
    Vector2 center;
    float rotation = 0; // degrees, counter-clockwise on screen
    Vector2 boxSize;
    // Text: the component that shows it, so a new text can stand in for a frame with what
    // it showed before while the new one is laid out between frames. Not part of the hash.
    const void* owner = nullptr;
};

class DrawList {
public:
    static DrawList Build(const World& world, Vector2 screenPixels);
    // What any object of the world would draw, hidden and off-screen ones too, at their
    // present sizes: the pictures worth rasterising when a scene is set up.
    static DrawList BuildEverything(const World& world, Vector2 screenPixels);

    Color background{0, 0, 0, 1};
    Vector2 screen;
    std::vector<DrawCommand> commands;

    std::uint64_t Hash() const;
    // One command's part of the hash: equal for commands that draw the same pixels.
    static std::uint64_t CommandHash(const DrawCommand& command);
};

// Corners of an upright rectangle, neither turned nor flipped: top left, top right, bottom
// right, bottom left.
bool Straight(const Vector2 corners[4]);

} // namespace fs
