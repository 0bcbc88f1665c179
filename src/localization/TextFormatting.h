// The case change a translated text gets before it is shown, by the current culture's
// rules (in Turkish "i" becomes "İ").
//
//   ApplyFormatting(TextFormatting::TitleCase, "fried egg")  // "Fried Egg"
#pragma once

#include <string>

namespace fs {

enum class TextFormatting {
    Unchanged = 0,
    UpperCase = 1,
    LowerCase = 2,
    TitleCase = 3,
    SentenceCase = 4
};

std::string ApplyFormatting(TextFormatting format, const std::string& value);

} // namespace fs
