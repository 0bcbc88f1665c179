#include "engine/web/WebPageBackend.h"

#include "engine/Platform.h"
#include "engine/web/WebPage.h"

namespace fs {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Unescaped(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const int hi = s[i] == '%' && i + 2 < s.size() ? HexDigit(s[i + 1]) : -1;
        const int lo = hi >= 0 ? HexDigit(s[i + 2]) : -1;
        if (lo >= 0) {
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}
} // namespace

void WebPageBackend::CollectInput(InputFrame& frame) {
    BackendDecorator::CollectInput(frame);
    if (WebPage::TakeHidden()) frame.focusLost = true;
    if (WebPage::TakeBackPresses() > 0) frame.backKey = true;
}

bool WebPageBackend::ParseShareDraft(const std::string& url, std::string& subject,
                                     std::string& body) {
    const std::string start = "mailto:?";
    if (url.rfind(start, 0) != 0) return false;
    subject.clear();
    body.clear();
    std::size_t at = start.size();
    while (at <= url.size()) {
        const std::size_t end = std::min(url.find('&', at), url.size());
        const std::string field = url.substr(at, end - at);
        if (field.rfind("subject=", 0) == 0) subject = Unescaped(field.substr(8));
        if (field.rfind("body=", 0) == 0) body = Unescaped(field.substr(5));
        at = end + 1;
    }
    return true;
}

void WebPageBackend::ServeLinks() {
    Platform::SetClipboardWriter([](const std::string& text) { WebPage::Copy(text); });
    Platform::SetUrlOpener([](const std::string& url) {
        std::string subject, body;
        if (ParseShareDraft(url, subject, body) && WebPage::Share(subject, body)) return;
        WebPage::Open(url);
    });
}

} // namespace fs
