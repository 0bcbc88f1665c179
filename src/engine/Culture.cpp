#include "engine/Culture.h"

#include "engine/Platform.h"

#include <memory>
#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/uchar.h>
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

namespace {
// Building ICU's currency format loads the locale's data: far slower than a format call,
// and a game formats money every time a plate is priced. One is kept per locale id.
struct CurrencyFormat {
    std::string localeId;
    std::unique_ptr<icu::NumberFormat> format;
    bool failed = false;
};

CurrencyFormat& CurrencyFormatFor(const std::string& localeId) {
    static CurrencyFormat cached;
    if (cached.localeId == localeId && (cached.format || cached.failed)) return cached;
    cached = CurrencyFormat{localeId, nullptr, false};
    UErrorCode status = U_ZERO_ERROR;
    cached.format.reset(icu::NumberFormat::createCurrencyInstance(CurrentLocale(), status));
    if (U_FAILURE(status) || !cached.format) {
        cached.format.reset();
        cached.failed = true;
        return cached;
    }
    cached.format->setMinimumFractionDigits(2);
    cached.format->setMaximumFractionDigits(2);
    return cached;
}
} // namespace

std::string Culture::FormatCurrency(double value) {
    const CurrencyFormat& c = CurrencyFormatFor(Platform::locale());
    if (!c.format) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.2f", value);
        return buf;
    }
    icu::UnicodeString out;
    c.format->format(value, out);
    return ToUtf8(out);
}

std::string Culture::ToUpper(const std::string& utf8) {
    return ToUtf8(icu::UnicodeString::fromUTF8(utf8).toUpper(CurrentLocale()));
}

std::string Culture::ToLower(const std::string& utf8) {
    return ToUtf8(icu::UnicodeString::fromUTF8(utf8).toLower(CurrentLocale()));
}

namespace {
// A word that has capitals and no small letters ("NEW", "TV") is kept as written.
bool AllCapitals(const icu::UnicodeString& word) {
    bool capital = false;
    for (int32_t i = 0; i < word.length(); i = word.moveIndex32(i, 1)) {
        const UChar32 c = word.char32At(i);
        if (u_isULowercase(c) || u_istitle(c)) return false;
        capital = capital || u_isUUppercase(c);
    }
    return capital;
}
} // namespace

std::string Culture::ToTitle(const std::string& utf8) {
    const icu::Locale locale = CurrentLocale();
    const icu::UnicodeString s = icu::UnicodeString::fromUTF8(utf8);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> words(
        icu::BreakIterator::createWordInstance(locale, status));
    if (U_FAILURE(status) || !words) return ToUtf8(icu::UnicodeString(s).toTitle(nullptr, locale));
    words->setText(s);
    icu::UnicodeString out;
    for (int32_t start = words->first(), end = words->next(); end != icu::BreakIterator::DONE;
         start = end, end = words->next()) {
        icu::UnicodeString word(s, start, end - start);
        // One word at a time, so the culture's own rules apply (Dutch "ij", Turkish "i").
        if (!AllCapitals(word)) word.toTitle(nullptr, locale);
        out += word;
    }
    return ToUtf8(out);
}

std::string Culture::ToSentence(const std::string& utf8) {
    const icu::UnicodeString s = icu::UnicodeString::fromUTF8(utf8);
    if (s.isEmpty()) return "";
    const int32_t first = s.moveIndex32(0, 1);
    icu::UnicodeString head(s, 0, first);
    head.toUpper(CurrentLocale());
    return ToUtf8(head + icu::UnicodeString(s, first));
}

} // namespace fs
