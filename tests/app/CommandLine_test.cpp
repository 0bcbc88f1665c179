// The command line as a user meets it: the binary run with a set of arguments, its exit
// status and the one line it has to say about them.
#include "app/CommandLine.h"
#include "common/ChildProcess.h"
#include "common/TempFolder.h"
#include "support/TutorialsSeen.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs {
namespace {

// "{tmp}" in a case stands for the test's temporary folder.
std::string InTmp(std::string s, const TempFolder& tmp) {
    // Each pass searches again from the start, so every "{tmp}" is replaced, and 5 is the length
    // of that mark. With a folder /tmp/x, "{tmp}/shot.png" becomes "/tmp/x/shot.png". The loop
    // ends because the folder's path doesn't hold the mark itself.
    for (std::size_t at; (at = s.find("{tmp}")) != std::string::npos;)
        s.replace(at, 5, tmp.path());
    return s;
}

// The lines the program itself writes about its arguments and files (the rest of stderr is
// the game's log).
std::vector<std::string> OwnLines(const std::string& err) {
    std::vector<std::string> out;
    std::istringstream in(err);
    // getline drops the line break, so expected lines are written without one, and a last line
    // that has no break still counts.
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("frying-station: ")) out.push_back(line);
    return out;
}

// One run of the game: its extra arguments, the exit status and its own line on stderr. line is a
// bare pointer, so the text behind it has to outlive the tests.
struct ArgsCase {
    const char* name;
    std::vector<std::string> args;
    int status;
    const char* line; // the one line on stderr, "" for none
};

// GoogleTest finds this function by the argument's type and uses it to print a case. Without it
// the report would show the struct as a dump of bytes.
void PrintTo(const ArgsCase& c, std::ostream* os) {
    *os << c.name;
}

class CommandLineOutcome : public ::testing::TestWithParam<ArgsCase> {};

TEST_P(CommandLineOutcome, ExitStatusAndTheOneLine) {
    const ArgsCase& c = GetParam();
    TempFolder tmp;
    // The data folder lies in the temporary folder, so these runs don't open the player's own
    // store.
    std::vector<std::string> argv = {FS_GAME_BINARY, "--data-dir", tmp / "data"};
    for (const std::string& a : c.args)
        argv.push_back(InTmp(a, tmp));
    const ChildProcess run = ChildProcess::Run(argv, tmp / "out", tmp / "err");
    EXPECT_EQ(run.status, c.status) << run.err.substr(0, 2000);
    // An empty line must become an empty list. A list holding one empty string would never equal
    // what OwnLines returns for a quiet run.
    const std::vector<std::string> expected =
        *c.line ? std::vector<std::string>{InTmp(c.line, tmp)} : std::vector<std::string>{};
    EXPECT_EQ(OwnLines(run.err), expected);
    // These texts come from a build with sanitizers. The undefined behaviour checker can report an
    // error and let the program go on, so the exit status alone might not show it.
    for (const char* report : {"AddressSanitizer", "runtime error:"})
        EXPECT_EQ(run.err.find(report), std::string::npos) << report;
}

// The text stops after the opening quote; the two strings below add the refused number and the
// closing quote.
const char* const kSoakBound =
    "frying-station: --soak needs a whole number of seconds from 1 to 604800, not '";
// The largest signed 64-bit value has to get the same range message as a number just over the
// limit. Both strings are at namespace scope because the cases keep only their c_str() pointers.
const std::string kSoakHuge = std::string(kSoakBound) + "9223372036854775807'";
// A week is 7 * 24 * 3600 = 604800 seconds, so this is the first value past the limit.
const std::string kSoakWeek = std::string(kSoakBound) + "604801'";
const char* const kNoGameStarts =
    "frying-station: --until-game-over with --headless needs --mode, --autoplay, --monkey or "
    "--replay: nothing would start a game";
const char* const kShotNeedsAWindow =
    "frying-station: --screenshot needs a window; it cannot be used with --headless or --soak";

