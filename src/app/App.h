// Sets up the platform services from the options, makes the engine with the chosen
// backend, loads the start scene and runs the loop. Returns the exit status.
#pragma once

#include "app/Options.h"
#include "scenes/SceneOptions.h"

namespace fs {

// What the scenes need to know of the command line (the window loop uses it too).
SceneOptions SceneOptionsFrom(const Options& options);

int RunApp(const Options& options);

} // namespace fs
