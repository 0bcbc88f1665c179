// Where the game keeps what survives a run: the XDG data home, as desktop programs do.
//
//   std::string folder = dataDirFlag.empty() ? DefaultDataFolder() : dataDirFlag;
//   auto store = SqliteStore::Open(StoreFileIn(folder));
//
// Nothing here touches the disk; SqliteStore::Open creates the folder when it is missing.
#pragma once

#include <string>

namespace fs {

// "$XDG_DATA_HOME/<product>", else "$HOME/.local/share/<product>", else
// "<working folder>/<product>-data" with one log line naming it, where <product> is the
// build's FS_PRODUCT_FOLDER (the project's name). An empty or relative XDG_DATA_HOME is
// ignored, as the XDG rules ask, and so is an empty HOME.
std::string DefaultDataFolder();

// "<folder>/store.db".
std::string StoreFileIn(const std::string& folder);

} // namespace fs
