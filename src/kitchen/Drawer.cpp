/*
 * A press is only passed on to the group and moves nothing here, so a drawer without a group
 * silently ignores it.
 */
#include "kitchen/Drawer.h"

#include "kitchen/DrawerGroup.h"
#include "play/PlayGate.h"

namespace fs {

void Drawer::SetGroup(DrawerGroup* g) {
    group = g;
}

void Drawer::Open() {
    if (Animator* a = animator.get()) a->SetBool("opened", true);
}

void Drawer::Close() {
    if (Animator* a = animator.get()) a->SetBool("opened", false);
}

void Drawer::OnPointerDown() {
    if (PlayGate::Paused()) return;
    if (DrawerGroup* g = group.get()) g->Select(this);
}

} // namespace fs
