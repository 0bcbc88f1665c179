#include "engine/Platform.h"

#include "engine/Log.h"

#include <cstdlib>
#include <optional>

namespace fs {

namespace {
struct PlatformState {
    DeviceLanguage language = DeviceLanguageFromEnvironment();
    std::string locale;
    bool localeSet = false;                  // by SetLocale: the player named it
    std::optional<DeviceLanguage> localeFor; // the language the locale was worked out for
    std::string platformName = "Linux";
    Platform::UrlOpener opener;
    std::vector<std::string> opened;
    Platform::ClipboardWriter clipboardWriter;
    std::string clipboard;
    bool quit = false;
};
PlatformState& State() {
    static PlatformState state;
    return state;
}

std::string FromVariable(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? Platform::LocaleFromPosix(v) : "";
}

// Money is shown in the culture of the language the game speaks: a German game shows euros
// even on a machine set up in English. The player's own settings win where they say more:
// LC_ALL or LC_MONETARY name the money's culture outright, and LANG gives the country when
// its language is the game's (de_CH: francs).
std::string LocaleFor(DeviceLanguage language) {
    for (const char* name : {"LC_ALL", "LC_MONETARY"})
        if (std::string id = FromVariable(name); !id.empty()) return id;
    std::string lang = FromVariable("LANG");
    if (!lang.empty() && DeviceLanguageFromLocale(lang) == language) return lang;
    if (std::string own = DeviceLanguageCulture(language); !own.empty()) return own;
    return lang;
}

} // namespace

DeviceLanguage Platform::deviceLanguage() {
    return State().language;
}
void Platform::SetDeviceLanguage(DeviceLanguage language) {
    State().language = language;
}

const std::string& Platform::locale() {
    PlatformState& s = State();
    if (!s.localeSet && s.localeFor != s.language) {
        s.locale = LocaleFor(s.language);
        s.localeFor = s.language;
    }
    return s.locale;
}

void Platform::ForgetLocale() {
    State().localeSet = false;
    State().localeFor.reset();
}

void Platform::SetLocale(const std::string& icuLocale) {
    State().locale = icuLocale;
    State().localeSet = true;
}

std::string Platform::LocaleFromPosix(const std::string& posix) {
    // Drops the encoding and modifier: "de_DE.UTF-8" gives "de_DE", and "C.UTF-8" gives "C", which
    // then becomes empty.
    std::string id = posix.substr(0, posix.find_first_of(".@"));
    if (id == "C" || id == "POSIX") return "";
    return id;
}

void Platform::OpenURL(const std::string& url) {
    // rfind with position 0 matches only at the start. A refused address is logged but not added
    // to the opened list.
    const bool allowed = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0 ||
                         url.rfind("mailto:", 0) == 0;
    if (!allowed) {
        Log::Write("Not opening an address of an unknown kind: " + url);
        return;
    }
    // Kept short: a run that opens links in a loop (a monkey on the menu) stays small.
    constexpr std::size_t kKept = 100;
    std::vector<std::string>& opened = State().opened;
    // The oldest entry makes room, so after 101 links the list holds the 2nd to the 101st.
    if (opened.size() == kKept) opened.erase(opened.begin());
    opened.push_back(url);
    // The link is already recorded by now, so openedURLs lists it even when no opener is
    // installed.
    if (State().opener)
        State().opener(url);
    else
        Log::Write("Link not opened (no desktop to open it): " + url);
}

const std::vector<std::string>& Platform::openedURLs() {
    return State().opened;
}
void Platform::ClearOpenedURLs() {
    State().opened.clear();
}

const std::string& Platform::platformName() {
    return State().platformName;
}
void Platform::SetPlatformName(const std::string& name) {
    State().platformName = name;
}

void Platform::SetUrlOpener(UrlOpener opener) {
    State().opener = std::move(opener);
}

void Platform::SetClipboardText(const std::string& text) {
    // Kept here as well, so clipboardText returns the last text set through this class, with or
    // without a writer.
    State().clipboard = text;
    if (State().clipboardWriter) State().clipboardWriter(text);
}
std::string Platform::clipboardText() {
    return State().clipboard;
}
void Platform::SetClipboardWriter(ClipboardWriter writer) {
    State().clipboardWriter = std::move(writer);
}

void Platform::Quit() {
    State().quit = true;
}
bool Platform::quitRequested() {
    return State().quit;
}
void Platform::ResetQuit() {
    State().quit = false;
}

} // namespace fs