// Status 2 stands for arguments the game refuses, 1 for a stats file it can't write, and 0 for a
// run that went through. In the raw bytes row the argument holds a real escape byte and 0xff,
// while the expected line holds them spelled out as visible text, backslash included, so they
// can't act on the terminal.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineOutcome,
    ::testing::Values(
        ArgsCase{"SoakHuge", {"--soak", "9223372036854775807"}, 2, kSoakHuge.c_str()},
        ArgsCase{"RawBytesInAValueAreEscaped",
                 {"--lang", "\x1b[2J\xff"},
                 2,
                 "frying-station: --lang: unknown language '\\x1b[2J\\xff'"},
        ArgsCase{"SoakPastAWeek", {"--soak", "604801"}, 2, kSoakWeek.c_str()},
        ArgsCase{"UntilGameOverHeadlessWithNothingToPlay",
                 {"--headless", "--until-game-over", "--frames", "600"},
                 2,
                 kNoGameStarts},
        ArgsCase{"UntilGameOverHeadlessWithAMode",
                 {"--headless", "--mode", "classic", "--until-game-over", "--frames", "30"},
                 0,
                 ""},
        ArgsCase{"UntilGameOverHeadlessWithThePlayer",
                 {"--headless", "--autoplay", "--until-game-over", "--frames", "30"},
                 0,
                 ""},
        ArgsCase{"ScreenshotHeadless",
                 {"--headless", "--frames", "1", "--screenshot", "{tmp}/shot.png"},
                 2,
                 kShotNeedsAWindow},
        ArgsCase{"ScreenshotSoak",
                 {"--soak", "1", "--screenshot", "{tmp}/shot.png"},
                 2,
                 kShotNeedsAWindow},
        ArgsCase{
            "LocaleWithCharset", {"--headless", "--frames", "1", "--locale", "de_DE.UTF-8"}, 0, ""},
        ArgsCase{
            "LocaleWithModifier", {"--headless", "--frames", "1", "--locale", "de_DE@euro"}, 0, ""},
        ArgsCase{"LocaleUnknown",
                 {"--headless", "--frames", "1", "--locale", "xx_QQ.UTF-8"},
                 2,
                 "frying-station: --locale: unknown locale 'xx_QQ.UTF-8'"},
        ArgsCase{"AssetsWithoutLanguageFiles",
                 {"--headless", "--frames", "1", "--assets", "{tmp}"},
                 2,
                 "frying-station: --assets {tmp} holds no language files (Languages/values)"},
        ArgsCase{"StatsHeadlessUnwritable",
                 {"--headless", "--frames", "1", "--stats", "{tmp}/no-such-folder/stats.json"},
                 1,
                 "frying-station: cannot write {tmp}/no-such-folder/stats.json"}),
    [](const auto& row) { return std::string(row.param.name); });

// Finds "name": followed by one space and a plain decimal number. A missing field gives -1, which
// fails each check made below. The name goes into the pattern as it is, so it must hold no regex
// signs.
double JsonNumber(const std::string& json, const std::string& name) {
    std::smatch m;
    const std::regex re("\"" + name + "\": (-?[0-9.]+)");
    return std::regex_search(json, m, re) ? std::stod(m[1]) : -1;
}

TEST(CommandLineStats, AHeadlessRunWritesItsTicksTimeRateAndMemory) {
    TempFolder tmp;
    const ChildProcess run =
        ChildProcess::Run({FS_GAME_BINARY, "--headless", "--mode", "classic", "--frames", "120",
                           "--stats", tmp / "stats.json", "--data-dir", tmp / "data"},
                          tmp / "out", tmp / "err");
    ASSERT_EQ(run.status, 0) << run.err.substr(0, 2000);
    const std::string json = ReadWholeFile(tmp / "stats.json");
    EXPECT_EQ(JsonNumber(json, "ticks"), 120) << json;
    const double wall = JsonNumber(json, "wall_s");
    EXPECT_GT(wall, 0) << json;
    // The wall time is written to the millisecond, which a fast build's run is not far above.
    const double rate = JsonNumber(json, "ticks_per_second");
    // A wall time rounded to the millisecond may be off by 0.0005 s either way. For 0.010 s the
    // true time lies between 0.0095 and 0.0105, so the rate lies between about 11429 and 12632,
    // and the 5 percent of slack widens that to about 10857 and 13263.
    EXPECT_GE(rate, 120 / (wall + 0.0005) * 0.95) << json;
    // The check that wall is above 0 doesn't stop the test, so a wall of 0 or -1 can get here. The
    // upper limit would then divide by a negative number.
    if (wall > 0.0005) {
        EXPECT_LE(rate, 120 / (wall - 0.0005) * 1.05) << json;
    }
    EXPECT_GT(JsonNumber(json, "peak_rss_kib"), 1000) << json;
}

