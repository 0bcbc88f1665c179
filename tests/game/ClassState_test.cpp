// The one reset point must reach every class-level static of the game's subsystems: a
// static added to a class and left out of its subsystem's reset leaks from one test (or
// scene) into the next. This reads the sources, as the format check does, because a
// forgotten static is exactly the one no behaviour test knows to look at.
#include "common/ChildProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fsys = std::filesystem;

const fsys::path kSrc = fsys::path(FS_SOURCE_ROOT) / "src";

// "Type Class::member;" or "Type Class::member = value;" at the start of a line.
std::set<std::string> StaticsDefinedIn(const fsys::path& folder) {
    static const std::regex definition(
        R"(^[A-Za-z_][\w:<>,* ]*\s([A-Z]\w*::\w+)\s*(=[^;(]*)?;\s*$)");
    std::set<std::string> found;
    for (const auto& entry : fsys::directory_iterator(folder)) {
        if (entry.path().extension() != ".cpp") continue;
        std::istringstream lines(fs::ReadWholeFile(entry.path()));
        std::string line;
        std::smatch m;
        while (std::getline(lines, line))
            if (!line.starts_with("using ") && std::regex_match(line, m, definition))
                found.insert(m[1]);
    }
    return found;
}

// The folders of the game's subsystems (everything but the engine, the scene author and
// the programs around the game).
std::vector<fsys::path> SubsystemFolders() {
    const std::set<std::string> notSubsystems{"engine", "scenes", "app", "autoplay"};
    std::vector<fsys::path> out;
    for (const auto& entry : fsys::directory_iterator(kSrc))
        if (entry.is_directory() && !notSubsystems.contains(entry.path().filename().string()))
            out.push_back(entry.path());
    return out;
}

TEST(ClassState, EveryStaticOfASubsystemIsResetByItsOwnResetWhichTheOneResetPointCalls) {
    const std::string resetPoint = fs::ReadWholeFile(kSrc / "game/ClassState.cpp");
    int foldersWithStatics = 0;
    for (const fsys::path& folder : SubsystemFolders()) {
        const std::set<std::string> statics = StaticsDefinedIn(folder);
        if (statics.empty()) continue;
        ++foldersWithStatics;
        fsys::path resetFile;
        for (const auto& entry : fsys::directory_iterator(folder))
            if (entry.path().filename().string().ends_with("Statics.cpp")) resetFile = entry.path();
        ASSERT_FALSE(resetFile.empty()) << folder.filename() << " has statics but no *Statics.cpp";
        const std::string reset = fs::ReadWholeFile(resetFile);
        for (const std::string& s : statics)
            EXPECT_TRUE(std::regex_search(reset, std::regex(s + R"(\b)")))
                << s << " is not reset in " << resetFile.filename();
        const std::string call = "Reset" + resetFile.stem().string() + "()";
        EXPECT_NE(resetPoint.find(call), std::string::npos) << call << " is not called";
    }
    // The scan itself still finds the game's statics (a broken pattern finds none).
    EXPECT_GE(foldersWithStatics, 5);
}

} // namespace
