// ARCHITECTURE.md is the map of the tree: every class or struct a header under src/
// declares is named in it, and so is a header that declares only functions (by its file
// name, e.g. EscapedText). Anywhere in the file counts, so a new class costs one word in
// its folder's row of "Where things live"; this test says which words are missing.
#include "common/ChildProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fsys = std::filesystem;

// The classes and structs a header declares at namespace scope (clang-format leaves them at
// the start of a line); enumerations, forward declarations and nested classes are not
// counted.
std::vector<std::string> DeclaredClasses(const fsys::path& header) {
    static const std::regex declaration(
        R"re(^(?:template\s*<.*>\s*)?(?:class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?([A-Za-z_]\w*)(?:\s+final)?\s*(?::[^;]*|\{.*)?$)re");
    std::vector<std::string> names;
    std::istringstream in(fs::ReadWholeFile(header));
    std::smatch m;
    for (std::string line; std::getline(in, line);)
        if (std::regex_match(line, m, declaration)) names.push_back(m[1]);
    return names;
}

// name stands in text as a word of its own (not inside a longer identifier).
bool Names(const std::string& text, const std::string& name) {
    const auto wordChar = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
    };
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if ((at == 0 || !wordChar(text[at - 1])) && (end == text.size() || !wordChar(text[end])))
            return true;
    }
    return false;
}

TEST(ArchitectureMap, NamesEveryClassOfEveryHeader) {
    const fsys::path root(FS_SOURCE_ROOT);
    const std::string map = fs::ReadWholeFile(root / "ARCHITECTURE.md");
    ASSERT_FALSE(map.empty()) << "ARCHITECTURE.md not found under " << root;
    std::vector<fsys::path> headers;
    for (const auto& entry : fsys::recursive_directory_iterator(root / "src"))
        if (entry.path().extension() == ".h") headers.push_back(entry.path());
    std::sort(headers.begin(), headers.end());

    std::ostringstream missing;
    int classes = 0;
    for (const fsys::path& h : headers) {
        const std::string file = fsys::relative(h, root).generic_string();
        const std::string folder = fsys::path(file).parent_path().generic_string();
        std::vector<std::string> names = DeclaredClasses(h);
        classes += static_cast<int>(names.size());
        if (names.empty()) names.push_back(h.stem().string()); // a header of functions
        for (const std::string& name : names)
            if (!Names(map, name))
                missing << "\n  `" << name << "` (" << file << "): add it to the row of " << folder
                        << " in \"Where things live\"";
    }
    EXPECT_GT(classes, 150) << "the walk found the tree";
    EXPECT_TRUE(missing.str().empty())
        << "ARCHITECTURE.md does not name these (a word anywhere in it counts):" << missing.str();
}

} // namespace
