/*
 * Waits for the delay after Start, then opens the mode choice panel and presses the button that
 * matches the mode; an empty mode does nothing.
 */
#include "scenes/ModeFromCommandLine.h"

#include "engine/Log.h"
#include "game/NewGamePanel.h"

namespace fs {

void ModeFromCommandLine::Start() {
    if (!mode.empty()) CallLater(delay, [this] { Press(); });
}

void ModeFromCommandLine::Press() {
    NewGamePanel* p = panel.get();
    if (!p) return;
    // Opened before the mode is compared, so an unknown mode is logged with the panel already
    // showing.
    if (GameObject* o = newGamePanelObj.get()) o->SetActive(true); // the "new game" button
    if (mode == "classic")
        p->PressClassic();
    else if (mode == "relaxed")
        p->PressRelaxed();
    else if (mode == "adventure")
        p->PressAdventure();
    else
        Log::Write("Unknown mode: " + mode);
}

} // namespace fs
