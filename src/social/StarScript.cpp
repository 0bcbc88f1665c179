/*
 * Tints the whole row in one pass, skipping references that are empty.
 */
#include "social/StarScript.h"

namespace fs {

void StarScript::Paint(Color color) {
    for (const Ref<UIImage>& star : stars)
        if (star) star->color = color;
}

} // namespace fs
