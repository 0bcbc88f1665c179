// The program as a player starts it: adverts on unless --no-ads, and a replay keeps
// them as they were recorded (the card takes a click, so it changes what the input does).
#include "common/ChildProcess.h"
#include "common/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fs {
namespace {

std::string RunForLog(const TempFolder& tmp, const std::string& name,
                      const std::vector<std::string>& extra) {
    std::vector<std::string> argv = {FS_GAME_BINARY, "--headless", "--frames",
                                     "300",          "--log",      tmp / (name + ".log")};
    argv.insert(argv.end(), extra.begin(), extra.end());
    const ChildProcess c = ChildProcess::Run(argv, tmp / (name + ".out"), tmp / (name + ".err"));
    EXPECT_EQ(c.status, 0) << name << ": " << c.err.substr(0, 2000);
    return ReadWholeFile(tmp / (name + ".log"));
}

struct RunCase {
    const char* name;
    std::vector<std::string> extra;
    const char* expected; // a log line of this run
    const char* absent;   // a log line it must not have
};

class AdvertsInARun : public ::testing::TestWithParam<RunCase> {};

TEST_P(AdvertsInARun, StartsTheSdkUnlessAdvertsAreOff) {
    TempFolder tmp;
    std::vector<std::string> extra = GetParam().extra;
    extra.insert(extra.end(), {"--data-dir", tmp / "data"});
    const std::string log = RunForLog(tmp, "run", extra);
    EXPECT_NE(log.find(GetParam().expected), std::string::npos) << log.substr(0, 2000);
    EXPECT_EQ(log.find(GetParam().absent), std::string::npos) << log.substr(0, 2000);
}

INSTANTIATE_TEST_SUITE_P(
    Options, AdvertsInARun,
    ::testing::Values(RunCase{"AdvertsOn",
                              {},
                              "ADS: no advert loaded, asking for a new one",
                              "ADS: adverts are off"},
                      RunCase{"NoAds", {"--no-ads"}, "ADS: adverts are off", "ADS: no advert"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(AdvertsInAReplay, ARunRecordedWithoutAdvertsReplaysWithoutThem) {
    TempFolder tmp;
    const std::string replay = tmp / "run.replay";
    RunForLog(tmp, "record",
              {"--no-ads", "--autoplay", "--mode", "classic", "--record", replay, "--data-dir",
               tmp / "data"});
    const std::string log = RunForLog(tmp, "replay", {"--replay", replay});
    EXPECT_NE(log.find("ADS: adverts are off"), std::string::npos) << log.substr(0, 2000);
}

} // namespace
} // namespace fs
