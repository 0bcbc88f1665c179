// The name entry panel after a game: the player types a name and submits the game's final
// score under it, to the adventure table after an adventure game, to the classic table
// after a classic one, and nowhere after a relaxed one. The panel closes either way.
//
//   field.onValueChanged.Add(Delegate<const std::string&>::Bind<
//       &EnterNameUI::OnEnterNameValueChanged>(&ui));
//   submit.onClick.Add(Delegate<>::Bind<&EnterNameUI::SubmitScore>(&ui));
//
// Submit can be pressed only with a name of at least one character. The field keeps its
// text between showings, so a returning player can submit at once. The field has the
// keyboard as soon as the panel shows: typing needs no click first.
#pragma once

#include "engine/Behaviour.h"
#include "engine/UI.h"

#include <string>

namespace fs {

class EnterNameUI : public Behaviour {
public:
    Ref<UIButton> submitButton;
    Ref<UIInputField> inputName;
    std::string playerName;

    void Awake() override;
    void OnEnable() override;
    void OnEnterNameValueChanged(const std::string& name);
    void SubmitScore();
};

} // namespace fs
