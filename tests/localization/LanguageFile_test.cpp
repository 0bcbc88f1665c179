/*
 * Feeds short texts to ParseLanguageFile and compares the resulting pairs byte for byte. The
 * table's rows go through Parse, which starts from an empty map; the tests after it compare two
 * styles of line end and look at what the map holds after a repeated key or when it was not empty
 * to begin with.
 */
#include "localization/LanguageFile.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

namespace fs {
namespace {

using Pairs = std::map<std::string, std::string>;

// Copies the result into a sorted map, so comparisons and failure messages do not depend on the
// order inside LanguageFields. An exception from the parser passes through to the test.
Pairs Parse(std::string_view text) {
    LanguageFields fields;
    ParseLanguageFile(text, fields);
    return Pairs(fields.begin(), fields.end());
}

struct FileCase {
    const char* name;
    std::string text;
    Pairs expected;
};

void PrintTo(const FileCase& c, std::ostream* os) {
    *os << c.name;
}

class LanguageFileFormatTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(LanguageFileFormatTest, GivesExactlyThesePairs) {
    EXPECT_EQ(Parse(GetParam().text), GetParam().expected);
}

// The UTF-8 byte order mark. The parser does not strip it, so it becomes part of the first line: a
// first key is then found only with the mark in front, and a first # is no longer the line's first
// character.
const std::string kBom = "\xEF\xBB\xBF";

// For the left-to-right row the file holds two backslashes and an n. The first backslash is not
// followed by n and stays; the second forms the escape, giving a backslash and a line break. A
// backslash at the very end also stays. The row with NUL bytes passes its length of 8, since a
// plain C string would end at the first NUL.
INSTANTIATE_TEST_SUITE_P(
    Lines, LanguageFileFormatTest,
    ::testing::Values(
        FileCase{"Empty", "", {}}, FileCase{"OnePair", "food_egg=Egg", {{"food_egg", "Egg"}}},
        FileCase{"SplitsAtTheFirstEquals", "title=Kitchen = fun\n", {{"title", "Kitchen = fun"}}},
        FileCase{"NothingIsTrimmed", "name = Tom\n", {{"name ", " Tom"}}},
        FileCase{"CommentNeedsTheFirstCharacter",
                 "#food_egg=Egg\n #food_egg=Egg\n",
                 {{" #food_egg", "Egg"}}},
        FileCase{
            "LinesWithoutEqualsAndEmptyLinesAreSkipped", "\n\njust words\n\na=1\n\n", {{"a", "1"}}},
        FileCase{"EmptyValueAndEmptyKey", "a=\n=b\n", {{"a", ""}, {"", "b"}}},
        FileCase{"BackslashNBecomesALineBreak", "a=one\\ntwo\n", {{"a", "one\ntwo"}}},
        FileCase{"EscapesAreReadLeftToRight", "a=\\\\n|\\n\\n|\\", {{"a", "\\\n|\n\n|\\"}}},
        FileCase{"KeysAreNeverUnescaped", "k\\n=v\n", {{"k\\n", "v"}}},
        FileCase{"NoOtherEscapes", "a=tab\\t quote\\\" r\\r\n", {{"a", "tab\\t quote\\\" r\\r"}}},
        FileCase{"CrLfEndsALine", "a=1\r\nb=2\r\n", {{"a", "1"}, {"b", "2"}}},
        FileCase{"LoneCrStaysInTheLine", "a=1\rb=2\nc=3\r", {{"a", "1\rb=2"}, {"c", "3\r"}}},
        FileCase{"OnlyOneCrBelongsToTheLineEnd", "a=1\r\r\n", {{"a", "1\r"}}},
        FileCase{"ByteOrderMarkBelongsToTheFirstKey",
                 kBom + "food_egg=Egg\nfood_fish=Fish\n",
                 {{kBom + "food_egg", "Egg"}, {"food_fish", "Fish"}}},
        FileCase{"ByteOrderMarkHidesAFirstComment", kBom + "# English\n", {}},
        FileCase{"BytesThatAreNotUtf8AreKept", "k\xFF=\xC3\x28\xFE\n", {{"k\xFF", "\xC3\x28\xFE"}}},
        FileCase{"NulBytesAreOrdinaryCharacters",
                 std::string("a\0b=c\0d\n", 8),
                 {{std::string("a\0b", 3), std::string("c\0d", 3)}}},
        FileCase{"VeryLongLine",
                 "long=" + std::string(100000, 'x') + "\\n" + std::string(5, 'y'),
                 {{"long", std::string(100000, 'x') + "\n" + std::string(5, 'y')}}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(LanguageFileFormat, CrLfAndLfFilesGiveTheSamePairs) {
    const std::string lf = "# English\nfood_egg=Egg\n\nshop_buy=Buy\\nnow\nempty=\n";
    std::string crlf;
    // Only real line ends are changed; the backslash and n in shop_buy are two ordinary characters
    // and stay.
    for (char c : lf)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const Pairs pairs = Parse(crlf);
    EXPECT_EQ(pairs, Parse(lf));
    for (const auto& [key, value] : pairs)
        EXPECT_EQ(value.find('\r'), std::string::npos) << key;
}

TEST(LanguageFileFormat, RepeatedKeyStopsAtThatLineKeepingWhatCameBefore) {
    LanguageFields fields;
    try {
        ParseLanguageFile("a=1\nb=2\na=3\nc=4\n", fields);
        FAIL() << "a repeated key must fail the load";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "An item with the same key has already been added. Key: a");
    }
    // The first value of a is kept, and c is absent because reading stopped at the line before it.
    EXPECT_EQ(Pairs(fields.begin(), fields.end()), (Pairs{{"a", "1"}, {"b", "2"}}));
}

TEST(LanguageFileFormat, KeysDifferingOnlyInCaseOrBlanksAreDistinct) {
    EXPECT_EQ(Parse("Key=1\nkey=2\nkey =3\n"), (Pairs{{"Key", "1"}, {"key", "2"}, {"key ", "3"}}));
    EXPECT_THROW(Parse("=1\n=2\n"), std::invalid_argument);
}

TEST(LanguageFileFormat, AddsToWhatTheMapAlreadyHolds) {
    // Emptying the map is the loader's job; the parser only adds.
    LanguageFields fields{{"old", "x"}};
    ParseLanguageFile("new=y\n", fields);
    EXPECT_EQ(fields.size(), 2u);
    // The key appears once in this text but is already in the map, which counts as a repeat just
    // the same, and the old value is not overwritten.
    EXPECT_THROW(ParseLanguageFile("old=z\n", fields), std::invalid_argument);
    EXPECT_EQ(fields.at("old"), "x");
}

} // namespace
} // namespace fs
