/*
 * Cuts the text into lines in a single pass and hands each one to ParseLine, which inserts
 * straight into the caller's map. The map is not emptied first, so a key it already holds counts
 * as a repeat.
 */
#include "localization/LanguageFile.h"

#include <stdexcept>

namespace fs {

namespace {

// A backslash before any character but "n", or at the very end, is kept as it is. There is no
// escape for the backslash itself: two backslashes and an "n" give one backslash and a line break.
std::string Unescape(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += value[i];
        }
    }
    return out;
}

void ParseLine(std::string_view line, LanguageFields& fields) {
    if (line.empty() || line.front() == '#') return;
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return;
    std::string key(line.substr(0, eq));
    // Tested first because emplace would silently keep the older value.
    if (fields.contains(key))
        throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                    key);
    fields.emplace(std::move(key), Unescape(line.substr(eq + 1)));
}

} // namespace

void ParseLanguageFile(std::string_view text, LanguageFields& fields) {
    std::size_t start = 0;
    // start may equal the size, after a final "\n" or for empty text: that gives one empty line,
    // which ParseLine skips.
    while (start <= text.size()) {
        const std::size_t lf = text.find('\n', start);
        std::string_view line =
            text.substr(start, lf == std::string_view::npos ? text.npos : lf - start);
        // Only the "\r" of a "\r\n" pair belongs to the line end.
        if (lf != std::string_view::npos && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        ParseLine(line, fields);
        if (lf == std::string_view::npos) break;
        start = lf + 1;
    }
}

} // namespace fs
