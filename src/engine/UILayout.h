// Stacks the children of its object from the top down, in child order, one below the
// other: the content of a scrolling list. The object's own position is the top edge.
//
//   auto& layout = content.AddComponent<UIVerticalLayout>();
//   layout.spacing = 8;  layout.scrollView = scroll;   // keeps scroll.contentHeight current
//
// Children that are inactive or marked for destruction take no room, so rows replaced
// twice in one frame never leave a gap before the old ones are freed.
#pragma once

#include "engine/Behaviour.h"
#include "engine/UI.h"

namespace fs {

class UIVerticalLayout : public Behaviour {
public:
    float spacing = 0; // canvas units between two children
    float padding = 0; // above the first and below the last
    Ref<UIScrollView> scrollView;

    // Places the children now (it also runs every frame).
    void Arrange();
    void Update() override { Arrange(); }
};

} // namespace fs
