// Tests that are not about the tutorials start from a store in which both were seen: on a
// fresh store the first game of a mode runs its tutorial, which takes the kitchen from the
// player and fixes every order to cheese and tomato.
//
//   MarkTutorialsSeen(engine->store());         // an engine's store, before the first game
//   MarkTutorialsSeenIn(tmp / "data");          // a data folder, before the game runs in it
#pragma once

#include "engine/DataFolder.h"
#include "engine/SqliteStore.h"
#include "engine/Store.h"

#include <filesystem>
#include <string>

namespace fs::testing {

inline void MarkTutorialsSeen(KeyValueStore& store) {
    store.SetInt("RegT", 1);
    store.SetInt("AdvT", 1);
}

inline void MarkTutorialsSeenIn(const std::string& dataFolder) {
    std::filesystem::create_directories(dataFolder);
    MarkTutorialsSeen(*SqliteStore::Open(StoreFileIn(dataFolder)));
}

} // namespace fs::testing
