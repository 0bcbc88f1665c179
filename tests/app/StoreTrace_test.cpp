// A crash driver reads the trace of a killed run: what completed, what was in flight when
// the kill came, and where the next run began.
#include "app/StoreTrace.h"

#include <gtest/gtest.h>

namespace fs {
namespace {

TracedWrite Int(const std::string& key, int value) {
    return {key, value};
}
TracedWrite Text(const std::string& key, const std::string& value) {
    return {key, value};
}

// What a kill leaves: a write or batch begun and never done, maybe a torn last line.
struct KilledTrace {
    const char* name;
    std::string text;
    std::vector<TracedChange> changes;
    int badLines;
};

class StoreTraceKilled : public ::testing::TestWithParam<KilledTrace> {};

TEST_P(StoreTraceKilled, ReadsWhatCompletedAndWhatWasInFlight) {
    const StoreTrace trace = StoreTrace::Read(GetParam().text);
    EXPECT_EQ(trace.changes, GetParam().changes);
    EXPECT_EQ(trace.badLines, GetParam().badLines);
}

const std::string kBurntT = StoreTrace::BeginIntLine("BurntT", 1);

INSTANTIATE_TEST_SUITE_P(
    Traces, StoreTraceKilled,
    ::testing::Values(
        KilledTrace{
            "WriteInFlight", "start\n" + kBurntT, {{{Int("BurntT", 1)}, false, false, 0}}, 0},
        KilledTrace{"TornLine",
                    "start\n" + kBurntT + "done\nbegin int 4b 1", // "4b" torn
                    {{{Int("BurntT", 1)}, false, true, 0}},
                    0},
        KilledTrace{"BatchInFlight",
                    "start\nbegin batch\n" + kBurntT + "done\n" +
                        StoreTrace::BeginStringLine("n", "x"),
                    {{{Int("BurntT", 1), Text("n", "x")}, true, false, 0}},
                    0},
        // A run killed inside a batch; the next run's writes are not part of it.
        KilledTrace{"NextRunAfterAKill",
                    "start\nbegin batch\n" + kBurntT + "done\nstart\n" + kBurntT + "done\n",
                    {{{Int("BurntT", 1)}, true, false, 0}, {{Int("BurntT", 1)}, false, true, 1}},
                    0},
        KilledTrace{"NonsenseCounted",
                    "start\ndone\nbegin int zz 1\nbegin int 4b one\nbegin float 4b 1\n"
                    "begin string 4b\nbegin delete 4b 1\nhello\n",
                    {},
                    7}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace fs
