// What a score row shows of a name: what cannot be shown as text becomes the replacement
// glyph, and combining marks stay on their letter.
#include "scores/ShownName.h"

#include <gtest/gtest.h>

#include <string>

namespace fs {
namespace {

using namespace std::string_literals;

struct NameCase {
    const char* name;
    // A std::string and not a char pointer, because the Nul row holds a zero byte, at which a
    // pointer's text would end.
    std::string stored;
    std::string shown;
};

const std::string kAcute = "\u0301";
const std::string kReplacement = "\uFFFD";

// Each control character or invalid byte gives one glyph, so "ab\xff\xfe" ends in two. A letter
// keeps two marks at most: five acutes on "a" leave two. Marks with nothing before them vanish,
// while the glyph of a replaced control carries marks as a letter does.
const NameCase kNames[] = {
    {"Plain", "Ana", "Ana"},
    {"Accented", "Zo\u00eb \u0141ucja", "Zo\u00eb \u0141ucja"},
    {"Nul", "A\0B"s, "A" + kReplacement + "B"},
    {"TerminalEscape", "\x1b[2J", kReplacement + "[2J"},
    {"NewlineAndTab", "a\nb\tc", "a" + kReplacement + "b" + kReplacement + "c"},
    {"C1Control", "x\u0085y", "x" + kReplacement + "y"},
    {"NotUtf8", "ab\xff\xfe", "ab" + kReplacement + kReplacement},
    {"TwoMarksOnALetter", "e\u0323\u0302t", "e\u0323\u0302t"},
    {"APileOfMarks", "a" + kAcute + kAcute + kAcute + kAcute + kAcute + "b",
     "a" + kAcute + kAcute + "b"},
    {"MarksBeforeAnyLetter", kAcute + kAcute + "a", "a"},
    {"MarksOnAReplacedControl", "\x01" + kAcute + kAcute + kAcute, kReplacement + kAcute + kAcute},
};

class ShownNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(ShownNameTest, ShowsOnlyWhatReadsAsText) {
    EXPECT_EQ(ShownName(GetParam().stored), GetParam().shown);
}

// The row's name becomes the test's name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(, ShownNameTest, ::testing::ValuesIn(kNames),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace fs
