// Files the player names for the game to write (--record, --log, --stats, --screenshot,
// --store-trace, --ui-map). The game never replaces what is not a plain file of theirs: a link, a
// named pipe, a device or a folder at the name is refused before the run starts, and so
// is the game's own store.
//
//   if (std::string why = OutputPathProblem(path, storeFile); !why.empty()) ... exit 2
//   std::string error;
//   if (!WriteFileAtomically(path, text, error)) ... exit 1
#pragma once

#include <string>
#include <string_view>

namespace fs {

// Empty when the game may write path: it is a regular file or a new name, and neither the
// store file (empty: there is none) nor one of its side files, by name or as the same
// file on disk (a hard link).
std::string OutputPathProblem(const std::string& path, const std::string& storeFile);

// Writes "<path>.part" beside it and renames it over path, only while path is still a
// regular file or absent: a crash leaves the old file or the new one, never half of one.
// On failure nothing of this write stays behind and error says why.
bool WriteFileAtomically(const std::string& path, std::string_view text, std::string& error);

} // namespace fs
