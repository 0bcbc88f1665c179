// What the command line asks of the scenes.
#pragma once

#include <string>

namespace fs {

struct SceneOptions {
    // classic, relaxed or adventure: start that game as a player pressing its button would.
    std::string mode;
    // Game seconds before that press; the cooker and drawers set themselves up at 0.1 s.
    double modeStartDelay = 0.5;
};

} // namespace fs
