// Small helpers the scene author uses to lay out the kitchen: child objects, pictures,
// world labels and colliders. Positions and sizes are world units.
#pragma once

#include "engine/Collider.h"
#include "engine/Renderers.h"

#include <string>

namespace fs::kitchen {

inline constexpr const char* kArt = "Sprites/Kitchen/";
inline constexpr const char* kFoodArt = "Sprites/Kitchen/Foods/";

GameObject& Child(GameObject& parent, const std::string& name, Vector2 pos = {});
SpriteRenderer& Picture(GameObject& parent, const std::string& name, const std::string& sprite,
                        Vector2 size, const char* layer, int order, Vector2 pos = {});
TextMesh& Label(GameObject& parent, const std::string& name, Vector2 pos, float size,
                TextAnchor anchor, Color color = {0.2f, 0.12f, 0.08f, 1});
BoxCollider2D& Collider(GameObject& o, Vector2 size);

} // namespace fs::kitchen
