// The scene author's pan shop for adventure games: the shop button beside the credit on
// the credit panel (which only adventure games show), the shop screen with one entry per
// cooker slot, and the purchase confirmation over it. Both screens are modal.
#pragma once

namespace fs {

class GameObject;

// canvas: the screens' canvas; the shop goes on top of what it already holds.
void BuildShopScreen(GameObject& canvas, GameObject& creditPanel);

} // namespace fs
