#include "engine/EscapedText.h"

#include <gtest/gtest.h>

namespace fs {
namespace {

TEST(EscapedText, KeepsGoodUtf8AndEscapesEverythingATerminalWouldAct) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain text 1.0", "plain text 1.0"},
        {"ß 日本 😀", "ß 日本 😀"},
        {"\x1b[2J\r\n\t", "\\x1b[2J\\x0d\\x0a\\x09"},
        {"\x7f", "\\x7f"},
        {"\xc2\x9b"
         "31m",
         "\\xc2\\x9b31m"},                            // the one-byte form of ESC [
        {"\xc0\xaf", "\\xc0\\xaf"},                   // an overlong '/'
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},          // a lone surrogate
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"}, // past U+10FFFF
        {"cut \xe6\x97", "cut \\xe6\\x97"},
        {std::string("nul\0x", 5), "nul\\x00x"},
        // What a player may type as a name.
        {"Ana 'x' \"y\"", "Ana 'x' \"y\""},
        {"😀 שרה 李", "😀 שרה 李"},
        {"abc\xe2\x80\xae"
         "def",
         "abc\\xe2\\x80\\xaedef"},               // right-to-left override
        {"a\xe2\x80\xa8z", "a\\xe2\\x80\\xa8z"}, // line separator
        {"a\\nb", "a\\\\nb"},                    // a typed backslash is not an escape
    };
    for (const auto& [raw, shown] : cases)
        EXPECT_EQ(Escaped(raw), shown);
}

} // namespace
} // namespace fs
