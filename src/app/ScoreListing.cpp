/*
 * Runs a ScoresPanel in a headless engine over the given store and turns its two tables into text,
 * read right after AddComponent without a tick.
 */
#include "app/ScoreListing.h"

#include "engine/Engine.h"
#include "engine/EscapedText.h"
#include "engine/headless/HeadlessBackend.h"
#include "scores/ScoresPanel.h"

namespace fs {

std::string ScoreListing(std::unique_ptr<KeyValueStore> store) {
    // The panel itself reads the tables, so a listing shows what the scores screen shows.
    Engine engine(std::make_unique<HeadlessBackend>(ScreenInfo{}), std::move(store));
    const ScoresPanel& panel =
        engine.world().CreateObject("ScoresPanel").AddComponent<ScoresPanel>();
    std::string out;
    // The panel lives in the engine's world, so the text is built before the engine goes. Places
    // restart at 1 for each table, and an empty table adds no lines.
    for (const auto& [table, entries] : {std::pair{"classic", &panel.classicScores},
                                         std::pair{"adventure", &panel.adventureScores}}) {
        int place = 0;
        for (const ScoreEntry& e : *entries)
            out += std::string(table) + " " + std::to_string(++place) + " " + Escaped(e.name) +
                   " " + std::to_string(e.score) + "\n";
    }
    return out;
}

} // namespace fs
