// The window backend lives in a module of its own ("frying-station-window.so") that the
// game opens only when it opens a window: SDL and the fifty libraries behind it cost a
// headless run more start-up time than its whole first game tick. The module takes the
// engine and the scenes from the program itself, so there is one copy of every static.
//
//   return RunWindowApp(setup, std::move(opening));   // app/Loops.h: opens the module
//
// The module's side defines the entry point below (src/app/WindowApp.cpp).
#pragma once

#include <future>
#include <memory>

namespace fs {

struct RunSetup;
class KeyValueStore;

// Takes the store being opened; returns the exit status. Plain C linkage so that dlsym
// finds it by name.
extern "C" {
using WindowEntry = int(RunSetup* setup, std::future<std::unique_ptr<KeyValueStore>>* store);
}
inline constexpr const char* kWindowEntryName = "fs_RunWindowApp";
inline constexpr const char* kWindowModuleName = "frying-station-window.so";

} // namespace fs
