#include "scenes/MenuBackdrop.h"

#include "scenes/UiFactory.h"

namespace fs {

void BuildMenuBackdrop(GameObject& menu) {
    // Beyond the picture (a window of another shape) the wall's own colour goes on.
    constexpr Vector2 kEverywhere{8000, 8000};
    GameObject* parts[] = {
        &ui::Panel(menu, "MenuWall", {0, 0}, kEverywhere, {0.94f, 0.84f, 0.67f, 1}),
        // Below it, the counter's wood (a tall window's foot), from the picture's lower edge.
        &ui::Panel(menu, "MenuFloor", {0, -540 - kEverywhere.y / 2}, kEverywhere,
                   {0.698f, 0.478f, 0.294f, 1}),
        &ui::Panel(menu, "MenuBackdrop", {0, 0}, {1920, 1080}, {1, 1, 1, 1},
                   "Sprites/UI/menu_background"),
        &ui::Panel(menu, "TitleBoard", {0, 320}, {1100, 257}, {1, 1, 1, 1},
                   "Sprites/UI/title_board")};
    for (GameObject* o : parts)
        o->GetComponent<UIImage>()->raycastTarget = false;
}

} // namespace fs
