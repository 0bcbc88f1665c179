/*
 * Records the input of each tick while passing it on to the game, and keeps the recording within
 * the limits of ReplayFile. The constructor measures the header, CollectInput measures each tick
 * before taking it in, and the first one that does not fit ends the recording through Stop. Save
 * writes what was gathered up to then, once, either when called or from the destructor.
 */
#include "app/RecordingBackend.h"

#include "app/OutputFile.h"
#include "engine/Log.h"

#include <algorithm>

namespace fs {

namespace {
// Room kept for the last line, whatever the tick count in it.
constexpr std::int64_t kEndLineRoom = 32;

int Lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Length without the line break: "ab\ncdef\n" gives 4. Text after the last line break is not
// measured.
std::size_t LongestLine(const std::string& text) {
    std::size_t longest = 0;
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
         start = end + 1)
        longest = std::max(longest, end - start);
    return longest;
}
} // namespace

RecordingBackend::RecordingBackend(std::unique_ptr<Backend> inner, ReplayFile header,
                                   std::string path)
    : BackendDecorator(std::move(inner)), replay_(std::move(header)), path_(std::move(path)) {
    const std::string head = replay_.HeaderLines();
    // The room for the end line is counted from the start, so adding that line at the end cannot
    // push the file over the limit.
    bytes_ = static_cast<std::int64_t>(head.size()) + kEndLineRoom;
    if (replay_.values.size() > ReplayFile::kMaxValues ||
        LongestLine(head) >= ReplayFile::kMaxLineBytes || bytes_ > ReplayFile::kMaxBytes) {
        // No tick of it could be played back: nothing is written, and the run fails at the end.
        stopped_ = unrecordable_ = true;
        Log::Write("Cannot record this run: the stored values it starts from are more than a "
                   "replay can hold");
    }
}

RecordingBackend::~RecordingBackend() {
    if (!saved_) Save();
}

void RecordingBackend::CollectInput(InputFrame& frame) {
    // Comes before the stop check, so the game still gets its input after recording has ended.
    BackendDecorator::CollectInput(frame);
    if (stopped_) return;
    // The limits are tested before anything is changed. A refused tick leaves frames, bytes_ and
    // ticks as they were, so the replay ends cleanly before it.
    if (replay_.ticks >= ReplayFile::kMaxTicks) {
        Stop("the run is longer than a replay can hold (" + std::to_string(ReplayFile::kMaxTicks) +
             " ticks)");
        return;
    }
    if (HasInput(frame)) {
        RecordedFrame recorded{replay_.ticks, frame};
        // Formatted here just to be measured, as the limits apply to the written text and not to
        // the frame in memory.
        const std::string lines = ReplayFile::FrameLines(recorded);
        const auto size = static_cast<std::int64_t>(lines.size());
        if (Lines(lines) > ReplayFile::kMaxEventsPerTick ||
            LongestLine(lines) >= ReplayFile::kMaxLineBytes) {
            Stop("tick " + std::to_string(replay_.ticks) +
                 " has more input than a replay can hold");
            return;
        }
        if (bytes_ + size > ReplayFile::kMaxBytes) {
            Stop("the replay would be larger than " + std::to_string(ReplayFile::kMaxBytes >> 20) +
                 " MB");
            return;
        }
        bytes_ += size;
        replay_.frames.push_back(std::move(recorded));
    }
    // Reached by ticks with no input as well; they take no bytes but count towards the length.
    ++replay_.ticks;
}

// The tick named is the one refused: at 500, ticks 0 to 499 are in the replay.
void RecordingBackend::Stop(const std::string& why) {
    stopped_ = true;
    Log::Write("Recording stopped at tick " + std::to_string(replay_.ticks) + ": " + why +
               "; the game goes on, and the replay ends there");
}

bool RecordingBackend::Save() {
    if (saved_) return savedOk_;
    saved_ = true;
    // A recording that stopped later on is still written; only one whose header did not fit is
    // given up, and savedOk_ stays false for later calls.
    if (unrecordable_) return false;
    std::string error;
    savedOk_ = WriteFileAtomically(path_, replay_.Write(), error);
    if (!savedOk_) Log::Write("Cannot write the replay: " + error);
    return savedOk_;
}

// Lets the caller learn the result of saving, which the destructor cannot return. The destructor
// then finds saved_ set and does not write again.
bool SaveRecording(Backend& outermost) {
    auto* recorder = FindInChain<RecordingBackend>(outermost);
    return recorder ? recorder->Save() : true;
}

} // namespace fs
