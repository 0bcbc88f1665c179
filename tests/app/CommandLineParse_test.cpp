// The command line as the player types it: each option in both spellings ("--frames 10"
// and "--frames=10"), what it sets, and every way of getting it wrong, which is one line
// naming the option and exit status 2 from the game itself.
#include "app/CommandLine.h"

#include "common/ChildProcess.h"
#include "common/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace fs {
namespace {

using Args = std::vector<std::string>;

// One row of the accepted command lines. args holds the words after the program name, as
// ParseCommandLine gets them here without the binary in front, and check looks at the Options that
// come back. A field check doesn't mention is not tested by that row.
struct ParsedCase {
    const char* name;
    Args args;
    std::function<void(const Options&)> check;
};

class CommandLineParsed : public ::testing::TestWithParam<ParsedCase> {};

TEST_P(CommandLineParsed, SetsWhatTheOptionSays) {
    auto parsed = ParseCommandLine(GetParam().args);
    // The message after the assertion is evaluated only when the assertion fails. On a good parse
    // std::get<CommandLineError> would throw, so it must stay in the streamed part. The assertion
    // also ends the test before std::get<Options> below can throw.
    ASSERT_TRUE(std::holds_alternative<Options>(parsed))
        << std::get<CommandLineError>(parsed).message;
    GetParam().check(std::get<Options>(parsed));
}

// The last argument turns each row's name into the end of the test name, as in
// Options/CommandLineParsed.SetsWhatTheOptionSays/FramesZero. GoogleTest wants these names unique
// within the suite and made of letters, digits and underscores, so a new row can't have spaces or
// dashes in its name.
INSTANTIATE_TEST_SUITE_P(
    Options, CommandLineParsed,
    ::testing::Values(
        ParsedCase{"NothingGivenIsAWindowedRunWithSeedOne",
                   {},
                   [](const Options& o) {
                       EXPECT_FALSE(o.headless);
                       // frames is an optional because 0 is a valid request: no option leaves it
                       // empty, while --frames=0 in a row below must give a held 0.
                       EXPECT_FALSE(o.frames.has_value());
                       EXPECT_EQ(o.seed, 1u);
                       // seed reads 1 both by default and after --seed 1, so seedGiven is what
                       // tells the two apart.
                       EXPECT_FALSE(o.seedGiven);
                   }},
        ParsedCase{"FramesAsTwoWords",
                   {"--frames", "10"},
                   [](const Options& o) { EXPECT_EQ(o.frames, 10); }},
        ParsedCase{"FramesWithAnEqualsSign",
                   {"--frames=10"},
                   [](const Options& o) { EXPECT_EQ(o.frames, 10); }},
        ParsedCase{"FramesZero", {"--frames=0"}, [](const Options& o) { EXPECT_EQ(o.frames, 0); }},
        ParsedCase{"FastForward",
                   {"--fast-forward", "900"},
                   [](const Options& o) { EXPECT_EQ(o.fastForward, 900); }},
        ParsedCase{"SeedIsRemembered",
                   {"--seed=18446744073709551615"},
                   [](const Options& o) {
                       // The largest unsigned 64-bit value, 2^64 - 1, must survive without a sign
                       // change or rounding. One more, ending in 616, is in the refused table.
                       EXPECT_EQ(o.seed, 18446744073709551615ULL);
                       EXPECT_TRUE(o.seedGiven);
                   }},
        ParsedCase{"ModeAndLanguage",
                   {"--mode", "relaxed", "--lang=German"},
                   [](const Options& o) {
                       EXPECT_EQ(o.mode, "relaxed");
                       EXPECT_EQ(o.lang, "German");
                   }},
        // An equals sign inside a value belongs to the value.
        ParsedCase{"ValueWithAnEqualsSign",
                   {"--log=a=b.txt"},
                   [](const Options& o) { EXPECT_EQ(o.logFile, "a=b.txt"); }},
        ParsedCase{"SoakIsHeadless",
                   {"--soak", "60"},
                   [](const Options& o) {
                       EXPECT_EQ(o.soakSeconds, 60);
                       // No --headless is among the arguments: --soak turns it on by itself.
                       EXPECT_TRUE(o.headless);
                   }},
        ParsedCase{"WindowedAlone",
                   {"--windowed"},
                   [](const Options& o) {
                       // The windowed flag is fine alone; the refused table has the clash with
                       // --fullscreen.
                       EXPECT_TRUE(o.windowed);
                       EXPECT_FALSE(o.fullscreen);
                   }},
        ParsedCase{"FlagsTogether",
                   {"--headless", "--autoplay", "--monkey", "--until-game-over"},
                   [](const Options& o) {
                       EXPECT_TRUE(o.headless);
                       EXPECT_TRUE(o.autoplay);
                       EXPECT_TRUE(o.monkey);
                       EXPECT_TRUE(o.untilGameOver);
                   }}),
    [](const auto& row) { return std::string(row.param.name); });

// One row of the refused command lines. message is the whole expected text without the
// "frying-station: " prefix, which the parser doesn't add; the game puts it in front when it
// prints the line.
struct RefusedCase {
    const char* name;
    Args args;
    const char* message;
};

class CommandLineRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(CommandLineRefused, NamesTheOptionInOneLine) {
    auto parsed = ParseCommandLine(GetParam().args);
    ASSERT_TRUE(std::holds_alternative<CommandLineError>(parsed));
    // The reference points into parsed, which lives to the end of the test, so no copy is needed.
    const std::string& message = std::get<CommandLineError>(parsed).message;
    EXPECT_EQ(message, GetParam().message);
    // The text already equals the row's message by now, so this check guards the table too: a row
    // whose expected message held a line break would pass the comparison and fail here.
    EXPECT_EQ(message.find('\n'), std::string::npos);
}

// Several rows sit just past a limit: 0 for a soak that starts at 1, 100001 for sprites that end
// at 100000, and a seed one above the largest 64-bit value. A missing value and an empty one are
// different errors: "--frames" alone needs a value, while "--frames=" has one, '', that is not a
// number.
INSTANTIATE_TEST_SUITE_P(
    BadInput, CommandLineRefused,
    ::testing::Values(
        RefusedCase{"UnknownOption", {"--fly"}, "unknown option '--fly' (see --help)"},
        RefusedCase{"UnknownOptionKeepsItsValue",
                    {"--fly=high"},
                    "unknown option '--fly=high' (see --help)"},
        RefusedCase{"NotAnOptionAtAll", {"classic"}, "unknown option 'classic' (see --help)"},
        RefusedCase{"MissingValue", {"--frames"}, "--frames needs a value N"},
        RefusedCase{
            "NegativeFrames", {"--frames=-1"}, "--frames needs a whole number >= 0, not '-1'"},
        RefusedCase{"FramesWithTrailingText",
                    {"--frames", "10x"},
                    "--frames needs a whole number >= 0, not '10x'"},
        RefusedCase{"EmptyFrames", {"--frames="}, "--frames needs a whole number >= 0, not ''"},
        RefusedCase{"NegativeFastForward",
                    {"--fast-forward=-5"},
                    "--fast-forward needs a whole number >= 0, not '-5'"},
        RefusedCase{"SeedTooBig",
                    {"--seed=18446744073709551616"},
                    "--seed needs a whole number >= 0, not '18446744073709551616'"},
        RefusedCase{"UnknownMode",
                    {"--mode", "hard"},
                    "--mode must be classic, relaxed or adventure, not 'hard'"},
        RefusedCase{"UnknownLanguage", {"--lang=Klingon"}, "--lang: unknown language 'Klingon'"},
        RefusedCase{"ZeroSoak",
                    {"--soak=0"},
                    "--soak needs a whole number of seconds from 1 to 604800, not '0'"},
        RefusedCase{"EmptyFileName", {"--log="}, "--log must not be empty"},
        RefusedCase{"AFlagWithAValue", {"--headless=yes"}, "--headless takes no value"},
        // Which of two was meant is a guess the game does not make.
        RefusedCase{"WindowedAndFullscreen",
                    {"--fullscreen", "--windowed"},
                    "--windowed and --fullscreen cannot both be given"},
        RefusedCase{"AValueGivenTwice",
                    {"--frames=5", "--frames", "7"},
                    "--frames is given more than once"},
        RefusedCase{"AFlagGivenTwice",
                    {"--headless", "--mode", "classic", "--headless"},
                    "--headless is given more than once"},
        RefusedCase{"TooManySprites",
                    {"--bench-sprites", "100001"},
                    "--bench-sprites needs a whole number from 1 to 100000, not '100001'"}),
    [](const auto& row) { return std::string(row.param.name); });

// The game itself: the message on stderr as one line after its name, nothing on stdout,
// exit status 2 (and no window or game started).
TEST(CommandLineInTheGame, ABadValueIsExitStatusTwoAndOneLine) {
    TempFolder tmp;
    // Three kinds of mistake: a value that is no number, an unknown word with a good flag after
    // it, and an option given twice.
    for (const Args& bad : {Args{"--frames=ten"}, Args{"--mode", "hard", "--headless"},
                            Args{"--seed", "1", "--seed", "2"}}) {
        Args argv{FS_GAME_BINARY};
        argv.insert(argv.end(), bad.begin(), bad.end());
        const ChildProcess game = ChildProcess::Run(argv, tmp / "out", tmp / "err");
        // A failure below names the first word of the arguments it came from. The trace ends with
        // the loop body, so each pass shows just its own.
        SCOPED_TRACE(bad.front());
        EXPECT_EQ(game.status, 2);
        EXPECT_EQ(game.out, "");
        // The same arguments go through the parser inside the test to get the expected text. The
        // wording itself is pinned by the table above; this loop checks what the game makes of it.
        const auto parsed = ParseCommandLine(bad);
        ASSERT_TRUE(std::holds_alternative<CommandLineError>(parsed));
        // Comparing the whole of stderr means that a log line before or after the message fails
        // the test as well.
        EXPECT_EQ(game.err, "frying-station: " + std::get<CommandLineError>(parsed).message + "\n");
    }
}

} // namespace
} // namespace fs
