// A draw command for an upright picture at its own pixel size, for tests of what the
// renderer makes of pictures on and off the screen.
//
//   DrawCommand floor = testing::UprightPicture("Sprites/Kitchen/floor", {-64, 700}, {1408, 768});
#pragma once

#if FS_HAVE_SDL

#include "engine/sdl/DrawList.h"

#include <string>

namespace fs::testing {

inline DrawCommand UprightPicture(const std::string& resource, Vector2 topLeft, Vector2 size) {
    DrawCommand cmd;
    cmd.resource = resource;
    cmd.corners[0] = topLeft;
    cmd.corners[1] = {topLeft.x + size.x, topLeft.y};
    cmd.corners[2] = {topLeft.x + size.x, topLeft.y + size.y};
    cmd.corners[3] = {topLeft.x, topLeft.y + size.y};
    cmd.pixelWidth = static_cast<int>(size.x);
    cmd.pixelHeight = static_cast<int>(size.y);
    return cmd;
}

} // namespace fs::testing

#endif
