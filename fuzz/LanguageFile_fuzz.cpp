// Feeds arbitrary bytes to the language file parser and checks what any file must give:
// keys never hold a line end or "=" and never start a comment, values carry no
// unreplaced "\n" escape, and there are no more pairs than lines.
#include "localization/LanguageFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace {
void Check(bool ok) {
    if (!ok) __builtin_trap();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    fs::LanguageFields fields;
    try {
        fs::ParseLanguageFile(text, fields);
    } catch (const std::invalid_argument&) {
        // A repeated key stops the load; what was read before it must still hold.
    }
    const auto lines = static_cast<std::size_t>(std::ranges::count(text, '\n')) + 1;
    Check(fields.size() <= lines);
    for (const auto& [key, value] : fields) {
        Check(key.find('\n') == std::string_view::npos);
        Check(key.find('=') == std::string_view::npos);
        Check(key.empty() || key.front() != '#');
        Check(value.find("\\n") == std::string_view::npos);
        Check(key.size() + value.size() <= size);
    }
    return 0;
}
