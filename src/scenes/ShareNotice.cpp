#include "scenes/ShareNotice.h"

#include "social/ShareSystem.h"

namespace fs {

void ShareNotice::Shared() {
    GameObject* o = note.get();
    if (!o || ShareSystem::UsesShareSheet()) return;
    o->SetActive(true);
    CancelCallLater(); // a second share shows it for the full time again
    CallLater(seconds, [this] { Hide(); });
}

void ShareNotice::OnDisable() {
    CancelCallLater();
    Hide();
}

void ShareNotice::Hide() {
    if (GameObject* o = note.get()) o->SetActive(false);
}

} // namespace fs
