/*
 * One downward pass sets local y only, then gives the scroll view the total height.
 */
#include "engine/UILayout.h"

namespace fs {

void UIVerticalLayout::Arrange() {
    GameObject& self = gameObject();
    float y = -padding;
    bool any = false;
    for (std::size_t i = 0; i < self.childCount(); ++i) {
        GameObject& child = self.child(i);
        if (!child.activeSelf() || child.destroying()) continue;
        const auto* rect = child.GetComponent<RectWidget>();
        const float height = rect ? rect->size.y * child.transform.localScale.y : 0;
        if (any) y -= spacing;
        // Positions are centres: with padding 10, a first child 40 high sits at -30.
        child.transform.localPosition.y = y - height / 2;
        y -= height;
        any = true;
    }
    // y is zero or below here, so subtracting it adds the bottom padding.
    if (UIScrollView* scroll = scrollView.get()) scroll->contentHeight = padding - y;
}

} // namespace fs
