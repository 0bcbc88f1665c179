#include "engine/HexText.h"

namespace fs {

namespace {
int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
} // namespace

void AppendHexByte(std::string& out, char byte, HexCase letters) {
    const char* digits = letters == HexCase::Upper ? "0123456789ABCDEF" : "0123456789abcdef";
    const auto b = static_cast<unsigned char>(byte);
    out += digits[b >> 4];
    out += digits[b & 15];
}

// Both write into a string sized once: a replay's typed text runs to tens of megabytes, and
// a call per digit was most of the time to save or read one back.
std::string HexField(std::string_view bytes) {
    if (bytes.empty()) return "-";
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out(bytes.size() * 2, '0');
    char* digit = out.data();
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        *digit++ = kDigits[b >> 4];
        *digit++ = kDigits[b & 15];
    }
    return out;
}

std::optional<std::string> UnhexField(std::string_view field) {
    if (field == "-") return std::string();
    if (field.empty() || field.size() % 2) return std::nullopt;
    std::string out(field.size() / 2, '\0');
    char* byte = out.data();
    for (std::size_t i = 0; i < field.size(); i += 2) {
        const int hi = DigitValue(field[i]), lo = DigitValue(field[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        *byte++ = static_cast<char>(hi * 16 + lo);
    }
    return out;
}

} // namespace fs
