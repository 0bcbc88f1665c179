/*
 * Both public calls end in Share, which picks one of two routes by the platform's name. One drives
 * Android's Intent class through the Java bridge, the other uses the clipboard and a mail link.
 * Nothing is kept between calls.
 */
#include "social/ShareSystem.h"

#include "engine/JavaBridge.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "social/LinkEscape.h"
#include "social/SocialSystem.h"

namespace fs {

void ShareSystem::ShareGame() {
    // The link gains its package name in the service's Start; before that, this would share the
    // bare store page.
    const SocialSystem* social = SocialSystem::Instance();
    if (!social) {
        Log::Write("Nothing to share: the social service is not there");
        return;
    }
    Share(Platform::productName(), social->GetShareLink());
}

void ShareSystem::ShareText(const std::string& subject, const std::string& body) {
    Share(subject, body);
}

bool ShareSystem::UsesShareSheet() {
    return Platform::platformName() == "Android";
}

void ShareSystem::Share(const std::string& subject, const std::string& body) {
    if (UsesShareSheet())
        ShareAndroid(subject, body);
    else
        ShareDesktop(subject, body);
}

void ShareSystem::ShareAndroid(const std::string& subject, const std::string& body) {
    // Without a bridge the share ends here; it does not fall back to the desktop route.
    JavaBridge* java = JavaBridge::Current();
    if (!java) {
        Log::Write("Cannot share: no Java bridge");
        return;
    }
    const JavaObject intentClass = java->FindClass("android.content.Intent");
    const JavaObject intent = java->NewObject(intentClass);
    java->Call(intent, "setAction", {java->GetStaticString(intentClass, "ACTION_SEND")});
    java->Call(intent, "setType", {std::string("text/plain")});
    java->Call(intent, "putExtra", {java->GetStaticString(intentClass, "EXTRA_SUBJECT"), subject});
    java->Call(intent, "putExtra", {java->GetStaticString(intentClass, "EXTRA_TEXT"), body});
    const JavaObject activity = java->CurrentActivity();
    // The subject doubles as the chooser's title.
    const JavaObject chooser = java->CallStatic(intentClass, "createChooser", {intent, subject});
    // createChooser has wrapped the send intent in a second one, and that wrapper is what gets
    // started.
    java->Call(activity, "startActivity", {chooser});
}

void ShareSystem::ShareDesktop(const std::string& subject, const std::string& body) {
    // Copied before the mail link opens, so the paste does not depend on a mail program. The
    // subject travels in the draft alone.
    Platform::SetClipboardText(body);
    Log::Write("Shared text copied to the clipboard");
    // Escaping keeps the two fields apart: a raw "&" in the subject would begin a new field, while
    // "%26" stays text.
    Platform::OpenURL("mailto:?subject=" + EscapeForLink(subject) + "&body=" + EscapeForLink(body));
}

} // namespace fs
