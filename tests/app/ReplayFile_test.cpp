/*
 * Checks the replay text format from both sides: a filled-in replay must survive writing and
 * parsing, and damaged or oversized text must give an error that names the trouble. Sample()
 * supplies the good replay, and its written text is also cut at chosen places to make some of the
 * bad rows. ParseReplay returns either a ReplayFile or a ReplayError, so the tests check which one
 * is held before reading it. A stream without end then shows that parsing stops by itself.
 */
#include "app/ReplayFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <istream>
#include <streambuf>
#include <string>

namespace fs {
namespace {

ReplayFile Sample() {
    ReplayFile r;
    r.gameVersion = "0.1.0";
    r.seed = 42;
    r.screen = {1280, 720, 96};
    r.options = {{"mode", "adventure"}, {"lang", "German"}};
    // The text holds an equals sign, quotes, a line end and a non-ASCII letter, each of which
    // could upset a format made of lines and words.
    r.values = {{"BurntT", 1}, {"ZestraScores.ClassicName0", std::string("Ana = \"x\"\nß")}};
    InputFrame a;
    a.mousePosition = {640, 360};
    a.pointer.push_back({PointerEvent::Kind::Down, -1, {640, 360}, PointerSource::Mouse});
    InputFrame b;
    b.pointer.push_back({PointerEvent::Kind::Move, 3, {10.5f, 20.25f}, PointerSource::Touch});
    b.pointer.push_back({PointerEvent::Kind::Up, 3, {11, 21}, PointerSource::Touch});
    b.backKey = true;
    b.focusLost = true;
    // The lone space is an entry of its own; a reader that trims or splits on blanks would lose
    // it.
    b.textInput = {"日本", " "};
    b.backspaces = 2;
    b.composition = "にほ";
    b.submit = true;
    b.wheel = -1.5f;
    // Frames carry their tick, so ticks without input need no entry. The run's length, 600, is
    // stored separately and lies well past the last event.
    r.frames = {{30, a}, {31, b}};
    r.ticks = 600;
    return r;
}

TEST(ReplayFileTest, WritesAndReadsBackEverything) {
    const ReplayFile r = Sample();
    auto parsed = ParseReplay(r.Write());
    ASSERT_TRUE(std::holds_alternative<ReplayFile>(parsed))
        << std::get<ReplayError>(parsed).message;
    const ReplayFile& back = std::get<ReplayFile>(parsed);
    // Equal text covers what Write puts out, but a field that Write left out would be missing from
    // both sides unnoticed. The checks on single fields below guard against that.
    EXPECT_EQ(back.Write(), r.Write());
    EXPECT_EQ(back.seed, 42u);
    EXPECT_EQ(back.values, r.values);
    ASSERT_EQ(back.frames.size(), 2u);
    EXPECT_EQ(back.frames[1].input.textInput, (std::vector<std::string>{"日本", " "}));
    EXPECT_EQ(back.frames[1].input.pointer[0].source, PointerSource::Touch);
    EXPECT_TRUE(back.frames[1].input.focusLost);
    EXPECT_FALSE(back.frames[0].input.focusLost);
    EXPECT_FLOAT_EQ(back.frames[1].input.pointer[0].screen.y, 20.25f);
    EXPECT_EQ(back.ticks, 600);
}

struct BadReplay {
    // String literals choose this constructor. A lambda without captures converts to a function
    // pointer and not to a string, so it chooses the other one; a lambda that captures would fit
    // neither.
    BadReplay(const char* n, std::string t, const char* s)
        : name(n), text([t] { return t; }), says(s) {}
    // Made when the row's test runs: every start of the test binary builds every table, and
    // ctest starts it once for each test; a megabyte of input would be built at each start.
    BadReplay(const char* n, std::string (*make)(), const char* s) : name(n), text(make), says(s) {}
    const char* name;
    std::function<std::string()> text;
    const char* says;
};

class BadReplays : public ::testing::TestWithParam<BadReplay> {};

TEST_P(BadReplays, GetOneClearMessage) {
    auto parsed = ParseReplay(GetParam().text());
    ASSERT_TRUE(std::holds_alternative<ReplayError>(parsed));
    EXPECT_NE(std::get<ReplayError>(parsed).message.find(GetParam().says), std::string::npos)
        << std::get<ReplayError>(parsed).message;
}

const std::string kGood = Sample().Write();
const std::string kHead = "frying-station-replay 1\ngame 0.1.0\nseed 1\nscreen 10 10 96\n";

std::string Repeated(const std::string& line, std::size_t n) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i)
        out += line;
    return out;
}

