// Sets up the platform services from the options, makes the engine with the chosen
// backend, loads the start scene and runs the loop. Returns the exit status.
#pragma once

#include "app/Options.h"

namespace fs {

int RunApp(const Options& options);

} // namespace fs
