// Box colliders and the point query behind every press and drop.
//
//   auto& box = lamp.AddComponent<BoxCollider2D>();
//   box.size = {1.4f, 1.0f};
//   BoxCollider2D* hit = Physics2D::OverlapPoint(world, point);  // topmost, or none
//   Physics2D::OverlapPoint(world, point, &ownBox);              // what lies beneath it
#pragma once

#include "engine/GameObject.h"

namespace fs {

class World;

class BoxCollider2D : public Component {
public:
    bool enabled = true;
    Vector2 size{1, 1};
    Vector2 offset;

    bool Contains(Vector2 worldPoint) const;

private:
    BoxCollider2D* AsBoxCollider2D() override { return this; }
};

class Physics2D {
public:
    // The enabled collider of an active object that contains the point. Where several
    // do, the one drawn on top (by the sprite on its object) wins, then the later one.
    // `ignore` is left out of the query: a dragged object asking what lies beneath itself.
    static BoxCollider2D* OverlapPoint(const World& world, Vector2 worldPoint,
                                       const BoxCollider2D* ignore = nullptr);
};

} // namespace fs