// Rows built to break a limit go just past it where they can: 257 events for a limit of 256.
// CutMidLine drops the five characters before the end line, which takes the last event's line end
// and part of its text. In RawBytesAreEscaped the escape byte and the stray 0xff must come back as
// visible \x1b and \xff, while the valid UTF-8 pair c3 a9 stays as it is.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadReplays,
    ::testing::Values(
        BadReplay{"Empty", "", "not a Frying Station replay"},
        BadReplay{"SomethingElse", "PK\x03\x04 zip", "not a Frying Station replay"},
        BadReplay{"OtherFormat", "frying-station-replay 9\n", "format 9"},
        BadReplay{"CutBeforeEvents", kGood.substr(0, kGood.find("events")),
                  "ends before its events"},
        BadReplay{"CutShort", kGood.substr(0, kGood.find("end ")), "cut short"},
        BadReplay{"CutMidLine", kGood.substr(0, kGood.find("end ") - 5), "line"},
        BadReplay{"EventsOutOfOrder",
                  "frying-station-replay 1\ngame 0.1.0\nseed 1\nscreen 10 10 96\nevents\n"
                  "K 5\nK 4\nend 9\n",
                  "out of order"},
        BadReplay{"BadPointer",
                  "frying-station-replay 1\ngame 0.1.0\nseed 1\nscreen 10 10 96\nevents\n"
                  "P 1 x -1 m 1 1\nend 9\n",
                  "kind"},
        BadReplay{"NotANumber",
                  "frying-station-replay 1\ngame 0.1.0\nseed 1\nscreen 10 10 96\nevents\n"
                  "P 1 d -1 m nan 1\nend 9\n",
                  "position"},
        BadReplay{"HugeScreen", "frying-station-replay 1\ngame 0.1.0\nseed 1\nscreen 99999 10 96\n",
                  "screen"},
        BadReplay{"BadHex",
                  "frying-station-replay 1\ngame 0.1.0\nseed 1\nscreen 10 10 96\nvalue s zz 00\n",
                  "stored key"},
        BadReplay{"EndBeforeLastEvent",
                  "frying-station-replay 1\ngame 0.1.0\nseed 1\nscreen 10 10 96\nevents\n"
                  "K 50\nend 10\n",
                  "end"},
        BadReplay{"EndPastTheLongestRun", kHead + "events\nend 2000000000\n", "longer than"},
        BadReplay{"EventPastTheLongestRun", kHead + "events\nK 1296000\nend 1296001\n",
                  "after tick"},
        BadReplay{"TooManyEventsInATick",
                  kHead + "events\n" + Repeated("P 7 d 1 t 1 1\n", 257) + "end 9\n",
                  "more than 256 events in tick 7"},
        BadReplay{"EndlessLine", [] { return kHead + std::string(70000, 'x'); },
                  "line 5: the line is longer"},
        BadReplay{"EndlessValues", [] { return kHead + Repeated("value i 6b 1\n", 100001); },
                  "more options or stored values"},
        BadReplay{"RawBytesAreEscaped", kHead + "events\nZ 1 \x1b[2J\xff\xc3\xa9\n",
                  "unknown event 'Z 1 \\x1b[2J\\xff\xc3\xa9'"}),
    [](const auto& row) { return std::string(row.param.name); });

// Input with no end, as /dev/zero or /dev/urandom give it: the start once, then the
// same bytes over and over.
class Endless : public std::streambuf {
public:
    Endless(std::string start, std::string pattern)
        : start_(std::move(start)), pattern_(std::move(pattern)) {}
    std::size_t read = 0;

protected:
    // Called when the reader has used up the current block. It never reports the end of input, and
    // the pattern must not be empty, or there would be no character to hand out.
    int_type underflow() override {
        std::string& next = start_.empty() ? pattern_ : start_;
        // The swap empties start_, so the next call turns to the pattern, and keeps the text alive
        // in current_, where the stream's pointers will point.
        if (&next == &start_) std::swap(start_, current_);
        std::string& text = &next == &pattern_ ? pattern_ : current_;
        setg(text.data(), text.data(), text.data() + text.size());
        read += text.size();
        // The conversion keeps a 0xff byte distinct from the end-of-file value.
        return traits_type::to_int_type(text[0]);
    }

private:
    std::string start_, current_, pattern_;
};

TEST(ReplayFileTest, EndlessInputStopsAtABound) {
    const std::string longOption = "option mode " + std::string(60000, 'a') + "\n";
    const std::pair<std::string, std::string> inputs[] = {
        {"", std::string(4096, '\0')}, // no newline ever
        {kHead, longOption},           // good lines for ever
    };
    for (const auto& [start, pattern] : inputs) {
        Endless source(start, pattern);
        std::istream in(&source);
        auto parsed = ParseReplay(in);
        ASSERT_TRUE(std::holds_alternative<ReplayError>(parsed));
        // Blocks are counted whole when handed out, so the last one may overshoot the bound by up
        // to one pattern.
        EXPECT_LE(source.read, static_cast<std::size_t>(ReplayFile::kMaxBytes) + pattern.size());
    }
}

} // namespace
} // namespace fs
