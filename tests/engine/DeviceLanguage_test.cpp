/*
 * Checks how a language is found from a locale string, from its own name and from the locale
 * variables of the environment. The locale cases are a table, the names are tried in both
 * directions, and the environment tests start with the variables unset and add the ones they need.
 * A locale that tells nothing gives Unknown, whereas a word that is no language name gives
 * nullopt.
 */
#include "engine/DeviceLanguage.h"

#include "common/ScopedEnv.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace fs {
namespace {

using L = DeviceLanguage;

struct LocaleCase {
    const char* locale;
    DeviceLanguage expected;
};

class DeviceLanguageFromLocaleTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(DeviceLanguageFromLocaleTest, MapsOntoTheLanguage) {
    // The quotes keep the empty locale visible in a failure message.
    EXPECT_EQ(DeviceLanguageFromLocale(GetParam().locale), GetParam().expected)
        << "locale \"" << GetParam().locale << "\"";
}

// Parts may be joined by an underscore or a hyphen. In zh-Hant-CN the script Hant decides, though
// the region CN with no script gives simplified. "_DE" and "@euro" have no language code in front,
// so the rest is not used to guess one.
INSTANTIATE_TEST_SUITE_P(
    Locales, DeviceLanguageFromLocaleTest,
    ::testing::Values(
        // Codeset and modifier never matter.
        LocaleCase{"de_DE.UTF-8", L::German}, LocaleCase{"de_AT@euro", L::German},
        LocaleCase{"fr_CA.ISO-8859-1@x", L::French}, LocaleCase{"en_GB", L::English},
        LocaleCase{"en", L::English}, LocaleCase{"ro_RO", L::Romanian},
        LocaleCase{"es_MX", L::Spanish}, LocaleCase{"pt_BR.UTF-8", L::Portuguese},
        LocaleCase{"pt_PT", L::Portuguese}, LocaleCase{"tr_TR", L::Turkish},
        LocaleCase{"ru_RU.KOI8-R", L::Russian}, LocaleCase{"ja_JP.eucJP", L::Japanese},
        LocaleCase{"ko_KR", L::Korean}, LocaleCase{"it_IT", L::Italian},
        LocaleCase{"nl_BE", L::Dutch}, LocaleCase{"ar_EG.UTF-8", L::Arabic},
        LocaleCase{"pl_PL", L::Polish}, LocaleCase{"el_GR", L::Greek},
        LocaleCase{"uk_UA", L::Ukrainian}, LocaleCase{"he_IL", L::Hebrew},
        // Chinese: script first, then the region, simplified by default.
        LocaleCase{"zh_TW.UTF-8", L::ChineseTraditional},
        LocaleCase{"zh_HK", L::ChineseTraditional}, LocaleCase{"zh_MO", L::ChineseTraditional},
        LocaleCase{"zh_Hant", L::ChineseTraditional},
        LocaleCase{"zh-Hant-CN", L::ChineseTraditional},
        LocaleCase{"zh_Hans_HK", L::ChineseSimplified},
        LocaleCase{"zh_CN.GB18030", L::ChineseSimplified},
        LocaleCase{"zh_SG", L::ChineseSimplified}, LocaleCase{"zh", L::ChineseSimplified},
        // Norwegian goes by three codes.
        LocaleCase{"nb_NO.UTF-8", L::Norwegian}, LocaleCase{"nn_NO", L::Norwegian},
        LocaleCase{"no", L::Norwegian},
        // Nothing to go by.
        LocaleCase{"C", L::Unknown}, LocaleCase{"C.UTF-8", L::Unknown},
        LocaleCase{"POSIX", L::Unknown}, LocaleCase{"", L::Unknown},
        LocaleCase{"xx_YY", L::Unknown}, LocaleCase{"_DE", L::Unknown},
        LocaleCase{"@euro", L::Unknown}));

TEST(DeviceLanguageName, RoundTripsThroughTheName) {
    // Counts on the values running from 0 without gaps and on Unknown being the last: a language
    // placed after it would not be tried. Unknown has a name too and must come back from it.
    for (int i = 0; i <= static_cast<int>(L::Unknown); ++i) {
        const auto language = static_cast<DeviceLanguage>(i);
        const std::string name = DeviceLanguageName(language);
        EXPECT_EQ(DeviceLanguageFromName(name), language) << name;
    }
    // The round trip would also pass with other spellings, as long as both directions agreed, so
    // two names are pinned here.
    EXPECT_EQ(DeviceLanguageName(L::ChineseSimplified), "ChineseSimplified");
    EXPECT_EQ(DeviceLanguageName(L::Polish), "Polish");
}

TEST(DeviceLanguageName, AcceptsAnyCaseAndRejectsOtherWords) {
    EXPECT_EQ(DeviceLanguageFromName("german"), L::German);
    EXPECT_EQ(DeviceLanguageFromName("CHINESETRADITIONAL"), L::ChineseTraditional);
    // Only the whole name counts: a locale code, a space at the end or an added underscore is
    // refused.
    for (const char* bad : {"", "de", "Klingon", "German ", "Chinese_Simplified"})
        EXPECT_EQ(DeviceLanguageFromName(bad), std::nullopt) << bad;
}

// Clears the four locale variables for one test and puts the old values back after it.
class DeviceLanguageEnvironmentTest : public ::testing::Test {
protected:
    // The last argument lets a test replace a value it has set before.
    static void Set(const char* name, const char* value) { setenv(name, value, 1); }

private:
    // Made before the test body and destroyed after it, so values given through Set do not reach
    // the next test.
    testing::ScopedEnv language_{"LANGUAGE", nullptr}, all_{"LC_ALL", nullptr},
        messages_{"LC_MESSAGES", nullptr}, lang_{"LANG", nullptr};
};

TEST_F(DeviceLanguageEnvironmentTest, NothingSetIsUnknown) {
    EXPECT_EQ(DeviceLanguageFromEnvironment(), L::Unknown);
}

// Goes from the weakest variable to the strongest and leaves the earlier ones set, so each new
// answer shows that the later variable wins over all those before it.
TEST_F(DeviceLanguageEnvironmentTest, VariablesAreReadInOrderOfPriority) {
    Set("LANG", "ro_RO.UTF-8");
    EXPECT_EQ(DeviceLanguageFromEnvironment(), L::Romanian);
    Set("LC_MESSAGES", "it_IT.UTF-8");
    EXPECT_EQ(DeviceLanguageFromEnvironment(), L::Italian);
    Set("LC_ALL", "ja_JP.UTF-8");
    EXPECT_EQ(DeviceLanguageFromEnvironment(), L::Japanese);
    Set("LANGUAGE", "ko_KR");
    EXPECT_EQ(DeviceLanguageFromEnvironment(), L::Korean);
}

TEST_F(DeviceLanguageEnvironmentTest, EmptyVariablesAreSkipped) {
    // Set but empty is treated like not set, so the search goes on down to LANG.
    Set("LANGUAGE", "");
    Set("LC_ALL", "");
    Set("LANG", "nl_NL.UTF-8");
    EXPECT_EQ(DeviceLanguageFromEnvironment(), L::Dutch);
    // A list of nothing but separators has no entry to offer, and LANG still decides.
    Set("LANGUAGE", ":::");
    EXPECT_EQ(DeviceLanguageFromEnvironment(), L::Dutch);
}

TEST_F(DeviceLanguageEnvironmentTest, LanguageListGivesItsFirstEntry) {
    Set("LANG", "en_US.UTF-8");
    Set("LANGUAGE", "zh_TW:zh_CN:en");
    EXPECT_EQ(DeviceLanguageFromEnvironment(), L::ChineseTraditional);
    // The empty entry before the first colon is passed over, so nb is the first one that counts.
    Set("LANGUAGE", ":nb:en");
    EXPECT_EQ(DeviceLanguageFromEnvironment(), L::Norwegian);
}

TEST_F(DeviceLanguageEnvironmentTest, TheCLocaleDecidesAsUnknown) {
    // A user who set LC_ALL=C asked for no translation, whatever LANG says.
    Set("LANG", "de_DE.UTF-8");
    // Unlike an empty value, "C" ends the search: the answer is Unknown and the German in LANG is
    // not reached.
    Set("LC_ALL", "C");
    EXPECT_EQ(DeviceLanguageFromEnvironment(), L::Unknown);
}

} // namespace
} // namespace fs
