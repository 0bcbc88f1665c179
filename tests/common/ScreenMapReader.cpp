/*
 * Turns the map's lines of words into a screen name and a list of entries, which Find searches in
 * file order. Lines it cannot use are skipped without an error, so a missing file gives an empty
 * map.
 */
#include "common/ScreenMapReader.h"

#include "common/ChildProcess.h"

#include <sstream>

namespace fs {

ScreenMapReader ScreenMapReader::Load(const std::string& path) {
    return Parse(ReadWholeFile(path));
}

ScreenMapReader ScreenMapReader::Parse(const std::string& text) {
    ScreenMapReader map;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        ScreenMapEntry e;
        words >> e.kind;
        if (e.kind == "screen") {
            words >> map.screen;
            continue;
        }
        // Name and both coordinates are required, so a blank or cut-off line adds nothing. The
        // state may be missing and then stays empty.
        if (words >> e.name >> e.x >> e.y) {
            words >> e.state;
            map.entries.push_back(e);
        }
    }
    return map;
}

std::optional<ScreenMapEntry> ScreenMapReader::Find(const std::string& kind,
                                                    const std::string& name,
                                                    const std::string& state) const {
    for (const ScreenMapEntry& e : entries)
        if (e.kind == kind && (name.empty() || e.name == name) &&
            (state.empty() || e.state == state))
            return e;
    return std::nullopt;
}

} // namespace fs
