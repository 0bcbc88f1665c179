#include "engine/UICover.h"

#include "engine/Engine.h"
#include "engine/UI.h"

#include <algorithm>

namespace fs {

void UICover::Apply() {
    const Engine* engine = Engine::TryCurrent();
    const auto* image = gameObject().GetComponent<RectWidget>();
    const Canvas* canvas = image ? image->canvas() : nullptr;
    if (!engine || !canvas || image->size.x <= 0 || image->size.y <= 0) return;
    const Vector2 half = canvas->VisibleHalfSize(engine->screenSize());
    const GameObject* p = gameObject().parent();
    // The parents' scale counts too: the cover is measured in canvas units.
    const Vector2 parentScale = p ? p->transform.lossyScale() : Vector2{1, 1};
    if (parentScale.x <= 0 || parentScale.y <= 0) return;
    const float k = std::max(2 * half.x / (image->size.x * parentScale.x),
                             2 * half.y / (image->size.y * parentScale.y));
    transform().localScale = {k, k, 1};
    // Canvas positions are taken from the canvas object; the parent may sit anywhere on it.
    const Vector3 origin = canvas->transform().position();
    const Vector3 base = p ? p->transform.position() : origin;
    transform().localPosition.x = origin.x - base.x;
    transform().localPosition.y = origin.y - base.y;
}

} // namespace fs
