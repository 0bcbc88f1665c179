/*
 * Start links the drawers to this group; presses and the delayed first selection then both go
 * through Select.
 */
#include "kitchen/DrawerGroup.h"

#include "game/Game.h"

namespace fs {

void DrawerGroup::Start() {
    for (const auto& d : drawers)
        if (Drawer* drawer = d.get()) drawer->SetGroup(this);
    CallLater(0.1, [this] { SelectDrawerForStart(); });
}

void DrawerGroup::SelectDrawerForStart() {
    if (!drawers.empty()) Select(drawers.front().get());
}

void DrawerGroup::Select(Drawer* selection) {
    // Pressing the open drawer again keeps the selected food; switching to another drawer clears
    // it.
    if (lastSelection.get() != selection) Game::FoodSelected(nullptr);
    lastSelection = selection;
    for (std::size_t i = 0; i < drawers.size(); ++i) {
        Drawer* d = drawers[i].get();
        const bool open = d && d == selection;
        if (d) {
            if (open)
                d->Open();
            else
                d->Close();
        }
        // Drawers beyond the end of foodHolder have no shelf to switch.
        if (i < foodHolder.size())
            if (GameObject* holder = foodHolder[i].get()) holder->SetActive(open);
    }
}

} // namespace fs
