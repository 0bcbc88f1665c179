#include "app/WindowModule.h"

#include "app/Loops.h"
#include "engine/Store.h"

#include <dlfcn.h>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

namespace fs {

#if FS_HAVE_WINDOW_MODULE
namespace {
// A build runs the module from beside the binary; an install from its library folder.
std::string ModulePath() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return kWindowModuleName;
    const auto beside = exe.parent_path() / kWindowModuleName;
    if (std::filesystem::is_regular_file(beside, ec)) return beside.string();
    return (exe.parent_path() / FS_INSTALLED_WINDOW_MODULE).lexically_normal().string();
}
} // namespace
#endif

// Opens the module (beside the binary, else where an install puts it) and runs the window;
// exit 1 with one line on stderr when it is missing or broken.
int RunWindowApp([[maybe_unused]] RunSetup& setup,
                 std::future<std::unique_ptr<KeyValueStore>> opening) {
#if FS_HAVE_WINDOW_MODULE
    const std::string path = ModulePath();
    // Kept open to the end of the process: the backend's objects and the audio thread live
    // in it until exit.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char* error = dlerror();
        const std::string why = error ? error : path;
        if (!opening.get()) return 2;
        std::cerr << "frying-station: cannot load the window backend (" << why
                  << "); run with --headless to play without one\n";
        return 1;
    }
    auto* entry = reinterpret_cast<WindowEntry*>(dlsym(module, kWindowEntryName));
    if (!entry) {
        if (!opening.get()) return 2;
        std::cerr << "frying-station: " << path << " has no window entry; run with --headless\n";
        return 1;
    }
    return entry(&setup, &opening);
#else
    if (!opening.get()) return 2;
    std::cerr << "frying-station: this build has no window backend; run with --headless\n";
    return 1;
#endif
}

} // namespace fs
