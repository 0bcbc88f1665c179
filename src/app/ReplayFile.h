// A recorded run: the seed, the options that shape the game, the stored values it read at
// start, and every input event with its tick. Text, one record a line, strings in hex, so
// a replay is the same byte for byte on every machine. Error messages quote the file's
// bytes escaped (EscapedText.h).
//
//   frying-station-replay 1
//   game 0.1.0
//   seed 7
//   screen 1280 720 96
//   option mode classic
//   value i 4275726e7454 1          (key and string values are hex)
//   events
//   P 31 d -1 m 640.0 360.0         (tick, down/move/up, pointer id, mouse/touch, x, y)
//   end 5400
#pragma once

#include "engine/Backend.h"
#include "engine/Store.h"

#include <cstdint>
#include <istream>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace fs {

struct RecordedFrame {
    std::int64_t tick = 0;
    InputFrame input;
};

struct ReplayFile {
    static constexpr int kFormat = 1;
    // Far above any real game: a whole classic game played by the built-in player
    // (64 420 ticks, 18 minutes) is 1.2 MB with 31 bytes in its longest line and at most
    // 2 events in a tick (4 in a monkey's storm).
    // Together they keep what a replay can make the game hold to a few hundred MB.
    static constexpr std::int64_t kMaxBytes = 64LL << 20;
    static constexpr std::size_t kMaxLineBytes = 64 << 10;
    static constexpr std::int64_t kMaxTicks = 60LL * 60 * 60 * 6; // six hours of play
    static constexpr int kMaxEventsPerTick = 256;
    static constexpr std::size_t kMaxValues = 100000;
    static constexpr std::size_t kMaxOptions = 16;

    std::string gameVersion;
    std::uint64_t seed = 1;
    ScreenInfo screen;
    std::map<std::string, std::string> options; // mode, lang, locale
    std::vector<StoredValue> values;
    std::vector<RecordedFrame> frames; // ticks in increasing order, only ticks with input
    std::int64_t ticks = 0;            // length of the run

    std::string Write() const;
    // The parts Write joins: everything before the events, one frame's lines, the last line.
    std::string HeaderLines() const;
    static std::string FrameLines(const RecordedFrame& frame);
    static std::string EndLine(std::int64_t ticks);
};

struct ReplayError {
    std::string message;
};

// Reads line by line and stops at the first bad one, or past one of the bounds above.
std::variant<ReplayFile, ReplayError> ParseReplay(std::istream& in);
std::variant<ReplayFile, ReplayError> ParseReplay(const std::string& text);
// Whether a frame carries anything worth recording.
bool HasInput(const InputFrame& frame);

} // namespace fs
