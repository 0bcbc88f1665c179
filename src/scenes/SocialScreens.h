// The social kit in the game scene: its own localisation, the service with the rating
// panel (stars and three answers), sharing, and the ways to them on the game's screens —
// "Rate" and "Share" on the main menu, and a star on the end panel while the player has
// never answered.
#pragma once

#include "engine/World.h"

namespace fs {

void BuildSocialScreens(World& world, GameObject& menu, GameObject& endPanel);

} // namespace fs
