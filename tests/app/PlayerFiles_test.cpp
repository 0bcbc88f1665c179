// The game run on files the player names: what it refuses before it starts (a name too
// long for a file among them), what a failed write costs, and that a replay from anywhere
// is read with bounds.
#include "app/ReplayFile.h"
#include "engine/SqliteStore.h"

#include "common/ChildProcess.h"
#include "common/FailingReads.h"
#include "common/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include <sys/stat.h>

namespace fs {
namespace {

namespace fsys = std::filesystem;

// Counts line ends, not lines: text that stops without a final newline gives one less, so a
// refusal passes the oneLine check only when its single line is terminated.
int Lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// A replay of a short run of this very game, with one line put in after its screen line.
std::string RecordedReplayWith(const TempFolder& folder, const std::string& extraLine) {
    // The name is fixed, so a second call in the same folder overwrites the first replay. The
    // failing-reads test passes "short.replay" by name too; the two must stay alike.
    const std::string path = folder / "short.replay";
    // Recording gets a data folder of its own, rec-data, so it leaves nothing under data, where
    // the run being tested keeps its store.
    ChildProcess::Run({FS_GAME_BINARY, "--headless", "--frames", "3", "--seed", "1", "--data-dir",
                       folder / "rec-data", "--record", path},
                      folder / "rec.out", folder / "rec.err");
    std::string text = ReadWholeFile(path);
    const std::size_t screen = text.find("screen ");
    if (screen == std::string::npos) return text;
    // The new text goes right behind the newline that ends the screen line, so extraLine has to
    // bring its own newline. An empty one leaves the replay as recorded.
    text.insert(text.find('\n', screen) + 1, extraLine);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    return path;
}

struct RunCase {
    const char* name;
    // Makes what the run needs in folder; gives the options after --headless --frames 5.
    std::function<std::vector<std::string>(const TempFolder& folder)> arrange;
    // In this table 2 goes with a refusal of the arguments or the replay, 1 with an output that
    // could not be written.
    int status;
    const char* says; // in stderr
    bool oneLine;     // stderr is that line alone
};

// The test passes --data-dir as folder/data, so data/store.db, with its -journal and -wal names,
// is the store these rows aim at.
const RunCase kRunCases[] = {
    {"RecordOntoANamedPipe",
     [](const TempFolder& t) {
         // Nobody reads this pipe, and opening one for writing normally waits for a reader, so the
         // refusal has to come before any such open.
         mkfifo((t / "pipe").c_str(), 0644);
         return std::vector<std::string>{"--record", t / "pipe"};
     },
     2, "is a named pipe", true},
    {"RecordOntoALink",
     [](const TempFolder& t) {
         // The text matters: the test body looks for a file called victim after the run and
         // expects exactly "kept" in it.
         std::ofstream(t / "victim") << "kept";
         fsys::create_symlink(t / "victim", t / "link");
         return std::vector<std::string>{"--record", t / "link"};
     },
     2, "is a symbolic link", true},
    {"RecordOntoTheStore",
     [](const TempFolder& t) {
         return std::vector<std::string>{"--record", t / "data/store.db"};
     },
     2, "is the game's store", true},
    {"LogIntoAHardLinkToTheStore",
     [](const TempFolder& t) {
         // A hard link needs an existing file, so the store is made first. Afterwards notes.txt is
         // the same file under a path that has nothing in common with the store's, so comparing
         // names would not find it out.
         SqliteStore::Open(t / "data/store.db")->SetInt("k", 1);
         fsys::create_hard_link(t / "data/store.db", t / "notes.txt");
         return std::vector<std::string>{"--log", t / "notes.txt"};
     },
     2, "is the game's store", true},
    {"RecordOverAHardLinkToTheJournal",
     [](const TempFolder& t) {
         std::ofstream(t / "victim") << "kept";
         fsys::create_directories(t / "data");
         fsys::create_hard_link(t / "victim", t / "data/store.db-journal");
         return std::vector<std::string>{"--record", t / "victim"};
     },
     2, "is the game's store", true},
    {"ReplayWithStatsOntoTheStore",
     [](const TempFolder& t) {
         return std::vector<std::string>{"--replay", RecordedReplayWith(t, ""), "--stats",
                                         t / "data/store.db"};
     },
     2, "is the game's store", true},
    {"ReplayWithTraceOntoTheStoresWal",
     [](const TempFolder& t) {
         return std::vector<std::string>{"--replay", RecordedReplayWith(t, ""), "--store-trace",
                                         t / "data/store.db-wal"};
     },
     2, "is the game's store", true},
    {"RecordUnderANameTooLongForAFile",
     [](const TempFolder& t) {
         return std::vector<std::string>{"--record", t / std::string(10000, 'r')};
     },
     2, "is too long for a file", true},
    {"StatsUnderANameTooLongForAFile",
     [](const TempFolder& t) {
         // 252 bytes still fit the 255 that Linux file systems usually allow for a name; with a
         // suffix such as .part they come to 257 and no longer do.
         return std::vector<std::string>{"--stats", t / (std::string(252, 's'))};
     },
     2, "is too long for a file", true},
    {"UiMapOverTheStore",
     [](const TempFolder& t) {
         return std::vector<std::string>{"--ui-map", t / "data/store.db"};
     },
     2, "is the game's store", true},
    {"UiMapThatCannotBeWritten",
     [](const TempFolder& t) {
         // A folder cannot be opened for writing even by root, so this row fails the same way
         // whichever user runs the tests.
         fsys::create_directory(t / "map.new"); // where each look is written first
         return std::vector<std::string>{"--ui-map", t / "map"};
     },
     1, "Cannot write the screen map", false},
    {"LogIntoAFolder",
     [](const TempFolder& t) {
         fsys::create_directory(t / "logs");
         return std::vector<std::string>{"--log", t / "logs"};
     },
     2, "is a folder", true},
    {"RecordIntoAMissingFolder",
     [](const TempFolder& t) {
         return std::vector<std::string>{"--record", t / "missing/run.replay"};
     },
     1, "Cannot write the replay", false},
    {"ReplayWithAModeTheGameHasNot",
     [](const TempFolder& t) {
         // The value is written in hex: 7a is 'z', so 7a7a7a comes back as the 'zzz' of the
         // expected message.
         return std::vector<std::string>{"--replay", RecordedReplayWith(t, "option mode 7a7a7a\n")};
     },
     2, "--mode must be classic, relaxed or adventure, not 'zzz'", true},
    {"ReplayWithAnOptionTheGameHasNot",
     [](const TempFolder& t) {
         // The option's name holds a raw escape byte that would clear a terminal if printed. The
         // expected message has it spelled out as the four characters \x1b.
         return std::vector<std::string>{"--replay", RecordedReplayWith(t, "option \x1b[2J 00\n")};
     },
     2, "unknown option '\\x1b[2J'", true},
    {"ReplayOfZeros",
     [](const TempFolder&) {
         // This device never reaches an end of file, so reading it whole would never finish; the
         // same goes for /dev/urandom below.
         return std::vector<std::string>{"--replay", "/dev/zero"};
     },
     2, "not a regular file", true},
    {"ReplayOfNoise",
     [](const TempFolder&) {
         return std::vector<std::string>{"--replay", "/dev/urandom"};
     },
     2, "not a regular file", true},
    {"ReplayOfANamedPipeNobodyWrites",
     [](const TempFolder& t) {
         mkfifo((t / "pipe").c_str(), 0644);
         return std::vector<std::string>{"--replay", t / "pipe"};
     },
     2, "not a regular file", true},
    {"ReplayOfAFileThatCannotBeRead",
     [](const TempFolder&) {
         // It passes for a regular file, but its first read is at address 0, which is not mapped,
         // so the failure comes from reading and not from the kind of file.
         return std::vector<std::string>{"--replay", "/proc/self/mem"};
     },
     2, "cannot read replay /proc/self/mem (Input/output error)", true},
    {"ReplayOfAFileOfNoise",
     [](const TempFolder& t) {
         std::string noise;
         // Repeatable noise: 7919 is odd, so each run of 256 bytes holds every byte value once,
         // starting 13, 252. The largest product, about 792 million, stays within an int.
         for (int i = 0; i < 100000; ++i)
             noise += static_cast<char>((i * 7919 + 13) % 256);
         std::ofstream(t / "noise", std::ios::binary) << noise;
         return std::vector<std::string>{"--replay", t / "noise"};
     },
     2, "not a Frying Station replay", true},
    {"ReplayOfAGigabyteOfNothing",
     [](const TempFolder& t) {
         std::ofstream(t / "sparse").close();
         // Growing the file leaves a hole that reads as zeros, so the gigabyte takes next to no
         // disk where sparse files are supported.
         fsys::resize_file(t / "sparse", 1LL << 30);
         return std::vector<std::string>{"--replay", t / "sparse"};
     },
     2, "not a Frying Station replay", true},
    {"ReplayWithoutEnd",
     [](const TempFolder& t) {
         const std::string path = RecordedReplayWith(t, "");
         std::string text = ReadWholeFile(path);
         // Replaces everything from the last "end " on. 2000000000 still fits a signed 32-bit
         // integer, so the row is about the length and not about a number that overflows.
         text = text.substr(0, text.rfind("end ")) + "end 2000000000\n";
         std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
         return std::vector<std::string>{"--replay", path};
     },
     2, "longer than", true},
};

class PlayerFiles : public ::testing::TestWithParam<RunCase> {
protected:
    // A new fixture is built for each row, so every case starts in an empty folder.
    TempFolder folder_;
};

TEST_P(PlayerFiles, AreRefusedOrFailWithOneClearLine) {
    std::vector<std::string> argv = {FS_GAME_BINARY, "--headless",    "--frames", "5",
                                     "--data-dir",   folder_ / "data"};
    for (std::string& arg : GetParam().arrange(folder_))
        argv.push_back(std::move(arg));
    // Taken after arrange, so the time spent recording a replay does not count towards the 20
    // seconds.
    const auto start = std::chrono::steady_clock::now();
    const ChildProcess game = ChildProcess::Run(argv, folder_ / "out", folder_ / "err");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20)) << "bounded";
    EXPECT_EQ(game.status, GetParam().status) << game.err;
    EXPECT_NE(game.err.find(GetParam().says), std::string::npos) << game.err;
    if (GetParam().oneLine) {
        EXPECT_EQ(Lines(game.err), 1) << game.err;
    }
    // Holds for every row, whatever its status: no half-written file may remain anywhere in the
    // folder, the data folder included.
    for (const auto& entry : fsys::recursive_directory_iterator(folder_.path()))
        EXPECT_NE(entry.path().extension(), ".part") << entry.path() << " left behind";
    if (fsys::exists(folder_ / "victim")) {
        EXPECT_EQ(ReadWholeFile(folder_ / "victim"), "kept");
    }
}

