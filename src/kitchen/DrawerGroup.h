// The pantry's drawers: exactly one is open at a time, and only its shelf is shown.
// Drawer 0 opens shortly after the group starts.
#pragma once

#include "engine/Behaviour.h"
#include "kitchen/Drawer.h"

#include <vector>

namespace fs {

class DrawerGroup : public Behaviour {
public:
    std::vector<Ref<Drawer>> drawers;
    // foodHolder[i] holds the shelf (the food generators) of drawers[i].
    std::vector<Ref<GameObject>> foodHolder;
    Ref<Drawer> lastSelection;

    void Select(Drawer* selection);
    void SelectDrawerForStart();

    void Start() override;
};

} // namespace fs
