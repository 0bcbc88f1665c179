// Platform services the game asks for: the device language, the culture for money
// and casing, the product and platform names, outside links, the clipboard, quitting.
// The app sets them up from the command line and the environment; tests replace the
// link opener to see what would have been opened.
#pragma once

#include "engine/DeviceLanguage.h"

#include <functional>
#include <string>

namespace fs {

class Platform {
public:
    static DeviceLanguage deviceLanguage();
    static void SetDeviceLanguage(DeviceLanguage language);

    // An ICU locale id ("de_DE", "ar_EG"); taken from LC_ALL / LC_MONETARY / LANG.
    static const std::string& locale();
    static void SetLocale(const std::string& icuLocale);
    // The locale id for a POSIX locale name ("de_DE.UTF-8@euro" -> "de_DE"); "" for C/POSIX.
    static std::string LocaleFromPosix(const std::string& posix);

    static std::string productName() { return FS_PRODUCT_NAME; }
    static std::string platformName() { return "Linux"; }

    // Opens a web address or a mail link with the desktop's handler. Only http, https
    // and mailto are opened; the address is passed as one argument, never to a shell.
    static void OpenURL(const std::string& url);
    using UrlOpener = std::function<void(const std::string&)>;
    static void SetUrlOpener(UrlOpener opener);

    static void SetClipboardText(const std::string& text);
    static std::string clipboardText();
    using ClipboardWriter = std::function<void(const std::string&)>;
    static void SetClipboardWriter(ClipboardWriter writer);

    static void Quit();
    static bool quitRequested();
    static void ResetQuit();
};

} // namespace fs