// The play-by-play of every food (where it landed, what a drop hit) is for the log file: the
// terminal of a normal run keeps to the lines a person wants to read.
TEST(CommandLineLog, ThePlayByPlayGoesToTheLogFileOnly) {
    TempFolder tmp;
    std::vector<std::string> argv = {
        FS_GAME_BINARY,   "--headless", "--autoplay", "--mode", "classic",
        "--frames",       "3600",       "--seed",     "1",      "--log",
        tmp / "game.log", "--data-dir", tmp / "data"};
    // This has to come before the run and name the same folder as --data-dir, since the game reads
    // its store from there.
    testing::MarkTutorialsSeenIn(tmp / "data");
    const ChildProcess run = ChildProcess::Run(argv, tmp / "out", tmp / "err");
    ASSERT_EQ(run.status, 0) << run.err.substr(0, 2000);
    const std::string file = ReadWholeFile(tmp / "game.log");
    // Finding each text in the file comes first for a reason: it proves the run produced such
    // lines, without which their absence from both streams would mean nothing.
    for (const char* line : {"State plate", "collider="}) {
        EXPECT_NE(file.find(line), std::string::npos) << line;
        EXPECT_EQ(run.err.find(line), std::string::npos) << line;
        EXPECT_EQ(run.out.find(line), std::string::npos) << line;
    }
    EXPECT_NE(run.err.find("Seed: 1"), std::string::npos) << "the log's other lines stay";
}

// A run without --seed takes one from the clock and names it; that seed repeats the run.
TEST(CommandLineSeed, TheLoggedSeedRepeatsARunMadeWithoutOne) {
    TempFolder tmp;
    // Runs the game and returns its log. Each name gets its own log and data folder, so a later
    // run doesn't start from what an earlier one saved.
    auto run = [&](const std::string& name, std::vector<std::string> extra) {
        std::vector<std::string> argv = {FS_GAME_BINARY, "--headless", "--autoplay",
                                         "--mode",       "classic",    "--frames",
                                         "1800",         "--log",      tmp / (name + ".log")};
        argv.insert(argv.end(), extra.begin(), extra.end());
        argv.insert(argv.end(), {"--data-dir", tmp / (name + "-data")});
        testing::MarkTutorialsSeenIn(tmp / (name + "-data"));
        const ChildProcess c = ChildProcess::Run(argv, tmp / (name + ".out"), tmp / "err");
        // An ASSERT can't be used here, because it returns without a value and this lambda returns
        // a string.
        EXPECT_EQ(c.status, 0) << name << ": " << c.err.substr(0, 2000);
        return ReadWholeFile(tmp / (name + ".log"));
    };
    const std::string first = run("first", {});
    // The matches point into first, so first must stay alive and unchanged while m is used.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(first, m,
                                  std::regex("Seed: ([0-9]+) \\(--seed ([0-9]+) "
                                             "repeats this run\\)\n")))
        << first.substr(0, 2000);
    EXPECT_EQ(m[1], m[2]);
    // The logs are compared whole, seed line included. The two runs use different file and folder
    // names, so a path or a clock time written to the log would break this test.
    EXPECT_EQ(run("again", {"--seed", m[1]}), first);
    // The comparison can fail: another seed gives another game.
    const std::string other = std::to_string(std::stoull(m[1]) + 1);
    // Adding one to the largest seed wraps round to 0, which --seed also accepts and which is
    // still a different seed.
    EXPECT_NE(run("other", {"--seed", other}), first);
}

} // namespace
} // namespace fs
