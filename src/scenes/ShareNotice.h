// A short note on the menu after a share on the desktop, where the game's link went to the
// clipboard: on a desktop without a mail program nothing else would show that it worked.
// On a phone the share sheet is the answer, so no note.
//
//   auto& notice = menu.AddComponent<ShareNotice>();
//   notice.note = noteLabel.gameObject();                   // hidden until a share
//   shareButton.onClick.Add(Delegate<>::Bind<&ShareNotice::Shared>(&notice));
#pragma once

#include "engine/Behaviour.h"

namespace fs {

class ShareNotice : public Behaviour {
public:
    Ref<GameObject> note;
    double seconds = 2.5;

    void Shared();
    // Leaving the menu takes the note away, so it never greets the player's return.
    void OnDisable() override;

private:
    void Hide();
};

} // namespace fs
