// The languages a device can report. Only the value names matter to the game; the
// numbers are ours and are never stored.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fs {

enum class DeviceLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Hindi,
    Unknown
};

// "German" -> German; none for a name that is not a value.
std::optional<DeviceLanguage> DeviceLanguageFromName(std::string_view name);
std::string DeviceLanguageName(DeviceLanguage language);
// Maps a POSIX locale name ("de_DE.UTF-8", "zh_TW", "pt_BR") onto a language;
// Unknown for "C", "POSIX" or anything not listed.
DeviceLanguage DeviceLanguageFromLocale(std::string_view locale);
// The culture a language is most at home in, as a locale id without its country ("de",
// "zh_Hant", "nb"), for money shown in that language; "" for Unknown.
std::string DeviceLanguageCulture(DeviceLanguage language);
// The user's language from LANGUAGE, LC_ALL, LC_MESSAGES and LANG, in that order.
DeviceLanguage DeviceLanguageFromEnvironment();

} // namespace fs
