// Reads the game's --ui-map file: what a test driving the game from outside may click.
//
//   const ScreenMapReader map = ScreenMapReader::Load(tmp / "ui.map");
//   if (auto b = map.Find("button", "NewGame")) Click(b->x, b->y);
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace fs {

struct ScreenMapEntry {
    std::string kind; // button, drawer, pan, food
    std::string name;
    int x = 0;
    int y = 0;
    std::string state; // open/closed, free/busy, fry/nofry; empty for a button
};

struct ScreenMapReader {
    std::string screen; // MainMenu, ModePanel, Kitchen, PausePanel, EndPanel, ..., None
    std::vector<ScreenMapEntry> entries;

    static ScreenMapReader Load(const std::string& path);
    static ScreenMapReader Parse(const std::string& text);
    // The first entry of that kind (and name and state, when given).
    std::optional<ScreenMapEntry> Find(const std::string& kind, const std::string& name = "",
                                       const std::string& state = "") const;
};

} // namespace fs
