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

std::string HexField(std::string_view bytes) {
    if (bytes.empty()) return "-";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char b : bytes)
        AppendHexByte(out, b);
    return out;
}

std::optional<std::string> UnhexField(std::string_view field) {
    if (field == "-") return std::string();
    if (field.empty() || field.size() % 2) return std::nullopt;
    std::string out;
    out.reserve(field.size() / 2);
    for (std::size_t i = 0; i < field.size(); i += 2) {
        const int hi = DigitValue(field[i]), lo = DigitValue(field[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out.push_back(static_cast<char>(hi * 16 + lo));
    }
    return out;
}

} // namespace fs
