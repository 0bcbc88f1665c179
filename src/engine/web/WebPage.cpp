/*
 * Forwards each WebPage call to a function the page supplies in JavaScript, turning strings into C
 * pointers and integer answers into bools; no state is kept on this side.
 */
#include "engine/web/WebPage.h"

// The page's side is packaging/web/library.js.
extern "C" {
// C linkage keeps these names unmangled, so they must match the page library's names exactly.
int fs_web_take_hidden();
int fs_web_take_back();
int fs_web_saves_blocked();
void fs_web_sync_saves();
int fs_web_share(const char* subject, const char* body);
void fs_web_copy(const char* text);
void fs_web_frame_drawn();
void fs_web_open(const char* url);
}

namespace fs {

bool WebPage::TakeHidden() {
    return fs_web_take_hidden() != 0;
}
int WebPage::TakeBackPresses() {
    return fs_web_take_back();
}
bool WebPage::savesBlocked() {
    return fs_web_saves_blocked() != 0;
}
void WebPage::SyncSaves() {
    fs_web_sync_saves();
}
bool WebPage::Share(const std::string& subject, const std::string& body) {
    // The pointers belong to the caller's strings, which outlive this call but perhaps not much
    // more.
    return fs_web_share(subject.c_str(), body.c_str()) != 0;
}
void WebPage::Copy(const std::string& text) {
    fs_web_copy(text.c_str());
}
void WebPage::FrameDrawn() {
    fs_web_frame_drawn();
}
void WebPage::Open(const std::string& url) {
    fs_web_open(url.c_str());
}

} // namespace fs
