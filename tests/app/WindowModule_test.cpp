// The window backend is a module the game opens only for a window: a headless run, the
// way every test, bench and built-in player runs the game, must not load SDL or the
// libraries behind it at start.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace fs {
namespace {

// The libraries the dynamic loader maps for the binary, without running it.
std::string LoadedLibraries(const std::string& binary) {
    const std::string command = "LD_TRACE_LOADED_OBJECTS=1 '" + binary + "' 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    if (!pipe) return out;
    char buf[512];
    while (std::fgets(buf, sizeof buf, pipe.get()))
        out += buf;
    return out;
}

TEST(WindowModuleTest, TheGameStartsWithoutTheWindowLibraries) {
    const std::string libs = LoadedLibraries(FS_GAME_BINARY);
    ASSERT_NE(libs.find("libc.so"), std::string::npos) << libs;
    for (const char* window : {"libSDL2", "libX11", "libfontconfig", "libfreetype"})
        EXPECT_EQ(libs.find(window), std::string::npos) << window << " is loaded:\n" << libs;
}

} // namespace
} // namespace fs
