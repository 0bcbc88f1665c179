/*
 * Hands the text to the culture function that matches the format and returns its result.
 */
#include "localization/TextFormatting.h"

#include "engine/Culture.h"

namespace fs {

std::string ApplyFormatting(TextFormatting format, const std::string& value) {
    switch (format) {
    case TextFormatting::UpperCase:
        return Culture::ToUpper(value);
    case TextFormatting::LowerCase:
        return Culture::ToLower(value);
    case TextFormatting::TitleCase:
        return Culture::ToTitle(value);
    case TextFormatting::SentenceCase:
        return Culture::ToSentence(value);
    case TextFormatting::Unchanged:
        break;
    }
    // Reached by Unchanged, and by a number outside the enum, since the switch has no default.
    return value;
}

} // namespace fs
