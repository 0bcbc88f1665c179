// The whole screen of an X server as a PNG, whatever is on it: what a real-window test
// keeps at each step so a failing run shows what the player would have seen.
//
//   SaveXScreenshot(xvfb.display(), dir + "/03-kitchen.png");
#pragma once

#include <string>

namespace fs {

// False when the display cannot be read or the file cannot be written (or without X11).
bool SaveXScreenshot(const std::string& display, const std::string& file);

} // namespace fs