INSTANTIATE_TEST_SUITE_P(, PlayerFiles, ::testing::ValuesIn(kRunCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(PlayerFilesReplay, ADiskErrorWhileReadingIsOneLineAndStatusTwo) {
    TempFolder folder;
    const std::string replay = RecordedReplayWith(folder, "");
    for (const char* reads : {"1", "1-"}) {
        SCOPED_TRACE(reads);
        const ChildProcess game = RunWithFailingReads(
            {FS_GAME_BINARY, "--headless", "--data-dir", folder / "data", "--replay", replay},
            "short.replay", reads, folder / "out", folder / "err");
        EXPECT_EQ(game.status, 2) << game.err;
        // Compared whole, unlike the table's search for a part, so any further output on stderr
        // fails it.
        EXPECT_EQ(game.err,
                  "frying-station: cannot read replay " + replay + " (Input/output error)\n");
    }
}

TEST(PlayerFilesSignal, AHeadlessRunStoppedBySigtermKeepsItsReplay) {
    TempFolder folder;
    const std::string replay = folder / "run.replay";
    const std::string trace = folder / "trace";
    // Far more frames than could be played here, so the run is meant to end by the signal and not
    // by its own bound.
    const ChildProcess game = ChildProcess::Run(
        {FS_GAME_BINARY, "--headless", "--autoplay", "--mode", "classic", "--frames", "100000000",
         "--seed", "2", "--data-dir", folder / "data", "--store-trace", trace, "--record", replay},
        folder / "out", folder / "err", [&](int pid) {
            // Once the game is under way (its store is open), for a moment more.
            for (int i = 0; i < 200 && !fsys::exists(trace); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            // Gives the game time to play some ticks, which the check on ticks below needs. If the
            // trace never appears, the loop above gives up after 200 waits of 50 ms, 10 seconds,
            // and the signal is sent all the same.
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            kill(pid, SIGTERM);
        });
    // SIGTERM left to its default would kill the process; status 0 asks for an orderly exit.
    EXPECT_EQ(game.status, 0) << game.err;
    auto parsed = ParseReplay(ReadWholeFile(replay));
    ASSERT_TRUE(std::holds_alternative<ReplayFile>(parsed));
    EXPECT_GT(std::get<ReplayFile>(parsed).ticks, 0);
    EXPECT_FALSE(fsys::exists(replay + ".part"));
}

} // namespace
} // namespace fs
