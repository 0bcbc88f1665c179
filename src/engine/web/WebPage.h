// What the game asks of the page around it (packaging/web/pre.js keeps the page's side):
// whether it went hidden or took a back gesture since last asked, keeping the save folder
// in IndexedDB, and the share sheet.
//
//   if (WebPage::TakeHidden()) frame.focusLost = true;
//   WebPage::SyncSaves();          // after a committed write: the folder goes to IndexedDB
#pragma once

#include <string>

namespace fs {

class WebPage {
public:
    // True once per time the page went hidden (tab switch, phone locked).
    static bool TakeHidden();
    // Back gestures (the browser's back) since the last call.
    static int TakeBackPresses();
    // Whether IndexedDB refused the save folder at start: the game plays from memory then.
    static bool savesBlocked();
    // Writes the save folder to IndexedDB; a sync already on its way takes this one along.
    static void SyncSaves();
    // The share sheet (Web Share API) when the browser has one; false when it has none.
    static bool Share(const std::string& subject, const std::string& body);
    // Puts text on the clipboard (the browser may refuse it without a touch first).
    static void Copy(const std::string& text);
    // After each drawn frame: the page keeps the first one's time and the count.
    static void FrameDrawn();
    // Opens an address in a new page.
    static void Open(const std::string& url);
};

} // namespace fs
