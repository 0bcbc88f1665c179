/*
 * Adds the page's own events to an input frame after the wrapped backend has filled it, and routes
 * clipboard and link calls to the page.
 */
#include "engine/web/WebPageBackend.h"

#include "engine/Platform.h"
#include "engine/web/ShareDraft.h"
#include "engine/web/WebPage.h"

namespace fs {

void WebPageBackend::CollectInput(InputFrame& frame) {
    BackendDecorator::CollectInput(frame);
    if (WebPage::TakeHidden()) frame.focusLost = true;
    if (WebPage::TakeBackPresses() > 0) frame.backKey = true;
}

void WebPageBackend::ServeLinks() {
    Platform::SetClipboardWriter([](const std::string& text) { WebPage::Copy(text); });
    Platform::SetUrlOpener([](const std::string& url) {
        ShareDraft draft;
        // A draft the page does not share falls through to Open.
        if (ParseShareDraft(url, draft) && WebPage::Share(draft.subject, draft.body)) return;
        WebPage::Open(url);
    });
}

} // namespace fs
