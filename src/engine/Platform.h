// Platform services the game asks for: the device language, the culture for money
// and casing, the product and platform names, outside links, the clipboard, quitting.
// The app sets them up from the command line and the environment.
//
// Outside links: every address the game opens goes through OpenURL, which keeps it in
// openedURLs() and hands it to the installed opener. The window backend installs SDL's
// URL opening (unless outside links are off); without an opener (headless runs, tests)
// the address is only recorded and logged, so no test ever starts a browser or mail program.
//
//   Platform::OpenURL("mailto:chef@example.org?subject=Hello");
//   EXPECT_EQ(Platform::openedURLs().back(), "mailto:chef@example.org?subject=Hello");
#pragma once

#include "engine/DeviceLanguage.h"

#include <functional>
#include <string>
#include <vector>

namespace fs {

class Platform {
public:
    static DeviceLanguage deviceLanguage();
    static void SetDeviceLanguage(DeviceLanguage language);

    // An ICU locale id ("de_DE", "ar_EG", "de"): the one SetLocale gave, else LC_ALL or
    // LC_MONETARY, else LANG where its language is the device language's, else that
    // language's own culture, else LANG.
    static const std::string& locale();
    static void SetLocale(const std::string& icuLocale);
    // Back to working it out from the environment, read afresh.
    static void ForgetLocale();
    // The locale id for a POSIX locale name ("de_DE.UTF-8@euro" -> "de_DE"); "" for C/POSIX.
    static std::string LocaleFromPosix(const std::string& posix);

    static std::string productName() { return FS_PRODUCT_NAME; }
    // The platform as it names itself ("Linux"); a phone build (or a test) sets "Android".
    static const std::string& platformName();
    static void SetPlatformName(const std::string& name);

    // Opens a web address or a mail link. Only http, https and mailto are taken; the
    // address reaches the opener whole, never a shell.
    static void OpenURL(const std::string& url);
    using UrlOpener = std::function<void(const std::string&)>;
    // nullptr: addresses are recorded and logged, never opened.
    static void SetUrlOpener(UrlOpener opener);
    // The addresses OpenURL took, oldest first (the last hundred).
    static const std::vector<std::string>& openedURLs();
    static void ClearOpenedURLs();

    static void SetClipboardText(const std::string& text);
    static std::string clipboardText();
    using ClipboardWriter = std::function<void(const std::string&)>;
    static void SetClipboardWriter(ClipboardWriter writer);

    static void Quit();
    static bool quitRequested();
    static void ResetQuit();
};

} // namespace fs
