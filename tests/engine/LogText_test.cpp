// A name in a log line: controls become escapes that read back one way; letters of every
// script, emoji and quotes stay as they are.
#include "engine/LogText.h"

#include <gtest/gtest.h>

namespace fs {
namespace {

struct EscapeCase {
    const char* name;
    std::string in;
    std::string out;
};

class LogEscape : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(LogEscape, ControlsBecomeVisibleAndTextStays) {
    EXPECT_EQ(EscapeControls(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LogEscape,
    ::testing::Values(EscapeCase{"Plain", "Ana 'x' \"y\"", "Ana 'x' \"y\""},
                      EscapeCase{"LineBreaks", "a\nb\rc\td", "a\\nb\\rc\\td"},
                      EscapeCase{"OtherC0AndDel", std::string("\x1b[31m\x00\x7f", 7),
                                 "\\x1B[31m\\x00\\x7F"},
                      EscapeCase{"C1", "a\xc2\x85z", "a\\u{85}z"},
                      EscapeCase{"BidiOverride",
                                 "abc\xe2\x80\xae"
                                 "def",
                                 "abc\\u{202E}def"},
                      EscapeCase{"LineSeparator", "a\xe2\x80\xa8z", "a\\u{2028}z"},
                      EscapeCase{"Backslash", "a\\nb", "a\\\\nb"},
                      EscapeCase{"NotUtf8", "a\xff\xc3z", "a\\xFF\\xC3z"},
                      EscapeCase{"Overlong", "\xc0\xaf", "\\xC0\\xAF"},
                      EscapeCase{"EmojiAndRtlKept", "😀 שרה 李", "😀 שרה 李"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace fs
