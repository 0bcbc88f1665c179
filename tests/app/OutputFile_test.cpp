// Files the player names are written whole or not at all, and never in place of anything
// that is not a regular file of theirs.
#include "app/OutputFile.h"

#include "common/ChildProcess.h"
#include "common/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <sys/stat.h>

namespace fs {
namespace {

namespace fsys = std::filesystem;

// The stream is a temporary, closed at the end of the statement, so the text is in the file before
// the next step looks at it.
void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The two answers are separate because two functions give them: the check made before a run, and
// the write itself, which may find something else at the path by then.
struct OutputCase {
    const char* name;
    std::function<void(const TempFolder&)> arrange; // what is at "out" (and "out.part")
    bool refused;                                   // before the run, by OutputPathProblem
    bool written;                                   // by WriteFileAtomically
};

const OutputCase kOutputCases[] = {
    {"NewName", [](const TempFolder&) {}, false, true},
    {"RegularFile", [](const TempFolder& t) { WriteText(t / "out", "old"); }, false, true},
    {"StalePartFromAKilledRun", [](const TempFolder& t) { WriteText(t / "out.part", "half"); },
     false, true},
    {"PartIsALink",
     [](const TempFolder& t) {
         // What the link leads to. Writing through the link would change this text, which the test
         // reads again at the end.
         WriteText(t / "victim", "kept");
         fsys::create_symlink(t / "victim", t / "out.part");
     },
     false, true},
    {"SymbolicLink",
     [](const TempFolder& t) {
         WriteText(t / "victim", "kept");
         fsys::create_symlink(t / "victim", t / "out");
     },
     true, false},
    {"DanglingLink", [](const TempFolder& t) { fsys::create_symlink(t / "nowhere", t / "out"); },
     true, false},
    {"NamedPipe", [](const TempFolder& t) { mkfifo((t / "out").c_str(), 0644); }, true, false},
    {"Folder", [](const TempFolder& t) { fsys::create_directory(t / "out"); }, true, false},
};

class OutputFiles : public ::testing::TestWithParam<OutputCase> {
protected:
    // Must stay above out_: members are initialised in the order they are declared, and out_ is
    // built from this one.
    TempFolder folder_;
    const std::string out_ = folder_ / "out";
};

TEST_P(OutputFiles, AreWrittenWholeOnlyOverARegularFileOrANewName) {
    GetParam().arrange(folder_);
    const std::string problem = OutputPathProblem(out_, folder_ / "store.db");
    EXPECT_EQ(!problem.empty(), GetParam().refused) << problem;

    std::string error;
    // Called even when the path was refused above, so the writer has to turn down links, pipes and
    // folders on its own.
    EXPECT_EQ(WriteFileAtomically(out_, "new", error), GetParam().written) << error;
    // symlink_status looks at the link itself. Following it would make a leftover dangling link
    // seem absent.
    EXPECT_FALSE(fsys::exists(fsys::symlink_status(out_ + ".part"))) << "nothing left beside it";
    if (GetParam().written) {
        EXPECT_TRUE(fsys::is_regular_file(fsys::symlink_status(out_)));
        EXPECT_EQ(ReadWholeFile(out_), "new");
    } else {
        EXPECT_FALSE(error.empty());
        // Each row that must not be written has a link, a pipe or a folder here, so a regular file
        // would mean it had been replaced.
        EXPECT_FALSE(fsys::is_regular_file(fsys::symlink_status(out_))) << "left as it was";
    }
    if (fsys::exists(folder_ / "victim")) {
        EXPECT_EQ(ReadWholeFile(folder_ / "victim"), "kept");
    }
}

INSTANTIATE_TEST_SUITE_P(, OutputFiles, ::testing::ValuesIn(kOutputCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(OutputFile, TheStoreAndItsSideFilesAreNeverAnOutput) {
    TempFolder folder;
    const std::string store = folder / "data/store.db";
    fsys::create_directories(folder / "data");
    WriteText(store, "scores");
    // The path through ".." names the same file in other words, so comparing the text of the paths
    // is not enough.
    for (const std::string& path : {store, store + "-wal", folder / "data/../data/store.db"})
        EXPECT_NE(OutputPathProblem(path, store), "") << path;
    // Begins with the store's name but is a different file, so a match on the beginning alone
    // would refuse too much.
    EXPECT_EQ(OutputPathProblem(folder / "data/store.db.replay", store), "");
}

TEST(OutputFile, AWriteIntoAMissingFolderFailsAndLeavesNothing) {
    TempFolder folder;
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(folder / "missing/out", "x", error));
    // The error names the .part file, because that is what the writer opens first.
    EXPECT_NE(error.find("missing/out.part"), std::string::npos) << error;
    // The missing folder must not have been created on the way either.
    EXPECT_TRUE(fsys::is_empty(folder.path()));
}

} // namespace
} // namespace fs
