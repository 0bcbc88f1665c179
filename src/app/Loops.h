// The two ways a run goes: headless ticks as fast as the machine allows, or a window
// that ticks at 60 Hz of real time and draws between ticks.
#pragma once

#include "app/Options.h"

#include <future>
#include <memory>

namespace fs {

class Engine;
class KeyValueStore;

// Opens the window (exit 1 with one line on stderr when the video driver is unusable),
// then runs the window loop on the same scenes as a headless run. The store is still
// being opened when it is called (null: exit 2); its values go into the setup. The window
// and its loop live in the window module (app/WindowModule.h), opened only here.
struct RunSetup;
int RunWindowApp(RunSetup& setup, std::future<std::unique_ptr<KeyValueStore>> store);

int RunHeadlessLoop(Engine& engine, const Options& options);

} // namespace fs
