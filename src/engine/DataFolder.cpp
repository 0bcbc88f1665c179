#include "engine/DataFolder.h"

#include <cstdlib>
#include <filesystem>

namespace fs {

namespace {
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}
} // namespace

std::string DefaultDataFolder() {
    const std::filesystem::path xdg = Env("XDG_DATA_HOME");
    if (xdg.is_absolute()) return (xdg / "frying-station").string();
    const std::string home = Env("HOME");
    if (!home.empty())
        return (std::filesystem::path(home) / ".local" / "share" / "frying-station").string();
    return "./frying-station-data";
}

std::string StoreFileIn(const std::string& folder) {
    return (std::filesystem::path(folder) / "store.db").string();
}

} // namespace fs
