/*
 * Builds the store's path from environment variables as plain text, trying the XDG folder, then
 * the home folder, then the working folder.
 */
#include "engine/DataFolder.h"

#include "engine/Log.h"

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
    // An empty path is not absolute either, so this one test covers unset, empty and relative
    // values.
    if (xdg.is_absolute()) return (xdg / FS_PRODUCT_FOLDER).string();
    const std::string home = Env("HOME");
    if (!home.empty())
        return (std::filesystem::path(home) / ".local" / "share" / FS_PRODUCT_FOLDER).string();
    // A store that silently lands wherever the game was started is a store lost.
    std::error_code ec;
    // With an error_code a failure gives an empty path instead of throwing; folder is then just
    // the relative "-data" name.
    std::filesystem::path here = std::filesystem::current_path(ec);
    std::string folder = (here / FS_PRODUCT_FOLDER "-data").string();
    Log::Write("Neither XDG_DATA_HOME nor HOME is set: keeping scores and settings in \"" + folder +
               "\"");
    return folder;
}

std::string StoreFileIn(const std::string& folder) {
    return (std::filesystem::path(folder) / "store.db").string();
}

} // namespace fs
