#include "engine/Platform.h"

#include "engine/Log.h"

#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace fs {

namespace {
struct PlatformState {
    DeviceLanguage language = DeviceLanguageFromEnvironment();
    std::string locale;
    bool localeSet = false;
    Platform::UrlOpener opener;
    Platform::ClipboardWriter clipboardWriter;
    std::string clipboard;
    bool quit = false;
};
PlatformState& State() {
    static PlatformState state;
    return state;
}

std::string LocaleFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MONETARY", "LANG"})
        if (const char* v = std::getenv(name); v && *v) return Platform::LocaleFromPosix(v);
    return "";
}

void OpenWithDesktop(const std::string& url) {
    // xdg-open gets the address as a single argument: nothing in it is interpreted.
    pid_t pid = 0;
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
        Log::Write("Cannot open " + url + ": xdg-open is not available");
        return;
    }
    // Not waited for here; reaped so it leaves no zombie.
    int status = 0;
    waitpid(pid, &status, WNOHANG);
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
    if (!s.localeSet) {
        s.locale = LocaleFromEnvironment();
        s.localeSet = true;
    }
    return s.locale;
}

void Platform::SetLocale(const std::string& icuLocale) {
    State().locale = icuLocale;
    State().localeSet = true;
}

std::string Platform::LocaleFromPosix(const std::string& posix) {
    std::string id = posix.substr(0, posix.find_first_of(".@"));
    if (id == "C" || id == "POSIX") return "";
    return id;
}

void Platform::OpenURL(const std::string& url) {
    const bool allowed = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0 ||
                         url.rfind("mailto:", 0) == 0;
    if (!allowed) {
        Log::Write("Not opening an address of an unknown kind: " + url);
        return;
    }
    if (State().opener)
        State().opener(url);
    else
        OpenWithDesktop(url);
}

void Platform::SetUrlOpener(UrlOpener opener) {
    State().opener = std::move(opener);
}

void Platform::SetClipboardText(const std::string& text) {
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
