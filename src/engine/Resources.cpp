/*
 * Turns resource names into files under one root folder, which is worked out on first use and then
 * kept until SetRoot replaces it. Text, picture and sound lookups all go through Find, which
 * checks the name before it touches the disk.
 */
#include "engine/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs {

namespace {
std::string& RootRef() {
    static std::string root;
    return root;
}

std::string DefaultRoot() {
    if (const char* env = std::getenv("FS_ASSETS"); env && *env) return env;
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const auto installed = (exe.parent_path() / FS_INSTALLED_ASSETS).lexically_normal();
        if (std::filesystem::is_directory(installed, ec)) return installed.string();
    }
    return FS_SOURCE_ASSETS;
}

bool IsSafeResourcePath(const std::string& path) {
    // Resource names come from scenes and language tags; never let one leave the folder.
    if (path.empty() || path.front() == '/') return false;
    // Compares whole path parts, so "a/../b" is refused while "a..b" passes.
    for (const auto& part : std::filesystem::path(path))
        if (part == "..") return false;
    return true;
}
} // namespace

void Resources::SetRoot(const std::string& dir) {
    RootRef() = dir;
}

const std::string& Resources::Root() {
    // An empty root means none is chosen yet, so SetRoot("") makes the next call search again.
    if (RootRef().empty()) RootRef() = DefaultRoot();
    return RootRef();
}

std::string Resources::Find(const std::string& path,
                            std::initializer_list<const char*> extensions) {
    if (!IsSafeResourcePath(path)) return "";
    std::error_code ec;
    for (const char* ext : extensions) {
        // The extension is added, not swapped: "a.b" with ".svg" becomes "a.b.svg". The first
        // regular file in list order wins.
        const std::filesystem::path full = std::filesystem::path(Root()) / (path + ext);
        if (std::filesystem::is_regular_file(full, ec)) return full.string();
    }
    return "";
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    const std::string file = Find(path, {"", ".txt"});
    if (file.empty()) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

} // namespace fs
