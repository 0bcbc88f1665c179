#include "social/LinkEscape.h"

#include <gtest/gtest.h>

namespace fs {
namespace {

TEST(LinkEscape, BlanksBecomePlusInAFormAndPercentTwentyInALink) {
    const struct {
        const char* text;
        const char* form;
        const char* link;
    } cases[] = {
        {"", "", ""},
        {"Az09-._~", "Az09-._~", "Az09-._~"},
        {"a b", "a+b", "a%20b"},
        {"Fry+Co", "Fry%2BCo", "Fry%2BCo"}, // a plus of the text stays a plus
        {"100%", "100%25", "100%25"},
        {"a%20b", "a%2520b", "a%2520b"}, // an escape in the text is text
        {"Küche", "K%C3%BCche", "K%C3%BCche"},
        {"?&=#/\n", "%3F%26%3D%23%2F%0A", "%3F%26%3D%23%2F%0A"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormEscape(c.text), c.form) << c.text;
        EXPECT_EQ(EscapeForLink(c.text), c.link) << c.text;
    }
}

// Every byte reads back from the link, which holds nothing a mail program could take for
// a separator: only unreserved characters and %XX with capital digits.
TEST(LinkEscape, EveryByteReadsBackFromALinkOfSafeCharactersOnly) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    const std::string link = EscapeForLink(all);
    std::string back;
    for (std::size_t i = 0; i < link.size(); ++i) {
        const char c = link[i];
        if (c != '%') {
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' ||
                        c == '_' || c == '~')
                << "unescaped '" << c << "'";
            back += c;
            continue;
        }
        ASSERT_LE(i + 2, link.size() - 1);
        const std::string digits = link.substr(i + 1, 2);
        EXPECT_EQ(digits.find_first_not_of("0123456789ABCDEF"), std::string::npos) << digits;
        back += static_cast<char>(std::stoi(digits, nullptr, 16));
        i += 2;
    }
    EXPECT_EQ(back, all);
}

} // namespace
} // namespace fs
