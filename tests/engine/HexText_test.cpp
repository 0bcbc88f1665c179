/*
 * Checks that bytes turned into hex text read back unchanged and that malformed fields give no
 * value.
 */
#include "engine/HexText.h"

#include <gtest/gtest.h>

namespace fs {
namespace {

TEST(HexText, EveryByteReadsBackAndAnEmptyTextStaysAField) {
    std::string all;
    // The counter is an int because an unsigned char would wrap at 255 and never end the loop.
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    const std::string field = HexField(all);
    EXPECT_EQ(field.substr(0, 8), "00010203");
    EXPECT_EQ(field.substr(field.size() - 4), "feff");
    EXPECT_EQ(UnhexField(field), all);
    EXPECT_EQ(HexField(""), "-");
    EXPECT_EQ(UnhexField("-"), "");
}

TEST(HexText, FieldsThatAreNotPairsOfLowerCaseDigitsAreRefused) {
    // Empty text is written "-", so a field of no characters is malformed.
    for (const char* bad : {"", "6", "6f6", "6F", "6g", "-6f", "--", "6f 6b"})
        EXPECT_FALSE(UnhexField(bad).has_value()) << '"' << bad << '"';
}

TEST(HexText, EscapesTakeTheCaseTheyAskFor) {
    std::string out;
    // Negative where char is signed; sign extension must not add digits.
    AppendHexByte(out, '\xab');
    AppendHexByte(out, '\xab', HexCase::Upper);
    AppendHexByte(out, '\n');
    EXPECT_EQ(out, "abAB0a");
}

} // namespace
} // namespace fs
