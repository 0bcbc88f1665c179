// The game's classes share state through class-level statics (instances, flags, events,
// counters). A run starts with them at their defaults and Game::StartNewGame resets what
// one game counts; a process that builds one scene after another (the test binary) calls
// ResetClassState first, so nothing one scene left behind reaches the next.
//
//   ResetClassState(); // before each test, from tests/support/ResetClassStatePerTest.cpp
//
// Each subsystem resets its own statics in <Subsystem>Statics.cpp; this is the one place
// that calls them all.
#pragma once

namespace fs {

void ResetClassState();

} // namespace fs
