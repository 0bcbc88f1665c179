// The runs text is shaped in: a wrong script or direction draws Arabic as loose letters
// backwards, or CJK as boxes, without any error.
#if FS_HAVE_SDL

#include "engine/sdl/TextRuns.h"

#include <gtest/gtest.h>

namespace fs {
namespace {

struct RunsCase {
    const char* name;
    const char* text;
    std::vector<TextRun> expected; // left to right on the screen
};

void PrintTo(const RunsCase& c, std::ostream* os) {
    *os << c.name;
}

class TextRunsTest : public ::testing::TestWithParam<RunsCase> {};

TEST_P(TextRunsTest, SplitsByScriptAndDirectionInVisualOrder) {
    EXPECT_EQ(TextRuns::Visual(GetParam().text), GetParam().expected);
}

constexpr FontKind D = FontKind::Default;
constexpr FontKind C = FontKind::Cjk;

INSTANTIATE_TEST_SUITE_P(
    Lines, TextRunsTest,
    ::testing::Values(RunsCase{"ThreeScripts",
                               "Frying Station — 炸鍋站 — محطة القلي",
                               {{"Frying Station — ", "Latn", false, D},
                                {"炸鍋站 — ", "Hani", false, C},
                                {"محطة القلي", "Arab", true, D}}},
                      RunsCase{"Arabic", "محطة القلي", {{"محطة القلي", "Arab", true, D}}},
                      // Numbers keep reading left to right inside right-to-left text.
                      RunsCase{"ArabicWithNumber",
                               "السعر 25",
                               {{"25", "Zyyy", false, D}, {"السعر ", "Arab", true, D}}},
                      RunsCase{"JapaneseMixesKanaAndKanji",
                               "揚げ物ステーション",
                               {{"揚げ物ステーション", "Hani", false, C}}},
                      RunsCase{"Korean", "튀김 스테이션", {{"튀김 스테이션", "Hang", false, C}}},
                      RunsCase{"LatinThenCyrillic",
                               "Go Вперёд",
                               {{"Go ", "Latn", false, D}, {"Вперёд", "Cyrl", false, D}}},
                      RunsCase{"OnlyDigits", "1234", {{"1234", "Zyyy", false, D}}},
                      RunsCase{"Empty", "", {}}),
    [](const auto& row) { return row.param.name; });

TEST(TextRunsBreaks, BreaksAtSpacesAndBetweenCjkCharacters) {
    EXPECT_EQ(TextRuns::BreakOpportunities("fry the egg"), (std::vector<std::size_t>{4, 8, 11}));
    // Each of these Han characters is three bytes; a line may break after any of them.
    EXPECT_EQ(TextRuns::BreakOpportunities("炸鍋站"), (std::vector<std::size_t>{3, 6, 9}));
    EXPECT_EQ(TextRuns::BreakOpportunities(""), (std::vector<std::size_t>{0}));
}

} // namespace
} // namespace fs

#endif
