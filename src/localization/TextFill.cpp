/*
 * Copies the text in one left-to-right pass and swaps in values as it meets their places, so
 * braces inside an inserted value are never read as places.
 */
#include "localization/TextFill.h"

namespace fs {

std::string FillIn(const std::string& text, const std::vector<std::string>& values) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t close = text[i] == '{' ? text.find('}', i) : std::string::npos;
        // One or two characters only: "{12}" has close - i equal to 3 and passes, while "{}" and
        // "{123}" stay plain text.
        if (close != std::string::npos && close > i + 1 && close - i <= 3) {
            const std::string digits = text.substr(i + 1, close - i - 1);
            if (digits.find_first_not_of("0123456789") == std::string::npos) {
                const std::size_t n = std::stoul(digits);
                if (n < values.size()) {
                    out += values[n];
                    i = close;
                    continue;
                }
            }
        }
        out += text[i];
    }
    return out;
}

} // namespace fs
