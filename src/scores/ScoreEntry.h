// One row of a high score table: a name as the player typed it and the final score.
//
//   std::stable_sort(table.begin(), table.end(),
//                    [](const ScoreEntry& a, const ScoreEntry& b) { return a.CompareTo(b) < 0; });
//
// Only the score orders entries, the higher first; names never take part.
#pragma once

#include <cstdint>
#include <string>

namespace fs {

struct ScoreEntry {
    std::string name;
    std::int32_t score = 0;

    // -1 when other scored lower (this one comes first), 1 when higher, 0 on a tie.
    int CompareTo(const ScoreEntry& other) const {
        if (other.score < score) return -1;
        if (other.score > score) return 1;
        return 0;
    }
};

} // namespace fs
