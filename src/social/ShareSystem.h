// Shares a text through what the platform offers. On Android: a send intent in the
// device's share sheet, through the Java bridge. On the desktop, which has no share sheet:
// the body goes to the clipboard and a mail draft with subject and body is opened, so the
// player can paste it anywhere or send the mail.
//
//   share.ShareGame();                            // the product name and the store link
//   share.ShareText("Frying Station", "Come and fry!");
#pragma once

#include "engine/Behaviour.h"

#include <string>

namespace fs {

class ShareSystem : public Behaviour {
public:
    // The product name as subject, the service's store link as body.
    void ShareGame();
    void ShareText(const std::string& subject, const std::string& body);
    // This platform shares through its share sheet (Android), not the clipboard and mail.
    static bool UsesShareSheet();

private:
    static void Share(const std::string& subject, const std::string& body);
    static void ShareAndroid(const std::string& subject, const std::string& body);
    static void ShareDesktop(const std::string& subject, const std::string& body);
};

} // namespace fs
