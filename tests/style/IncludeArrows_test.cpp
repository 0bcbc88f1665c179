// Includes point one way: app -> autoplay -> scenes -> game subsystems -> engine. A file
// may include its own layer and the ones below it, never one above; the engine's real
// and test backends (and the page's, engine/web) sit inside the engine and are included only from
// above it. Read from the sources, so that an include that turns an arrow round fails here before
// it spreads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

namespace {

namespace fsys = std::filesystem;

// The layer of a path under src/ ("kitchen/Pan.h" -> 1); -1 for a folder not known here.
int LayerOf(const std::string& path) {
    static const std::map<std::string, int> layers{
        {"engine", 0}, {"game", 1},  {"kitchen", 1},  {"orders", 1},   {"adventure", 1},
        {"scores", 1}, {"audio", 1}, {"helpchef", 1}, {"tutorial", 1}, {"localization", 1},
        {"social", 1}, {"ads", 1},   {"scenes", 2},   {"autoplay", 3}, {"app", 4}};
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

} // namespace
