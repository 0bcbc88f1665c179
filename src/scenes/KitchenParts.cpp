/*
 * Makes the small objects that the scene builders put their parts on. Picture and Label go through
 * Child, so each gets an object of its own that can be moved or hidden alone, while Collider adds
 * to the very object it is given.
 */
#include "scenes/KitchenParts.h"

#include "engine/World.h"

namespace fs::kitchen {

GameObject& Child(GameObject& parent, const std::string& name, Vector2 pos) {
    GameObject& o = parent.world().CreateObject(name, &parent);
    // The position is relative to the parent, so a child follows its parent's scale: scaling the
    // pan's Mask also narrows the Cover under it.
    o.transform.localPosition = {pos.x, pos.y, 0};
    return o;
}

SpriteRenderer& Picture(GameObject& parent, const std::string& name, const std::string& sprite,
                        Vector2 size, const char* layer, int order, Vector2 pos) {
    GameObject& o = Child(parent, name, pos);
    auto& sr = o.AddComponent<SpriteRenderer>();
    sr.sprite = sprite;
    sr.size = size;
    sr.sortingLayerName = layer;
    sr.sortingOrder = order;
    return sr;
}

TextMesh& Label(GameObject& parent, const std::string& name, Vector2 pos, float size,
                TextAnchor anchor, Color color) {
    GameObject& o = Child(parent, name, pos);
    auto& t = o.AddComponent<TextMesh>();
    t.characterSize = size;
    t.alignment = anchor;
    t.color = color;
    t.sortingLayerName = "UI";
    return t;
}

BoxCollider2D& Collider(GameObject& o, Vector2 size) {
    auto& c = o.AddComponent<BoxCollider2D>();
    c.size = size;
    return c;
}

} // namespace fs::kitchen
