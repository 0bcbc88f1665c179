// The current culture's number formats (ICU), for money and casing.
//
//   Culture::FormatCurrency(12.5) -> "$12.50" in en_US, "12,50 €" in de_DE, "-£3.00" ...
//
// The culture is Platform::locale(); without one (a "C" locale) it is en_US.
#pragma once

#include <string>

namespace fs {

class Culture {
public:
    // The locale's currency format with exactly two decimals: its symbol, placement,
    // separators and negative pattern.
    static std::string FormatCurrency(double value);
    // ICU's name for the culture in use ("de_DE").
    static std::string Name();
    // A locale ICU has data for, by its id ("de_DE", "pt_BR").
    static bool IsKnownLocale(const std::string& id);
    static std::string ToUpper(const std::string& utf8);
    static std::string ToLower(const std::string& utf8);
    // Every word with a capital first letter and the rest small, by the culture's rules;
    // a word written all in capitals stays as it is.
    static std::string ToTitle(const std::string& utf8);
    // The first character in capitals, the rest as it is.
    static std::string ToSentence(const std::string& utf8);
};

} // namespace fs
