/*
 * Percent-encodes text for links in two styles: FormEscape writes a space as a plus sign, and
 * EscapeForLink builds on it but writes %20.
 */
#include "social/LinkEscape.h"

#include "engine/HexText.h"

namespace fs {

namespace {
bool StaysAsItIs(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}
} // namespace

std::string FormEscape(std::string_view text) {
    std::string out;
    // Three characters per byte is the worst case, a percent sign and two hex digits.
    out.reserve(text.size() * 3);
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (StaysAsItIs(c)) {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            AppendHexByte(out, ch, HexCase::Upper);
        }
    }
    return out;
}

std::string EscapeForLink(std::string_view text) {
    const std::string form = FormEscape(text);
    std::string out;
    out.reserve(form.size() * 3);
    for (const char c : form)
        if (c == '+')
            out += "%20";
        else
            out += c;
    return out;
}

} // namespace fs
