#include "engine/Culture.h"

#include "engine/Platform.h"

#include <memory>
#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/unistr.h>

namespace fs {

namespace {
icu::Locale CurrentLocale() {
    const std::string& id = Platform::locale();
    icu::Locale locale(id.empty() ? "en_US" : id.c_str());
    if (locale.isBogus()) return icu::Locale("en_US");
    // A language without a country has no currency of its own: take its likeliest
    // country ("de" -> Germany), and the US where ICU knows none.
    if (std::string(locale.getCountry()).empty()) {
        UErrorCode status = U_ZERO_ERROR;
        locale.addLikelySubtags(status);
        if (U_FAILURE(status) || std::string(locale.getCountry()).empty())
            return icu::Locale("en_US");
    }
    return locale;
}

std::string ToUtf8(const icu::UnicodeString& s) {
    std::string out;
    s.toUTF8String(out);
    return out;
}
} // namespace

bool Culture::IsKnownLocale(const std::string& id) {
    if (id.empty()) return false;
    int32_t count = 0;
    const icu::Locale* all = icu::Locale::getAvailableLocales(count);
    const icu::Locale wanted(id.c_str());
    for (int32_t i = 0; i < count; ++i)
        if (std::string(all[i].getName()) == wanted.getName()) return true;
    return false;
}

std::string Culture::Name() {
    return CurrentLocale().getName();
}

std::string Culture::FormatCurrency(double value) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(
        icu::NumberFormat::createCurrencyInstance(CurrentLocale(), status));
    if (U_FAILURE(status) || !format) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.2f", value);
        return buf;
    }
    format->setMinimumFractionDigits(2);
    format->setMaximumFractionDigits(2);
    icu::UnicodeString out;
    format->format(value, out);
    return ToUtf8(out);
}

std::string Culture::ToUpper(const std::string& utf8) {
    return ToUtf8(icu::UnicodeString::fromUTF8(utf8).toUpper(CurrentLocale()));
}

std::string Culture::ToLower(const std::string& utf8) {
    return ToUtf8(icu::UnicodeString::fromUTF8(utf8).toLower(CurrentLocale()));
}

std::string Culture::ToTitle(const std::string& utf8) {
    icu::UnicodeString s = icu::UnicodeString::fromUTF8(utf8);
    return ToUtf8(s.toTitle(nullptr, CurrentLocale()));
}

} // namespace fs
