/*
 * Turns locale names, language names and environment variables into DeviceLanguage values and
 * back, using two constant tables searched from the top. The environment lookup picks one variable
 * and hands its text to the locale parser, which cuts off the language code and looks it up, with
 * Chinese settled by script or region instead. The culture lookup reads the same code table in the
 * other direction, so the order of its rows matters. Nothing here keeps state between calls.
 */
#include "engine/DeviceLanguage.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace fs {

namespace {

using Lang = DeviceLanguage;

// Searched in both directions, so each value needs one row. A value without a row would be named
// "Unknown" and could not be found by its name.
constexpr std::pair<Lang, std::string_view> kNames[] = {
    {Lang::Afrikaans, "Afrikaans"},
    {Lang::Arabic, "Arabic"},
    {Lang::Basque, "Basque"},
    {Lang::Belarusian, "Belarusian"},
    {Lang::Bulgarian, "Bulgarian"},
    {Lang::Catalan, "Catalan"},
    {Lang::Chinese, "Chinese"},
    {Lang::Czech, "Czech"},
    {Lang::Danish, "Danish"},
    {Lang::Dutch, "Dutch"},
    {Lang::English, "English"},
    {Lang::Estonian, "Estonian"},
    {Lang::Faroese, "Faroese"},
    {Lang::Finnish, "Finnish"},
    {Lang::French, "French"},
    {Lang::German, "German"},
    {Lang::Greek, "Greek"},
    {Lang::Hebrew, "Hebrew"},
    {Lang::Hungarian, "Hungarian"},
    {Lang::Icelandic, "Icelandic"},
    {Lang::Indonesian, "Indonesian"},
    {Lang::Italian, "Italian"},
    {Lang::Japanese, "Japanese"},
    {Lang::Korean, "Korean"},
    {Lang::Latvian, "Latvian"},
    {Lang::Lithuanian, "Lithuanian"},
    {Lang::Norwegian, "Norwegian"},
    {Lang::Polish, "Polish"},
    {Lang::Portuguese, "Portuguese"},
    {Lang::Romanian, "Romanian"},
    {Lang::Russian, "Russian"},
    {Lang::SerboCroatian, "SerboCroatian"},
    {Lang::Slovak, "Slovak"},
    {Lang::Slovenian, "Slovenian"},
    {Lang::Spanish, "Spanish"},
    {Lang::Swedish, "Swedish"},
    {Lang::Thai, "Thai"},
    {Lang::Turkish, "Turkish"},
    {Lang::Ukrainian, "Ukrainian"},
    {Lang::Vietnamese, "Vietnamese"},
    {Lang::ChineseSimplified, "ChineseSimplified"},
    {Lang::ChineseTraditional, "ChineseTraditional"},
    {Lang::Hindi, "Hindi"},
    {Lang::Unknown, "Unknown"},
};

// ISO 639 codes as locales spell them, including the old ones glibc still accepts
// (iw, in) and the three names Norwegian goes by. Chinese is decided separately.
constexpr std::pair<std::string_view, Lang> kCodes[] = {
    {"af", Lang::Afrikaans},     {"ar", Lang::Arabic},        {"eu", Lang::Basque},
    {"be", Lang::Belarusian},    {"bg", Lang::Bulgarian},     {"ca", Lang::Catalan},
    {"cs", Lang::Czech},         {"da", Lang::Danish},        {"nl", Lang::Dutch},
    {"en", Lang::English},       {"et", Lang::Estonian},      {"fo", Lang::Faroese},
    {"fi", Lang::Finnish},       {"fr", Lang::French},        {"de", Lang::German},
    {"el", Lang::Greek},         {"he", Lang::Hebrew},        {"iw", Lang::Hebrew},
    {"hu", Lang::Hungarian},     {"is", Lang::Icelandic},     {"id", Lang::Indonesian},
    {"in", Lang::Indonesian},    {"it", Lang::Italian},       {"ja", Lang::Japanese},
    {"ko", Lang::Korean},        {"lv", Lang::Latvian},       {"lt", Lang::Lithuanian},
    {"nb", Lang::Norwegian},     {"nn", Lang::Norwegian},     {"no", Lang::Norwegian},
    {"pl", Lang::Polish},        {"pt", Lang::Portuguese},    {"ro", Lang::Romanian},
    {"mo", Lang::Romanian},      {"ru", Lang::Russian},       {"sr", Lang::SerboCroatian},
    {"hr", Lang::SerboCroatian}, {"bs", Lang::SerboCroatian}, {"sh", Lang::SerboCroatian},
    {"sk", Lang::Slovak},        {"sl", Lang::Slovenian},     {"es", Lang::Spanish},
    {"sv", Lang::Swedish},       {"th", Lang::Thai},          {"tr", Lang::Turkish},
    {"uk", Lang::Ukrainian},     {"vi", Lang::Vietnamese},    {"hi", Lang::Hindi},
    {"eng", Lang::English},
};

// Changes ASCII letters only and ignores the C locale, so a Turkish setting cannot alter how "ID"
// compares with "id".
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Lengths must match too: "en" does not equal "eng", which is why that code has its own row.
bool EqualNoCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return Lower(x) == Lower(y); });
}

