// A stored name as a score row shows it. Names come from the store and from typed text a
// replay can carry, so they may hold what no keyboard types: every control character (NUL
// included) and every byte that is not UTF-8 shows as the replacement glyph, and a letter
// keeps at most two combining marks, so a pile of them cannot climb out of the row.
//
//   row.playerName->text = ShownName(entry.name);
#pragma once

#include <string>

namespace fs {

std::string ShownName(const std::string& name);

} // namespace fs
