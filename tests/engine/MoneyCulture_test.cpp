// Money is shown in the culture of the language the game speaks, unless the player's own
// settings say more: LC_ALL or LC_MONETARY outright, LANG for the country of that language.
#include "common/ScopedEnv.h"
#include "engine/Culture.h"
#include "engine/Platform.h"

#include <gtest/gtest.h>

#include <string>

namespace fs {
namespace {

struct CultureCase {
    const char* name;
    DeviceLanguage language;
    const char* lcAll;      // nullptr: not set
    const char* lcMonetary; // nullptr: not set
    const char* lang;       // nullptr: not set
    const char* locale;     // what money is shown in
};

class MoneyCulture : public ::testing::TestWithParam<CultureCase> {
public:
    MoneyCulture() : language_(Platform::deviceLanguage()) {}
    ~MoneyCulture() override {
        Platform::SetDeviceLanguage(language_);
        Platform::ForgetLocale();
    }

private:
    DeviceLanguage language_;
};

TEST_P(MoneyCulture, FollowsTheGamesLanguageUnlessThePlayerSaysOtherwise) {
    const CultureCase& c = GetParam();
    testing::ScopedEnv all("LC_ALL", c.lcAll), money("LC_MONETARY", c.lcMonetary),
        lang("LANG", c.lang);
    Platform::SetDeviceLanguage(c.language);
    Platform::ForgetLocale();
    EXPECT_EQ(Platform::locale(), c.locale);
}

using L = DeviceLanguage;
INSTANTIATE_TEST_SUITE_P(
    Settings, MoneyCulture,
    ::testing::Values(
        CultureCase{"GermanOnAPlainMachine", L::German, nullptr, nullptr, "C.UTF-8", "de"},
        CultureCase{"GermanOnAnEnglishMachine", L::German, nullptr, nullptr, "en_US.UTF-8", "de"},
        CultureCase{"GermanInSwitzerland", L::German, nullptr, nullptr, "de_CH.UTF-8", "de_CH"},
        CultureCase{"MoneyNamedOutright", L::German, nullptr, "en_GB.UTF-8", "de_DE", "en_GB"},
        CultureCase{"EverythingNamedOutright", L::Japanese, "fr_FR.UTF-8", nullptr, "ja_JP",
                    "fr_FR"},
        CultureCase{"ALcAllOfCSaysNothing", L::Japanese, "C", nullptr, nullptr, "ja"},
        CultureCase{"SimplifiedChinese", L::ChineseSimplified, nullptr, nullptr, nullptr,
                    "zh_Hans"},
        CultureCase{"ALanguageOfItsOwnKeepsTheMachines", L::Unknown, nullptr, nullptr,
                    "pl_PL.UTF-8", "pl_PL"},
        CultureCase{"NothingAtAll", L::Unknown, nullptr, nullptr, nullptr, ""}),
    [](const auto& row) { return std::string(row.param.name); });

// What the player sees: a German game on an English machine prices in euros.
TEST(MoneyCultureShown, AGermanGameShowsEuros) {
    const DeviceLanguage before = Platform::deviceLanguage();
    testing::ScopedEnv all("LC_ALL", nullptr), money("LC_MONETARY", nullptr),
        lang("LANG", "en_US.UTF-8");
    Platform::SetDeviceLanguage(DeviceLanguage::German);
    Platform::ForgetLocale();
    const std::string shown = Culture::FormatCurrency(100);
    EXPECT_NE(shown.find("100,00"), std::string::npos) << shown;
    EXPECT_NE(shown.find("\xE2\x82\xAC"), std::string::npos) << shown; // the euro sign
    Platform::SetDeviceLanguage(before);
    Platform::ForgetLocale();
}

} // namespace
} // namespace fs
