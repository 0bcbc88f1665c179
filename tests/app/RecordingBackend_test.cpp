// The recorder keeps to the replay reader's bounds: a run that would pass one is recorded up
// to the tick before it, with one line, and what is written always plays back.
#include "app/RecordingBackend.h"

#include "common/ChildProcess.h"
#include "common/TempFolder.h"
#include "engine/Log.h"
#include "engine/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace fs {
namespace {

// The player's input as each tick should bring it.
class ScriptedInput : public BackendDecorator {
public:
    explicit ScriptedInput(std::function<void(std::int64_t tick, InputFrame&)> script)
        : BackendDecorator(std::make_unique<HeadlessBackend>()), script_(std::move(script)) {}
    // The script's tick is the number of earlier calls, starting at 0. The wrapped backend is not
    // asked, so a frame gains nothing but what the script adds.
    void CollectInput(InputFrame& frame) override { script_(tick_++, frame); }

private:
    std::function<void(std::int64_t, InputFrame&)> script_;
    std::int64_t tick_ = 0;
};

struct BoundCase {
    const char* name;
    std::function<void(std::int64_t tick, InputFrame&)> script;
    std::int64_t ticksRun;
    std::int64_t recordedTicks; // where recording stopped
    const char* why;
};

void Click(InputFrame& frame) {
    frame.pointer.push_back({PointerEvent::Kind::Down, -1, {100, 200}, PointerSource::Mouse});
}

// The second row's 1118 fits two characters in the file for each typed byte: 1118 ticks of 60,000
// characters make 67,080,000, just below 64 MiB (67,108,864), and one more tick would pass it.
const BoundCase kBounds[] = {
    {"SixHoursOfPlay",
     [](std::int64_t tick, InputFrame& f) {
         // Sparse clicks keep the file small on the way to the tick bound. From the bound on, each
         // tick clicks, so the last frame is not empty when the test looks at it.
         if (tick % 1000 == 0 || tick >= ReplayFile::kMaxTicks) Click(f);
     },
     ReplayFile::kMaxTicks + 500, ReplayFile::kMaxTicks, "ticks"},
    // Long typed texts fill the file long before the ticks run out.
    {"SixtyFourMegabytes",
     [](std::int64_t, InputFrame& f) { f.textInput.push_back(std::string(30000, 'a')); }, 3000,
     1118, "MB"},
    {"AStormInOneTick",
     [](std::int64_t tick, InputFrame& f) {
         Click(f);
         // With the click above, tick 40 gets one event more than the limit. The whole tick is
         // left out, so ticks 0 to 39 remain: 40 recorded.
         if (tick == 40)
             for (int i = 0; i < ReplayFile::kMaxEventsPerTick; ++i)
                 Click(f);
     },
     100, 40, "more input"},
};

class RecorderBounds : public ::testing::TestWithParam<BoundCase> {};

TEST_P(RecorderBounds, StopsAtTheReadersBoundWithOneLineAndTheReplayPlays) {
    TempFolder folder;
    const std::string path = folder / "run.replay";
    ReplayFile header;
    header.gameVersion = "test";
    LogCapture log;
    {
        // The recorder is destroyed at the end of this block, so a line logged by its destructor
        // would count too.
        RecordingBackend recorder(std::make_unique<ScriptedInput>(GetParam().script), header, path);
        InputFrame frame;
        for (std::int64_t t = 0; t < GetParam().ticksRun; ++t) {
            // The scripts only append, so a reused frame would pile up events from tick to tick.
            frame = InputFrame{};
            recorder.CollectInput(frame);
        }
        EXPECT_TRUE(recorder.stopped());
        EXPECT_FALSE(frame.pointer.empty() && frame.textInput.empty()) << "input still flows";
        EXPECT_TRUE(recorder.Save());
    }
    ASSERT_EQ(log.lines().size(), 1u);
    // Searching with position 0 matches only at the start of the line, and the colon keeps 40 from
    // matching 400.
    EXPECT_EQ(log.lines()[0].rfind("Recording stopped at tick " +
                                       std::to_string(GetParam().recordedTicks) + ": ",
                                   0),
              0u)
        << log.lines()[0];
    EXPECT_NE(log.lines()[0].find(GetParam().why), std::string::npos) << log.lines()[0];
    auto parsed = ParseReplay(ReadWholeFile(path));
    ASSERT_TRUE(std::holds_alternative<ReplayFile>(parsed))
        << std::get<ReplayError>(parsed).message;
    EXPECT_EQ(std::get<ReplayFile>(parsed).ticks, GetParam().recordedTicks);
}

INSTANTIATE_TEST_SUITE_P(, RecorderBounds, ::testing::ValuesIn(kBounds),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(RecorderHeader, StoredValuesNoReplayCanHoldRecordNothingAndFailTheSave) {
    TempFolder folder;
    ReplayFile header;
    // In hex this takes 80,000 characters, more than the 70,000-character line refused in
    // ReplayFile_test.cpp.
    header.values.push_back({"ZestraScores.ClassicName0", std::string(40000, 'n')});
    LogCapture log;
    RecordingBackend recorder(std::make_unique<HeadlessBackend>(), header, folder / "run.replay");
    InputFrame frame;
    recorder.CollectInput(frame);
    EXPECT_FALSE(recorder.Save());
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(folder / "run.replay"));
}

} // namespace
} // namespace fs