// "zh_TW", "zh-Hant-HK", "zh_Hans", "zh": an explicit script decides; otherwise the
// regions that write traditional characters; otherwise simplified, which is what a bare
// "zh" means.
Lang ChineseFromParts(std::string_view rest) {
    // Only remembered, not returned at once, because a script in a later part still overrides it:
    // "zh_TW_Hans" is simplified.
    bool traditionalRegion = false;
    while (!rest.empty()) {
        const std::size_t end = rest.find_first_of("_-");
        const std::string_view part = rest.substr(0, end);
        if (EqualNoCase(part, "hans")) return Lang::ChineseSimplified;
        if (EqualNoCase(part, "hant")) return Lang::ChineseTraditional;
        // As a region "mo" counts as traditional Chinese; as a language code in kCodes it means
        // Romanian. The two never meet, since only the parts after "zh" get here.
        for (std::string_view region : {"tw", "hk", "mo"})
            if (EqualNoCase(part, region)) traditionalRegion = true;
        // The last part has to empty rest explicitly: npos + 1 wraps to 0, so substr would return
        // the same text and the loop would never end.
        rest = end == std::string_view::npos ? "" : rest.substr(end + 1);
    }
    return traditionalRegion ? Lang::ChineseTraditional : Lang::ChineseSimplified;
}

} // namespace

// The whole name must match, in any ASCII case. "Unknown" is itself a listed name, so it gives
// Lang::Unknown rather than an empty optional.
std::optional<DeviceLanguage> DeviceLanguageFromName(std::string_view name) {
    for (const auto& [language, text] : kNames)
        if (EqualNoCase(text, name)) return language;
    return std::nullopt;
}

std::string DeviceLanguageName(DeviceLanguage language) {
    for (const auto& [value, text] : kNames)
        if (value == language) return std::string(text);
    return "Unknown";
}

DeviceLanguage DeviceLanguageFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]; the codeset and modifier never matter.
    locale = locale.substr(0, locale.find_first_of(".@"));
    // "de_DE.UTF-8" is "de_DE" by now and splits into code "de" and rest "DE"; a plain "de" has no
    // separator and leaves rest empty.
    const std::size_t split = locale.find_first_of("_-");
    const std::string_view code = locale.substr(0, split);
    const std::string_view rest = split == std::string_view::npos ? "" : locale.substr(split + 1);

    // Must come before the table search, as kCodes has no "zh" row and Chinese would end up
    // Unknown.
    if (EqualNoCase(code, "zh")) return ChineseFromParts(rest);
    for (const auto& [text, language] : kCodes)
        if (EqualNoCase(code, text)) return language;
    return Lang::Unknown; // "C", "POSIX", "" and languages we have no value for
}

std::string DeviceLanguageCulture(DeviceLanguage language) {
    switch (language) {
    case Lang::Unknown:
        return "";
    // Plain Chinese can come from DeviceLanguageFromName but not from a locale, which always
    // yields one of the two written forms.
    case Lang::Chinese:
    case Lang::ChineseTraditional:
        return "zh_Hant";
    case Lang::ChineseSimplified:
        return "zh_Hans";
    default:
        break;
    }
    // Moving rows in kCodes changes this result: Norwegian gives "nb" because that row stands
    // before "nn" and "no", and Hebrew gives "he", not "iw".
    for (const auto& [code, l] : kCodes) // the first code of a language is its own
        if (l == language) return std::string(code);
    return "";
}

DeviceLanguage DeviceLanguageFromEnvironment() {
    // The first variable with a usable value decides, even when it maps to Unknown: LC_ALL=C gives
    // Unknown although LANG may say "de_DE".
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* raw = std::getenv(name);
        // A variable set to the empty string counts as unset.
        if (!raw || !*raw) continue;
        std::string_view value(raw);
        if (std::string_view(name) == "LANGUAGE") {
            // A priority list "de_DE:de:en": the first named entry is the user's choice.
            std::size_t start = 0;
            // Leading colons are empty entries: ":de:en" gives "de".
            while (start < value.size() && value[start] == ':')
                ++start;
            value = value.substr(start);
            value = value.substr(0, value.find(':'));
            // A list of nothing but colons names no language, so the next variable is tried.
            if (value.empty()) continue;
        }
        return DeviceLanguageFromLocale(value);
    }
    return Lang::Unknown;
}

} // namespace fs
