// Includes point one way: app -> autoplay -> scenes -> game subsystems -> engine. A file
// may include its own layer and the ones below it, never one above; the engine's real
// and test backends (and the page's, engine/web) sit inside the engine and are included only
// from above it. Inside the game layer, the play gate sits under every subsystem, and the
// game's shared types and flags, the kitchen, the orders and the tutorial stack in that order
// under the hub that starts, ends and resets games. Read from the sources, so that an include
// that turns an arrow round fails here before it spreads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>

namespace {

namespace fsys = std::filesystem;

// The layer of a path under src/ ("kitchen/Pan.h" -> 1); -1 for a folder not known here.
int LayerOf(const std::string& path) {
    static const std::map<std::string, int> layers{
        {"engine", 0},   {"play", 1},      {"game", 1},         {"kitchen", 1},
        {"orders", 1},   {"adventure", 1}, {"scores", 1},       {"audio", 1},
        {"helpchef", 1}, {"tutorial", 1},  {"localization", 1}, {"social", 1},
        {"ads", 1},      {"scenes", 2},    {"autoplay", 3},     {"app", 4}};
    const auto it = layers.find(path.substr(0, path.find('/')));
    return it == layers.end() ? -1 : it->second;
}

TEST(IncludeArrows, NoFileIncludesFromALayerAboveItsOwn) {
    const fsys::path src = fsys::path(FS_SOURCE_ROOT) / "src";
    const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    int files = 0;
    for (const auto& entry : fsys::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        const std::string file = fsys::relative(entry.path(), src).generic_string();
        const int own = LayerOf(file);
        ASSERT_GE(own, 0) << file << " is in a folder of no known layer";
        ++files;
        std::ifstream in(entry.path());
        std::smatch m;
        for (std::string line; std::getline(in, line);) {
            if (!std::regex_search(line, m, include)) continue;
            const std::string target = m[1];
            const int layer = LayerOf(target);
            if (layer < 0) continue; // a library's or the same folder's own header
            EXPECT_LE(layer, own) << file << " includes " << target;
            // Inside the engine, the core never reaches into a backend.
            const auto inBackend = [](const std::string& path) {
                return path.starts_with("engine/sdl/") || path.starts_with("engine/headless/") ||
                       path.starts_with("engine/web/");
            };
            const bool core = !inBackend(file);
            const bool backend = inBackend(target);
            if (own == 0 && core) {
                EXPECT_FALSE(backend) << file << " includes " << target;
            }
        }
    }
    EXPECT_GT(files, 100); // the walk found the tree
}

// The tier inside the game layer ("orders/Plate.h" -> 3); -1 for a folder left unranked.
// Game.cpp (starting and ending a game calls the cooker, the rail, the chef, the credit)
// and ClassState.cpp (it resets every subsystem) are the hub on top; the rest of game/ is
// what the subsystems read: the food types, the selection, the game's events and flags.
int GameLayerTier(const std::string& path) {
    if (path == "game/Game.cpp" || path == "game/ClassState.cpp") return 5;
    static const std::map<std::string, int> tiers{
        {"play", 0}, {"game", 1}, {"kitchen", 2}, {"orders", 3}, {"tutorial", 4}};
    const auto it = tiers.find(path.substr(0, path.find('/')));
    return it == tiers.end() ? -1 : it->second;
}

TEST(IncludeArrows, InsideTheGameLayerTheKitchenOrdersGameAndTutorialIncludeOneWay) {
    // A food's throw onto a plate is one operation in two halves (the food checks and
    // flies, the plate takes it): the one arrow from the kitchen up to the orders.
    const std::set<std::pair<std::string, std::string>> twoHalves{
        {"kitchen/Food.cpp", "orders/Plate.h"}};
    const fsys::path src = fsys::path(FS_SOURCE_ROOT) / "src";
    const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    int ranked = 0;
    for (const auto& entry : fsys::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        const std::string file = fsys::relative(entry.path(), src).generic_string();
        const int own = GameLayerTier(file);
        const bool gate = file.starts_with("play/");
        if (own < 0) continue;
        ++ranked;
        std::ifstream in(entry.path());
        std::smatch m;
        for (std::string line; std::getline(in, line);) {
            if (!std::regex_search(line, m, include)) continue;
            const std::string target = m[1];
            if (gate) { // below every subsystem: the engine and itself only
                EXPECT_TRUE(target.starts_with("engine/") || target.starts_with("play/") ||
                            LayerOf(target) < 0)
                    << file << " includes " << target;
                continue;
            }
            const int tier = GameLayerTier(target);
            if (tier < 0 || twoHalves.contains({file, target})) continue;
            EXPECT_LE(tier, own) << file << " includes " << target;
        }
    }
    EXPECT_GT(ranked, 40); // the walk found the game layer
}

} // namespace
