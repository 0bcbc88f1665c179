#include "scenes/MenuBackdrop.h"

#include "engine/UICover.h"
#include "scenes/UiFactory.h"

namespace fs {

void BuildMenuBackdrop(GameObject& menu) {
    // The kitchen fills the window at every shape and UI scale; only the sign and the
    // buttons follow the UI scale.
    GameObject& kitchen = ui::Panel(menu, "MenuBackdrop", {0, 0}, {1920, 1080}, {1, 1, 1, 1},
                                    "Sprites/UI/menu_background");
    kitchen.AddComponent<UICover>();
    GameObject& sign = ui::Panel(menu, "TitleBoard", {0, 320}, {1100, 257}, {1, 1, 1, 1},
                                 "Sprites/UI/title_board");
    for (GameObject* o : {&kitchen, &sign})
        o->GetComponent<UIImage>()->raycastTarget = false;
}

} // namespace fs
