// A pantry drawer. Pressing it opens it (and closes the others) through its group.
#pragma once

#include "engine/Animator.h"
#include "engine/Behaviour.h"

namespace fs {

class DrawerGroup;

class Drawer : public Behaviour {
public:
    Ref<DrawerGroup> group;
    Ref<Animator> animator;

    void SetGroup(DrawerGroup* g);
    void Open();
    void Close();

    void Start() override { animator = gameObject().GetComponent<Animator>(); }
    // The tutorial and the helper chef's screen leave the drawers usable; a pause does not.
    void OnPointerDown() override;
};

} // namespace fs
