/*
 * Runs FillIn on a table of texts, values and expected results, comparing the whole returned
 * string with one parameterised test.
 */
#include "localization/TextFill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fs {
namespace {

// values[n] belongs at {n}, so the order of the list need not be the order in the text. A number
// past the end of the list leaves its place as written: with one value, {3} stays {3}.
struct FillCase {
    const char* name;
    const char* text;
    std::vector<std::string> values;
    const char* filled;
};

class TextFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(TextFill, PutsEachValueAtItsPlace) {
    EXPECT_EQ(FillIn(GetParam().text, GetParam().values), GetParam().filled);
}

// OtherOrder splits its expected literal because A is a hex digit: written straight after \xA7 it
// would be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextFill,
    ::testing::Values(FillCase{"InOrder",
                               "Buy a pan for burner {0} for {1}?",
                               {"2", "$1"},
                               "Buy a pan for burner 2 for $1?"},
                      // A language that puts the price first.
                      FillCase{"OtherOrder",
                               "{1}\xE3\x81\xA7{0}",
                               {"A", "B"},
                               "B\xE3\x81\xA7"
                               "A"},
                      FillCase{"Twice", "{0}-{0}", {"x"}, "x-x"},
                      FillCase{"NoValueForIt", "{0} {3}", {"a"}, "a {3}"},
                      FillCase{"NotAPlace", "{a} {} { 0} {0", {"z"}, "{a} {} { 0} {0"},
                      // A value that looks like a place is not filled again.
                      FillCase{"ValueWithBraces", "{0}{1}", {"{1}", "b"}, "{1}b"}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace fs
