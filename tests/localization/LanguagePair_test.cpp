#include "localization/LanguagePair.h"

#include "engine/Log.h"
#include "localization/LanguageExceptions.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace fs {
namespace {

using L = DeviceLanguage;

TEST(LanguagePair, HoldsTheEighteenSuffixesInOrder) {
    const std::vector<LanguagePair::Entry> expected = {
        {L::English, ""},
        {L::Romanian, "_ro"},
        {L::German, "_de"},
        {L::French, "_fr"},
        {L::Spanish, "_es"},
        {L::Portuguese, "_pt"},
        {L::Turkish, "_tr"},
        {L::Russian, "_ru"},
        {L::Chinese, "_cn_tr"},
        {L::ChineseTraditional, "_cn_tr"},
        {L::ChineseSimplified, "_zh_cn"},
        {L::Japanese, "_ja"},
        {L::Korean, "_kr"},
        {L::Italian, "_it"},
        {L::Dutch, "_nl"},
        {L::Unknown, ""},
        {L::Arabic, "_ar"},
        {L::Norwegian, "_no"},
    };
    EXPECT_EQ(LanguagePair::languageTags(), expected);
    for (const auto& [language, tag] : expected)
        EXPECT_EQ(LanguagePair::GetTag(language), tag);
}

TEST(LanguagePair, LanguageWithoutSuffixThrowsWithItsName) {
    for (L language : {L::Polish, L::Greek, L::Hindi, L::SerboCroatian}) {
        try {
            LanguagePair::GetTag(language);
            ADD_FAILURE() << DeviceLanguageName(language) << " has no file";
        } catch (const LanguageFileMissing& e) {
            EXPECT_EQ(e.what(), "Missing language: " + DeviceLanguageName(language) +
                                    ". Consider adding it to the languages dictionary in "
                                    "LanguageManagerUtilities");
        }
    }
}

// The table is built once per process, so this runs in a fresh copy of the test binary
// ("threadsafe" death tests re-execute it) where nothing has touched the table yet.
TEST(LanguagePairDeathTest, WarnsOncePerRunBeforeTheFirstLookup) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            constexpr std::string_view kWarning =
                "LANGUAGE MANAGER: Some languages tags are not added";
            LogCapture log;
            const bool found = LanguagePair::GetTag(L::German) == "_de";
            LanguagePair::GetTag(L::English);
            LanguagePair::languageTags();
            const bool once = log.Count(kWarning) == 1 && log.lines().front() == kWarning;
            std::_Exit(found && once ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace fs
