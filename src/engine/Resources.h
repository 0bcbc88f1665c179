// Text and picture resources by path without extension, from the assets folder.
//
//   std::optional<std::string> text = Resources::LoadText("Languages/values_de");
//   std::string svg = Resources::PicturePath("Sprites/tomato");   // "" when missing
//
// The assets folder is found once: --assets DIR, then FS_ASSETS in the environment,
// then next to the installed binary (../share/FS_PRODUCT_FOLDER/assets, the name the build gives),
// then the source tree.
#pragma once

#include <optional>
#include <string>

namespace fs {

class Resources {
public:
    static void SetRoot(const std::string& dir);
    static const std::string& Root();
    // The file's bytes, tried as <path>, <path>.txt; none when absent or unreadable.
    static std::optional<std::string> LoadText(const std::string& path);
    // A full file name for a resource with one of the given extensions, or "".
    static std::string Find(const std::string& path, std::initializer_list<const char*> extensions);
    static std::string PicturePath(const std::string& path) { return Find(path, {".svg", ".png"}); }
    static std::string SoundPath(const std::string& path) { return Find(path, {".ogg", ".wav"}); }
};

} // namespace fs
