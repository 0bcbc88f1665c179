#include "localization/LanguagePair.h"

#include "engine/Log.h"
#include "localization/LanguageExceptions.h"
#include "localization/LanguageManager.h"
#include "support/GameSceneFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace fs {
namespace {

using L = DeviceLanguage;

// The table is the one list of languages; what could drift from it is checked where it is
// used: every suffix has a file (ShippedLanguageFiles_test), the scene offers exactly the
// table's languages (below). Here only the lookups that are easy to get wrong.
struct TagCase {
    const char* name;
    L language;
    const char* tag;
};

class LanguagePairTag : public ::testing::TestWithParam<TagCase> {};

TEST_P(LanguagePairTag, IsTheSuffixOfTheLanguagesFile) {
    EXPECT_EQ(LanguagePair::GetTag(GetParam().language), GetParam().tag);
}

INSTANTIATE_TEST_SUITE_P(Lookups, LanguagePairTag,
                         ::testing::Values(TagCase{"EnglishIsTheBaseFile", L::English, ""},
                                           TagCase{"UnknownFallsBackToTheBase", L::Unknown, ""},
                                           TagCase{"German", L::German, "_de"},
                                           TagCase{"ChineseReadsTraditional", L::Chinese, "_cn_tr"},
                                           TagCase{"Traditional", L::ChineseTraditional, "_cn_tr"},
                                           TagCase{"Simplified", L::ChineseSimplified, "_zh_cn"},
                                           TagCase{"Korean", L::Korean, "_kr"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(LanguagePair, ListsEachLanguageOnce) {
    std::set<L> seen;
    for (const auto& [language, tag] : LanguagePair::languageTags())
        EXPECT_TRUE(seen.insert(language).second) << DeviceLanguageName(language);
}

TEST(LanguagePair, TheGameSceneOffersExactlyTheTablesLanguagesInItsOrder) {
    testing::GameSceneHarness game;
    auto* lm = game.Object("LanguageManager").GetComponent<LanguageManager>();
    ASSERT_NE(lm, nullptr);
    std::vector<L> table;
    for (const auto& [language, tag] : LanguagePair::languageTags())
        table.push_back(language);
    EXPECT_EQ(lm->supportedLanguages, table);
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
