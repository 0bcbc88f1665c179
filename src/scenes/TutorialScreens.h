// The scene author's tutorials: the Tutorial object with its ten reading panels (each with
// a continue and a skip button) on a canvas of their own, over the screens so the last
// adventure panel can sit over the open shop, and the pointing hand in the kitchen. The
// panels are cards, not full-screen screens: each keeps clear of what its stage shows.
#pragma once

namespace fs {

class World;

// After the kitchen and the screens are built: it wires the tutorial to the cheese drawer,
// the vegetable drawer, the cheese shelf, the rail, the cooker and the shop button.
void BuildTutorialScreens(World& world);

} // namespace fs
