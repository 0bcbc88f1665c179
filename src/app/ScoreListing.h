// --scores: both high score tables as the game reads them from its store, classic first,
// a line per entry: "classic 1 Ana 1470" (the table, the place from 1, the name, the score).
//
//   std::cout << ScoreListing(SqliteStore::Open(file));
#pragma once

#include "engine/Store.h"

#include <memory>
#include <string>

namespace fs {

std::string ScoreListing(std::unique_ptr<KeyValueStore> store);

} // namespace fs
