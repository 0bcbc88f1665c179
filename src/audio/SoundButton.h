// Shows an on or an off picture on a button for a stored on/off flag (any flag: the key is
// a field, "soundOn" unless set). It refreshes each time it becomes active; a press that
// changes the flag must call Refresh after the change.
//
//   button.onClick.Add(Delegate<>::Bind<&MainMenu::PressSounds>(&menu));
//   button.onClick.Add(Delegate<>::Bind<&SoundButton::Refresh>(&soundButton));
#pragma once

#include "engine/Behaviour.h"
#include "engine/UI.h"

#include <string>

namespace fs {

class SoundButton : public Behaviour {
public:
    std::string onSprite;
    std::string offSprite;
    Ref<UIImage> image;
    std::string prefString = "soundOn";
    // Optional: a caption saying the state in words, from these language keys.
    Ref<UIText> caption;
    std::string onKey;
    std::string offKey;

    // Any stored value but 0 is on; an absent key is on.
    void Refresh();
    void OnEnable() override { Refresh(); }
};

} // namespace fs
